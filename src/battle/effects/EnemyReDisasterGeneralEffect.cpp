#include "battle/effects/EnemyReDisasterGeneralEffect.h"

#include <utility>

#include "platform/core/Object.h"

void EnemyReDisasterGeneralEffect::OnBattleEnd() {
    Engine::Object::DestroyImmediate(*this);
}

void EnemyReDisasterGeneralEffect::OnEnemyTurnEnd() {
    if (OnTurnEndAction) OnTurnEndAction();
    if (--remainTurn > 0) return;
    if (OnEndEffectAction) OnEndEffectAction();
    if (!IsDestroyed()) Engine::Object::DestroyImmediate(*this);
}

std::string EnemyReDisasterGeneralEffect::GetText4UI() {
    return "<color=purple>" + Name + " T" + std::to_string(remainTurn) + "</color>";
}

void EnemyReDisasterGeneralEffect::OnDestroy() {
    // Taken out of the callback first, so that an action that ends the object cannot run twice.
    auto action = std::exchange(OnDestroyEffectAction, nullptr);
    if (action) action();
}
