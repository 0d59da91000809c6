#pragma once

#include "battle/enemies/bosses/DragonBattleLogic.h"

// The dragon of the seasonal raid. Every battle against it is one stage of the raid: the player's weapon is held
// to a set strength, the raid's rule takes over how the battle ends, and the dragon runs its twelve-turn script with
// a fire breath that sets the player alight.
class HuntingEventAncientDragonLogic final : public DragonBattleLogic {
  public:
    // The raid's enemy data names this template for its dragon.
    static constexpr const char* kTemplatePath = "Prefabs/Enemy/EventAncientRedDragon";
    static constexpr int WeaponRegulationLevel = 7;
    // The breath is ten ordinary blows of fire.
    static constexpr int kFireBreathFactor = 10;
    static const AttackAttribute FireBreathAttr;
    static const AttackAttribute HeadAttributeInfo;
    static const AttackAttribute WingAttributeInfo;

    void StartBattle() override;
    Engine::Routine Move() override;

  protected:
    Engine::Routine Breath() override;
};
