#pragma once

#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/enemies/EnemyMoveChoice.h"

// The ordinary enemies of the map and the fields: each mixes its normal attack with one special move, chosen by the
// enemy's turn number t (1 on its first turn), its level and a chance.

// Rots the player's weapon on even turns; on the map it takes the colour of the element it fears.
class SlimeLogic final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::blow, 100}};
    static Quarn::Battle::EnemyMove ChooseMove(int t, int level, const Quarn::Battle::OneIn& oneIn);
    // The colour of the first weakness among fire, wind, water and electro, in the table's order; pink for none.
    static glm::vec3 ColorFor(const std::vector<std::pair<std::string, std::string>>& attributeCoeff);

    void ChangeColor() override;
    Engine::Routine Move() override;

  private:
    static bool IsField();
};

// Drains the player's life on even turns.
class PlantLogic final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::blow, 100}};
    static Quarn::Battle::EnemyMove ChooseMove(int t, int level, const Quarn::Battle::OneIn& oneIn);
    Engine::Routine Move() override;
};

// Looks for a weak spot in the player's guard.
class MouseSoldier final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::thrust, 100}};
    static Quarn::Battle::EnemyMove ChooseMove(int t, int level, const Quarn::Battle::OneIn& oneIn);
    Engine::Routine Move() override;
};

// Crushes with a stunning blow every third turn.
class RockWarriorLogic final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::blow, 50}, {G::AttributeType::ground, 100}};
    static Quarn::Battle::EnemyMove ChooseMove(int t, int level, const Quarn::Battle::OneIn& oneIn);
    Engine::Routine Move() override;
};

// Seals the player's skills and, when strong, curses the player's healing.
class FallenGuardianLogick final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::slash, 100}};
    static Quarn::Battle::EnemyMove ChooseMove(int t, int level, const Quarn::Battle::OneIn& oneIn);
    Engine::Routine Move() override;

  protected:
    Engine::Routine AntiHealSkill();

  private:
    Engine::Routine SkillMotion();
};

// Only ever bites.
class OneEyeBatLogick final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::blow, 100}};
    static Quarn::Battle::EnemyMove ChooseMove(int t, int level, const Quarn::Battle::OneIn& oneIn);
    Engine::Routine Move() override;
};

// A strong tree guard, or the unique one, gathers strength and then drains in a three-turn cycle.
class TreeGuardLogic final : public EnemyBattleLogic {
  public:
    static inline const AttackAttribute sBaseAtkAttr{{G::AttributeType::blow, 100}};
    static Quarn::Battle::EnemyMove ChooseMove(int t, int level, bool boss);
    Engine::Routine Move() override;
};
