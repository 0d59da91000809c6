#pragma once

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}

// The giant slime soaked in its own acid; its moves read it while it lasts.
class EnemyRotBuff : public Engine::Component, public IEnemyEffect {
  public:
    // fixRemainTurn -1 counts level + 1 enemy turns.
    void Init(int degree, int fixRemainTurn, bool playSound);
    void RegisterMeshEffect(Engine::Object* meshEffect) { meshEffect_ = Engine::Handle<Engine::Object>(meshEffect); }
    int Level() const { return level_; }
    int RemainTurn() const { return remainTurn_; }

    void OnBattleEnd() override;
    void OnEnemyTurnEnd() override;
    std::string GetText4UI() override;

  protected:
    void OnDestroy() override;

  private:
    void End();

    Engine::Handle<Engine::Object> meshEffect_;
    int level_ = 1;
    int remainTurn_ = 0;
};
