#pragma once

#include <vector>

#include "battle/enemies/bosses/DragonBattleLogic.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}

// The ancient blue dragon, a unique boss of the snowfields. It runs the great dragons' twelve-turn cycle with an
// ice breath that freezes a chilled player, and the first time its HP falls to 70 % it calls down an ice world: a
// snowstorm over the map, cold on the player, and its own healing at every turn for 18 turns.
class UniqAncientBlueDragonLogic final : public DragonBattleLogic {
  public:
    static constexpr float kModeChangeHPRate = 0.7f;
    static constexpr int kIceWorldTurns = 18;
    static constexpr int kIceWorldColdDegree = 600;
    static constexpr int kBlizzardCoreCount = 3;
    // The breath is two blows of ice.
    static constexpr int kBreathFactor = 2;
    static const AttackAttribute BreathAttr;
    static const AttackAttribute HeadAttributeInfo;
    static const AttackAttribute WingAttributeInfo;

    // The frost a breath lays on a player with that level of cold (0 without cold): 400 a level above three, halved
    // under guard.
    static int FreezeDegree(int coldLevel, bool playerGuard);

    bool ModeChanged() const { return modeChanged_; }
    const std::vector<Engine::Handle<Engine::Object>>& BlizzardCores() const { return blizzardCores_; }

    void StartBattle() override;
    Engine::Routine Move() override;

  protected:
    void Start() override;
    Engine::Routine Breath() override;

  private:
    Engine::Routine ModeChange();
    void FreezePlayer();
    static void ShowBlizzardCores(const std::vector<Engine::Handle<Engine::Object>>& cores, bool shown);
    static void EndIceWorld(const std::vector<Engine::Handle<Engine::Object>>& cores);

    bool modeChanged_ = false;
    std::vector<Engine::Handle<Engine::Object>> blizzardCores_;
};
