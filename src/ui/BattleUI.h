#pragma once

#include "platform/core/Component.h"

// The battle bar of the screen: commands, the enemy's name and, once observed, its HP.
class BattleUI : public Engine::Component {
  public:
    // TODO(battle): the enemy HP text of the bar; until the bar exists only the wish is kept.
    void ShowEnemyHPText(bool b) { enemyHPTextShown_ = b; }
    bool EnemyHPTextShown() const { return enemyHPTextShown_; }

  private:
    bool enemyHPTextShown_ = false;
};
