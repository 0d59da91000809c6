#pragma once

#include "platform/core/Handle.h"
#include "player/effects/AbstractPlayerEffect.h"

namespace Quarn::PlayerEffect {

// The player burns: fire damage at the end of each of the player's turns, for a number of turns.
class OnFireEffect final : public AbstractPlayerEffect {
  public:
    static constexpr const char* kFireZonePath = "Prefabs/Effect/FireZone";

    void Init(int count, int level);
    // The fire's damage against an enemy of that level and attack, before resistances; and its fire strength.
    static int FireCoefficient(int enemyLevel);
    static int FireDamage(int enemyLevel, int enemyAttack);

    int Count() const { return count_; }
    int FireLevel() const { return level_; }

    void RemoveIfEnd() override {}
    void BattleEnd() override { RemoveAtFrameEnd(); }
    void OnPlayerTurnEnd() override;
    std::string GetText4UI() override;

  protected:
    void OnDestroy() override;

  private:
    int count_ = 1;
    int level_ = 1;
    Engine::Handle<Engine::Object> particle_;
};

}  // namespace Quarn::PlayerEffect
