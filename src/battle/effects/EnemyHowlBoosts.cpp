/*
 * Gives howl boosts a shared life by the clock instead of by turns. Each Init goes through
 * InitBoost, which rolls the level and absorbs older boosts of the same class, and a routine begun
 * in Start ends the boost when its time is up.
 */
#include "battle/effects/EnemyHowlBoosts.h"

#include <algorithm>

#include "app/util/Utility.h"
#include "battle/effects/EnemyEffectLevel.h"
#include "field/npc/FieldNPC.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"

namespace Level = Quarn::Battle::EnemyEffectLevel;

template <class T>
void EnemyHowlBoost::InitBoost(T& self, int degree) {
    endTime_ = Engine::Clock::UnixTime() + DefaultPeriod;
    const int level = Level::CalcLevel(degree);
    if (level == 0) {
        Engine::Object::DestroyImmediate(self);
        return;
    }
    // A new level 1 over an old level 2 gives level 3, with the new end time.
    level_ = level + Level::TakeOverOthersSummed(self);
}

void EnemyHowlBoost::Start() {
    StartRoutine(WatchEnd());
}

Engine::Routine EnemyHowlBoost::WatchEnd() {
    for (;;) {
        if (Engine::Clock::UnixTime() >= endTime_) {
            Engine::Object::DestroyImmediate(*this);
            co_return;
        }
        // Checked once a second, so the boost can outlast its end time by about that long.
        co_await Engine::Seconds(1.0);
    }
}

std::string EnemyHowlBoost::GetText4UI() {
    return Utility::Translate(TermName()) + " LV." + std::to_string(level_);
}

void EnemyHowlAttackBoost::Init(int degree) {
    InitBoost(*this, degree);
}

int EnemyHowlAttackBoost::AttackDamage(int damage, int level) {
    return static_cast<int>(static_cast<float>(damage) * (1.0f + 0.3f * static_cast<float>(level)));
}

void EnemyHowlDefenceBoost::Init(int degree) {
    InitBoost(*this, degree);
}

int EnemyHowlDefenceBoost::TakenDamage(int damage, int level) {
    // Without the floor, level 6 would give a rate of -0.2 and turn damage negative.
    const float rate = std::max(0.0f, 1.0f - 0.2f * static_cast<float>(level));
    return static_cast<int>(static_cast<float>(damage) * rate);
}

void EnemyHowlMoveBoost::Init(int degree) {
    InitBoost(*this, degree);
    // A failed roll has already destroyed this boost, so the pace must stay untouched.
    if (IsDestroyed()) return;
    if (auto* npc = Owner().GetComponent<Quarn::Field::FieldNPC>()) {
        npc->SpeedBuffRate = SpeedBuffRate(Level());
        npc->UpdateAgentSpeed();
    }
}
