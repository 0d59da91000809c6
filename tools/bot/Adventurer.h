#pragma once

#include <optional>
#include <string>

#include "tools/bot/Player.h"

namespace Bot {

// A new player's way through the game, decided afresh from each look at the screen: the start and its help
// pages, the starting weapon, enemies fought on the map, drops taken, the notebook's quests and the gate bosses.
class Adventurer {
  public:
    Adventurer(Player& player, int targetLevel) : player_(player), targetLevel_(targetLevel) {}

    // Plays until the target level or until `maxSeconds` of game time have passed; true when the level was reached.
    bool Play(double maxSeconds);

  private:
    void Step(const Screen& s);
    bool Start(const Screen& s);
    bool Battle(const Screen& s);
    bool AfterBattle(const Screen& s);
    // Out of a fight and low on health: the heal skill, else a healing potion from the bag.
    bool Recover(const Screen& s);
    bool Notebook(const Screen& s);
    bool Hunt(const Screen& s);
    void WalkTowards(const Thing& t);
    void Wander();
    void ReadStatus(const Screen& s);
    void Milestone(const std::string& what);

    Player& player_;
    int targetLevel_;
    int level_ = 0;
    int hp_ = 0;
    int maxHp_ = 0;
    int wp_ = 0;
    std::optional<int> nextExp_;
    bool onMap_ = false;
    bool equipped_ = false;
    bool inBattle_ = false;
    bool fightingBoss_ = false;
    bool summoned_ = false;
    bool tilted_ = false;
    bool fleeing_ = false;
    bool potionsLeft_ = true;
    int wins_ = 0;
    int potionsThisBattle_ = 0;
    int wanderLeg_ = 0;
    int tapsOnTarget_ = 0;
    int idleTaps_ = 0;
    int wanderedSinceTap_ = 0;
    double nextNotebookLook_ = 0.0;
    double huntAgain_ = 0.0;
};

}  // namespace Bot
