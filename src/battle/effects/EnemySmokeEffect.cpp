/*
 * Sets a flag on the field enemy's behaviour and clears it when the given clock time has passed,
 * checking once a second.
 */
#include "battle/effects/EnemySmokeEffect.h"

#include "field/npc/FieldEnemyBehaviour.h"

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
    // The flag lives on another component, so it has to be cleared before this one goes.
    SetSmoked(false);
    Engine::Object::DestroyImmediate(*this);
}

void EnemySmokeEffect::SetSmoked(bool smoked) {
    if (auto* behaviour = Owner().GetComponent<Quarn::Field::FieldEnemyBehaviour>()) behaviour->Smoked = smoked;
}
