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
    // In the calamity banner's red, made light enough to read on the enemy's dark panel.
    return "<color=#FF8A7A>" + Name + " T" + std::to_string(remainTurn) + "</color>";
}

void EnemyReDisasterGeneralEffect::OnDestroy() {
    // Taken out of the callback first, so that an action that ends the object cannot run twice.
    auto action = std::exchange(OnDestroyEffectAction, nullptr);
    if (action) action();
}
