#pragma once

#include <map>

#include "app/config/G.h"
#include "app/registry/Locator.h"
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

    // TODO(battle): set by the battle's start and end; until the driver exists only its callers' tests set them.
    void SetBattleMode(bool battleMode) { battleMode_ = battleMode; }
    void SetEnemy(EnemyMapObject* enemy) { enemy_ = Engine::Handle<EnemyMapObject>(enemy); }

  protected:
    void Awake() override { Locator::ProvideBattleManager(this); }
    // TODO(battle): start checks, the phase machine, win, loss and clean-up.

  private:
    bool battleMode_ = false;
    Engine::Handle<EnemyMapObject> enemy_;
};
