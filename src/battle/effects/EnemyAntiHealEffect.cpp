/*
 * Puts a timed curse on an enemy; EnemyBattleLogic looks for this component when it heals. Init
 * rolls the level, takes over older curses and sets the count, which each enemy turn end lowers
 * until the curse removes itself.
 */
#include "battle/effects/EnemyAntiHealEffect.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/effects/EnemyEffectLevel.h"
#include "platform/core/Object.h"

namespace Level = Quarn::Battle::EnemyEffectLevel;

void EnemyAntiHealEffect::Init(int degree, bool playSound) {
    degree_ = degree;
    playSound_ = playSound;
    const int level = Level::CalcLevel(degree);
    if (level == 0) {
        Engine::Object::DestroyImmediate(*this);
        return;
    }
    level_ = std::max(level, Level::TakeOverOthers(*this));
    // The curse always sounds, asked or not.
    Locator::GetSpeaker().PlaySound(SpeakerPaths::darkSE, 0.4f);
    // Degree 250 gives level 2, so the curse goes at the sixth enemy turn end.
    remainTurn_ = 2 * level_ + 2;
}

void EnemyAntiHealEffect::OnBattleEnd() {
    Engine::Object::DestroyImmediate(*this);
}

void EnemyAntiHealEffect::OnEnemyTurnEnd() {
    if (--remainTurn_ <= 0) Engine::Object::DestroyImmediate(*this);
}

std::string EnemyAntiHealEffect::GetText4UI() {
    return Utility::Translate("StatusDesc/anti_heal");
}
