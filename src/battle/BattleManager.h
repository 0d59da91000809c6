#pragma once

#include <map>
#include <memory>

#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "battle/BattleTurn.h"
#include "battle/moves/AbstractAttackMove.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "worldmap/EnemyMapObject.h"

// The battle driver of a scene that holds battles.
class BattleManager : public Engine::Component {
  public:
    // True while a battle runs.
    bool BattleMode() const { return battleMode_; }
    // TODO(battle): whether the player may act now (their turn, no animation running).
    bool CanPlayerOperation() const { return true; }
    // The enemy of the running battle; nothing outside a battle or once it has gone.
    EnemyMapObject* Enemy() const { return enemy_.Get(); }

    // TODO(battle): passes the damage through the take-damage effects and the attribute resistance, shows it and
    // lowers the player's HP.
    void Damage2Player(int damage, const std::map<G::AttributeType, int>& attributes) {
        (void)damage;
        (void)attributes;
    }

    // TODO(battle): runs the phase's handler at once; action runs the chosen move, end hands the turn on.
    void SetPhase(BattleTurn::Phase phase) { phase_ = phase; }
    BattleTurn::Phase Phase() const { return phase_; }
    // Set when a battle's flags are made ready; the first normal attack or surprise attack clears it.
    bool IsFirstAction() const { return isFirstAction_; }
    void SetIsFirstAction(bool value) { isFirstAction_ = value; }
    // TODO(battle): starts the move's timed run through the attack pipeline; until then the move waits here.
    void RunPlayerMove(std::unique_ptr<Quarn::Battle::Move::AbstractAttackMove> move) { playerMove_ = std::move(move); }
    Quarn::Battle::Move::AbstractAttackMove* PlayerMove() const { return playerMove_.get(); }
    // TODO(battle): reveals every attribute name of the current target part, or of the enemy without parts.
    virtual void OpenAllAttributeNames() {}
    // TODO(battle): the enemy information text: the revealed attributes, a line break and the enemy's effects.
    virtual void UpdateOpenEnemyBattleInfo() {}

    // TODO(battle): set by the battle's start and end; until the driver exists only its callers' tests set them.
    void SetBattleMode(bool battleMode) { battleMode_ = battleMode; }
    void SetEnemy(EnemyMapObject* enemy) { enemy_ = Engine::Handle<EnemyMapObject>(enemy); }

  protected:
    void Awake() override { Locator::ProvideBattleManager(this); }
    // TODO(battle): start checks, the phase machine, win, loss and clean-up.

  private:
    bool battleMode_ = false;
    bool isFirstAction_ = false;
    BattleTurn::Phase phase_ = BattleTurn::Phase::none;
    std::unique_ptr<Quarn::Battle::Move::AbstractAttackMove> playerMove_;
    Engine::Handle<EnemyMapObject> enemy_;
};
