#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"

class BattleManager;
class EnemyMapObject;

namespace Quarn::Battle {

// One side of a battle.
class IBattleEntity;

}  // namespace Quarn::Battle

// The turn of a battle: whose it is and where in it the battle stands. Setting a phase runs its handler at once, so
// a handler may set the next phase itself.
class BattleTurn : public Engine::Component {
  public:
    // think: the player chooses; action: the chosen move runs; end: the turn passes to the other side.
    ENGINE_NESTED_ENUM(Phase, int, none = 0, start = 1, think = 2, action = 3, end = 4)
    ENGINE_NESTED_ENUM(EntityType, int, player = 0, enemy = 1)

    BattleTurn();
    ~BattleTurn() override;

    void Init(BattleManager& battleManager);
    // The player first, the enemy second; the player acts first.
    void RegisterEntities2Turn(EnemyMapObject& enemyMapObject);
    void SetPhase(Phase phase);
    // The next entity, after the last the first; with the flag its start phase.
    void StepEntity(bool setPhaseAsStart);

    Phase CurrentPhase() const { return currentPhase_; }
    Quarn::Battle::IBattleEntity* CurrentEntity() const;
    bool IsPlayerTurn() const;
    bool CanPlayerOperation() const { return IsPlayerTurn() && currentPhase_ == Phase::think; }
    // With HP at 0 or below, the fortitude skill's once-a-battle rescue.
    void TryRevivePlayer();

  private:
    Engine::Handle<BattleManager> battleManager_;
    std::vector<std::unique_ptr<Quarn::Battle::IBattleEntity>> entities_;
    std::size_t current_ = 0;
    Phase currentPhase_ = Phase::none;
};

namespace Quarn::Battle {

class IBattleEntity {
  public:
    virtual ~IBattleEntity() = default;
    virtual BattleTurn::EntityType MyEntityType() const = 0;
    virtual bool CanAction() const = 0;
};

// Cannot act while stunned or frozen.
class PlayerEntity final : public IBattleEntity {
  public:
    BattleTurn::EntityType MyEntityType() const override { return BattleTurn::EntityType::player; }
    bool CanAction() const override { return !IsStun() && !IsFrozen(); }
    static bool IsStun();
    static bool IsFrozen();
};

// Cannot act while stunned.
class EnemyEntity final : public IBattleEntity {
  public:
    explicit EnemyEntity(EnemyMapObject& enemy);
    BattleTurn::EntityType MyEntityType() const override { return BattleTurn::EntityType::enemy; }
    bool CanAction() const override { return !IsStrun(); }
    bool IsStrun() const;
    EnemyMapObject* MyEnemyMapObject() const { return enemy_.Get(); }

  private:
    Engine::Handle<EnemyMapObject> enemy_;
};

}  // namespace Quarn::Battle
