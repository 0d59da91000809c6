#include "battle/effects/EnemyStunEffect.h"

#include <algorithm>

#include "app/util/Utility.h"
#include "battle/effects/EnemyEffectLevel.h"
#include "platform/core/Object.h"

namespace Level = Quarn::Battle::EnemyEffectLevel;

void EnemyStunEffect::Init(int degree, bool playSound) {
    // The stun makes no sound of its own: the stun gauge's empty sound comes with the hit.
    (void)playSound;
    const int level = Level::CalcLevel(degree);
    if (level == 0) {
        Engine::Object::DestroyImmediate(*this);
        return;
    }
    level_ = std::max(level, Level::TakeOverOthers(*this));
    remainTurn_ = level_;
}

void EnemyStunEffect::OnBattleEnd() {
    Engine::Object::DestroyImmediate(*this);
}

void EnemyStunEffect::OnEnemyTurnEnd() {
    if (--remainTurn_ <= 0) Engine::Object::DestroyImmediate(*this);
}

std::string EnemyStunEffect::GetText4UI() {
    return Utility::Translate("StatusDesc/enemy_stun");
}
