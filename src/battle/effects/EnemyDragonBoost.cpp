/*
 * Scales damage in both directions while the boost sits on the enemy. Init rolls the level and
 * replaces older boosts, and the count then falls at the start of each enemy turn. Both the
 * battle's end and an empty count go through End.
 */
#include "battle/effects/EnemyDragonBoost.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/effects/EnemyEffectLevel.h"
#include "platform/core/Object.h"

namespace Level = Quarn::Battle::EnemyEffectLevel;

int EnemyDragonBoost::TakenDamage(int damage, int level) {
    // Level 1 gives a rate of about 0.1, so 255 damage becomes 25; the fraction is cut off.
    const float rate = 0.11f - 0.01f * static_cast<float>(level);
    return static_cast<int>(static_cast<float>(damage) * rate);
}

int EnemyDragonBoost::AttackDamage(int damage) {
    return damage * 3;
}

void EnemyDragonBoost::Init(int degree, bool playSound) {
    const int level = Level::CalcLevel(degree);
    if (level == 0) {
        Engine::Object::DestroyImmediate(*this);
        return;
    }
    level_ = std::max(level, Level::TakeOverOthers(*this));
    if (playSound) Locator::GetSpeaker().PlaySound(SpeakerPaths::lightSE, 0.4f);
    remainTurn_ = level_ + 2;
}

void EnemyDragonBoost::End() {
    Engine::Object::DestroyImmediate(*this);
}

// The effect owns its visual, however it goes: at its end, or taken over by a newer one of its kind.
void EnemyDragonBoost::OnDestroy() {
    if (Engine::Object* mesh = meshEffect_.Get()) Engine::Object::Destroy(*mesh);
}

void EnemyDragonBoost::OnBattleEnd() {
    End();
}

void EnemyDragonBoost::OnEnemyTurnStart() {
    // At level 1 the count is 3, so the boost goes as the third enemy turn starts, before that
    // turn's attack.
    if (--remainTurn_ <= 0) End();
}

std::string EnemyDragonBoost::GetText4UI() {
    return Utility::Translate("move/dragon_boost");
}
