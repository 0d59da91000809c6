#include "battle/effects/EnemySmokeEffect.h"

#include "platform/core/Clock.h"
#include "platform/core/Object.h"

void EnemySmokeEffect::Init(std::int64_t endTime) {
    endTime_ = endTime;
    SetSmoked(true);
    StartRoutine(Repeat());
}

Engine::Routine EnemySmokeEffect::Repeat() {
    for (;;) {
        co_await Engine::Seconds(1.0);
        PeriodicCheck();
    }
}

void EnemySmokeEffect::PeriodicCheck() {
    if (IsDestroyed() || Engine::Clock::UnixTime() < endTime_) return;
    SetSmoked(false);
    Engine::Object::DestroyImmediate(*this);
}

void EnemySmokeEffect::SetSmoked(bool smoked) {
    (void)smoked;
    // TODO(fields): the field enemy's Smoked flag, once fields carry their enemies.
}
