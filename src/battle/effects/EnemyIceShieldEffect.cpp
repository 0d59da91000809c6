/*
 * Weakens the player's hits by a rate that falls with the level. Init rolls the level, absorbs
 * older shields and sets the count, which goes down at the end of player turns.
 */
#include "battle/effects/EnemyIceShieldEffect.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/effects/EnemyEffectLevel.h"
#include "platform/core/Object.h"

namespace Level = Quarn::Battle::EnemyEffectLevel;

int EnemyIceShieldEffect::TakenDamage(int damage, int level) {
    // Level 1 lets half through, so 101 damage becomes 50; level 2 lets 0.4 through.
    const float rate = 0.6f - 0.1f * static_cast<float>(level);
    return static_cast<int>(static_cast<float>(damage) * rate);
}

void EnemyIceShieldEffect::Init(int degree, bool playSound) {
    const int level = Level::CalcLevel(degree);
    if (level == 0) {
        Engine::Object::DestroyImmediate(*this);
        return;
    }
    level_ = std::max(level, Level::TakeOverOthers(*this));
    if (playSound) Locator::GetSpeaker().PlaySound(SpeakerPaths::magicShieldSE, 0.4f);
    // At level 1 the count is 2, so the shield goes at the second player turn end.
    remainTurn_ = level_ + 1;
}

void EnemyIceShieldEffect::OnBattleEnd() {
    Engine::Object::DestroyImmediate(*this);
}

void EnemyIceShieldEffect::OnPlayerTurnEnd() {
    if (--remainTurn_ <= 0) Engine::Object::DestroyImmediate(*this);
}

std::string EnemyIceShieldEffect::GetText4UI() {
    return Utility::Translate("move/ice_shield");
}
