#pragma once

#include <functional>
#include <string>

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"

// A named spell that a boss keeps going for some of its turns (the blue dragon's ice world): what it does at each of
// the enemy's turn ends, when it runs out and when it goes for any reason is the boss's.
class EnemyReDisasterGeneralEffect : public Engine::Component, public IEnemyEffect {
  public:
    std::string Name;
    int remainTurn = 0;
    std::function<void()> OnTurnEndAction;
    std::function<void()> OnEndEffectAction;
    std::function<void()> OnDestroyEffectAction;

    void Init(int turn, std::string name) {
        remainTurn = turn;
        Name = std::move(name);
    }

    void OnBattleEnd() override;
    void OnEnemyTurnEnd() override;
    std::string GetText4UI() override;

  protected:
    void OnDestroy() override;
};
