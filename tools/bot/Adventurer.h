#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/bot/Homestead.h"
#include "tools/bot/Ledger.h"
#include "tools/bot/Merchant.h"
#include "tools/bot/Player.h"
#include "tools/bot/Rings.h"
#include "tools/bot/RunNote.h"
#include "tools/bot/Sight.h"
#include "tools/bot/Tactics.h"

namespace Bot {

// A new player's way through the game, decided afresh from each look at the screen: the start and its help
// pages, the starting weapon, enemies fought on the map, drops taken, the notebook's quests, a night's rest in the
// house it plants where it stands, and the gate bosses. Its parts stand in files of their own: the way and its
// note here, the fights (AdventurerFights.cpp), the bag, the skills and the food (AdventurerBag.cpp), the house and the
// notebook (AdventurerHome.cpp), and what the map shows and the walks about it (AdventurerMap.cpp).
class Adventurer {
  public:
    Adventurer(Player& player, int targetLevel) : player_(player), targetLevel_(targetLevel) {}

    // Plays until the target level or until the game time reaches `maxSeconds`; true when the level was reached.
    bool Play(double maxSeconds);
    // Goes on from an earlier run in the same data folder, as its note tells.
    void GoOn(const RunNote& note);
    // Keeps the run's note in that file as it plays, and at its end.
    void KeepNote(std::filesystem::path file) { noteFile_ = std::move(file); }

  private:
    // Something seen on the map and where it stands, kept while the player walks about.
    struct Known {
        int id = 0;
        std::string name;
        Spot at;
        double leftUntil = 0.0;  // passed by until then: fled from, or answering no tap
        int level = 0;           // an enemy's, read from the label over it; 0 while unread
        bool crowned = false;
        bool cleared = false;   // a dungeon entrance whose label says it is beaten
        bool hard = false;      // a monster that a blade hardly cuts
        std::string kind = {};  // a monster's name, as its label shows it before its level
        std::string label{};    // a dungeon entrance's name and level, as its label shows them
        double walked = 0.0;    // metres walked towards it, and how far off it was when the first walk began
        double firstOff = -1.0;
        double seenAt = 0.0;  // when it was last seen, and how far off
        double seenOff = 0.0;
        double spent = 0.0;  // the game time of the walks to it
        int farTaps = 0;     // taps on it from afar, within the player's reach
        bool faced = false;  // the view was turned towards it
    };

    void Step(const Screen& s);
    bool Start(const Screen& s);
    bool Battle(const Screen& s);
    bool AfterBattle(const Screen& s);
    // Out of a fight and low on health: the heal skill, else a sleep in the house; the potions wait for the boss.
    bool Recover(const Screen& s);
    // Hungry, as the panel's line of effects says, or before a gate's boss: the bag's rations, eaten. Hunger cuts
    // every blow to a third.
    bool Eat(const Screen& s);
    // The bag opened on its food (from the map, or where it stands open), and the food's rows.
    std::vector<Widget> FoodRows();
    // The item window of a bag's row, and its "Use"; false when the window offers none.
    bool UseRow(const Widget& row);
    // Just before the blue dragon's summons: the dish that keeps the cold off, eaten; false when it was eaten lately
    // or the bag held none.
    bool WarmUp();
    // At the blue dragon's gate, in the bag's weapons: the one that fells it soonest with its gems, equipped; true
    // when it was.
    bool ArmForDragon(const Screen& list);
    // In the house, at the blue dragon's level: the mana combiner's stones read now and then, and the stones
    // chosen for the dragon's weapon set into it (AdventurerCombiner.cpp); true when the combiner was opened.
    bool SetStones(const Screen& s);
    // Towards the blue dragon's gate: the bag's rings that ward off the snow worn, up to two.
    bool WearWarmRings(const Screen& s);
    // Skill points left over go on the strike skill in the learning window, a level at a time.
    bool LearnSkills(const Screen& s);
    // In a gate boss's fight, a double blow while the will lasts; true when it was struck.
    bool StrikeTwice(const Screen& s);
    // Will enough for a heal, beyond what is kept for the boss.
    bool SpareWill() const;
    // A locked chest's sum game: the lockpick tried, each sum answered, the chest opened.
    bool PickLock(const Screen& s);
    // After loot, the bag's weapons are read and the strongest goes into the hand.
    bool EquipStrongest(const Screen& s);
    // A bag nearly full loses its weakest weapons, one by one from the item window, down to some room again; the
    // one in the hand and the strongest few stay.
    void ThrowAwayWeakest();
    // A bag nearly full of what the merchants would not take loses the spare things of its seeds, tools, food and
    // other rows (chest seeds, lockpicks and rations beyond a few, scrolls and fertilizers), now and then, down to
    // some room again.
    bool ThrowAwaySpares(const Screen& s);
    // The bag's rings, the most resistant in the ring slots; a crowded bag loses the others.
    void WearBestRings(bool crowded);
    std::vector<SeenRing> RingList();
    bool PlantHouse(const Screen& s);
    bool EnterHouse(const Screen& s);
    void House(const Screen& s);
    // In the house, with few rations left: as many as the heart coins and the rare stones buy, from the two shops.
    bool BuyRations(const Screen& s);
    // A travelling merchant's talk window, opened by a tap on it: the bag's spare things sold, food bought.
    void Trade();
    bool Notebook(const Screen& s);
    // The most will there is, as the status window tells it.
    void ReadMaxWill(const Screen& s);
    bool Hunt(const Screen& s);
    // Turns the view once round, a sixteenth at a time, noting what stands about.
    void LookAround();
    void Explore();
    void Sight(const Screen& s);
    Known* Target();
    // How much a walk to that thing is worth: its length, shortened by what beating it would give; nothing for what
    // is not worth a fight.
    std::optional<double> Cost(const Known& k) const;
    // What a walk to a dungeon's entrance is worth, or nothing when it is not worth going in.
    std::optional<double> EntranceCost(const Known& k, double length, int toNext) const;
    // An enemy worth the fight though the fight rules would run from it, by the player's level and health (Reach.h).
    bool Dares(int enemyLevel, bool crowned, int blow) const;
    void Forget(int id);
    // A fight with a monster of that kind and level, won or lost, and whether that kind is better left from there on:
    // it beat the player twice more at that level or below than the player beat it at that level or above.
    void Record(const std::string& kind, int level, bool won);
    bool Avoided(const std::string& kind, int level) const;
    void Walk(double north, double east);
    // Turns the view, a sixteenth at a time, till it looks towards that spot; false when a drag turned nothing.
    bool Face(const Spot& at);
    void ReadStatus(const Screen& s);
    void Milestone(const std::string& what);
    RunNote Note() const;
    // A long stretch of game time without a milestone or experience: what took it is told and left for a while, and
    // the walk goes on into new streets.
    void BreakStand(double stood);
    // The hour's turn renews the map's monsters and chests: what was seen before it is forgotten.
    void HourTurns();
    // A fight's experience, from the status once the player is back on the map.
    void CountFight();
    bool Weak() const { return maxHp_ > 0 && hp_ * 2 < maxHp_; }
    // The weapon's strength as its blows land: hunger cuts them to a third.
    int Blow() const { return hungry_ ? strength_ / 3 : strength_; }
    Standing Me() const { return {level_, hp_, maxHp_, bagRoom_ > 0 ? bagRoom_ - bagCount_ : -1}; }

    Player& player_;
    int targetLevel_;
    // The food in the bag and the gold, which the homestead's trips to the dungeon's merchant add to.
    Larder larder_{10, 0, 0};  // the first-start kit's rations
    Homestead homestead_{player_, larder_};
    Merchant merchant_{player_};
    int level_ = 0;
    int hp_ = 0;
    int maxHp_ = 0;
    int wp_ = 0;
    int maxWp_ = 0;  // the most will seen
    std::optional<int> nextExp_;
    std::string scene_;
    std::string boss_;
    bool onMap_ = false;
    bool equipped_ = false;
    bool inBattle_ = false;
    bool fightingBoss_ = false;
    bool master_ = false;  // the fight is with a dungeon's master
    Fight fight_;          // reckoned from its caption
    Tally tally_;          // what the player did in it
    bool summoned_ = false;
    bool tilted_ = false;
    bool fleeing_ = false;
    bool heavyNext_ = false;       // the enemy announced a heavy blow for its next turn
    bool armedForSlime_ = false;   // the weapon for the slime king of level 14 was chosen
    bool armedForDragon_ = false;  // and for the blue dragon of level 19
    bool cursesWounds_ = false;    // the weapon in the hand curses wounds
    bool dragonWeapon_ = false;    // the weapon in the hand was chosen for the blue dragon
    int dragonBlow_ = 0;           // its blow on the dragon's wings, as reckoned
    int aimTaps_ = 0;              // taps on the aim in this fight
    // The weapon stones worth setting for the dragon, a name for each, as the mana combiner last listed them; the
    // weapon they go into next, and which of them.
    std::vector<std::string> stonesAtHand_;
    std::string combineInto_;
    std::vector<std::string> stonesToSet_;
    std::set<std::string> combineFailed_;
    double nextStoneLook_ = 0.0;
    int healsUntilTurn_ = 0;  // a boss's calamity heals it at each turn's end until the player's turn of that count
    bool justDrank_ = false;  // the last turn went on a potion, whose fatigue refuses another in this one
    bool houseBuilt_ = false;
    bool wantsSleep_ = false;
    bool slept_ = false;
    bool potionsLeft_ = true;
    bool hungry_ = false;
    bool rationsLeft_ = true;
    int foodLooks_ = 0;  // looks in a row at a bag that did not open on its food
    int& rations_ = larder_.rations;
    int gathered_ = 0;      // things gathered on the map
    bool shopped_ = false;  // in the house this visit
    bool strikes_ = false;  // the strike skill is learned
    bool lootTaken_ = false;
    bool bagFull_ = false;
    int bagCount_ = 0;
    int bagRoom_ = 0;
    std::string takeItem_;
    int takeTries_ = 0;
    std::string weapon_;  // the name of the weapon in the hand
    int strength_ = 0;    // its strength, once read from its row
    int wins_ = 0;
    int learnedAtLevel_ = 0;
    int potionsThisBattle_ = 0;
    int escapeTries_ = 0;
    int tapsOnTarget_ = 0;
    int targetId_ = 0;
    int nextId_ = 1;
    int exploreLeg_ = 0;
    int plantTries_ = 0;
    int houseTaps_ = 0;
    int doorShut_ = 0;   // times in a row the house's door stayed shut
    int houseIdle_ = 0;  // looks in the house in a row with nothing to do
    View view_;
    Spot here_;
    Spot lookedAroundAt_{1e9, 1e9};
    Spot exploreTo_;
    std::vector<Known> known_;
    double nextNotebookLook_ = 0.0;
    double nextBagLook_ = 0.0;
    // The rings worn, by name, once the bag's rings were read in this run.
    std::vector<std::string> wornRings_;
    bool ringsRead_ = false;
    double nextSleep_ = 0.0;
    double houseAt_ = 0.0;
    double fedAt_ = -1e9;
    double warmAt_ = -1e9;             // when the dish against the cold was eaten
    double nextWarmLook_ = 0.0;        // the bag looked at for it, and held none
    std::set<std::string> warmRings_;  // the rings worn that ward off the snow
    double nextRingLook_ = 0.0;
    double nextSpareLook_ = 0.0;
    double battleFrom_ = 0.0;
    Ledger ledger_;
    std::string activity_;
    long long hour_ = -1;
    bool fightToCount_ = false;
    bool entering_ = false;  // a dungeon entrance's panel is being opened
    bool fightWon_ = false;
    int expBefore_ = 0;
    // The game time this run began at, and the last progress: experience gained, or a milestone.
    double from_ = 0.0;
    double progressAt_ = 0.0;
    double markedAt_ = -1.0;
    int lastExp_ = -1;
    // Until then the house and the farm are not visited but to sleep when hurt.
    double awayFromHomeUntil_ = 0.0;
    // The next reading of the health, just after a sleep, is the most there is.
    bool freshFromSleep_ = false;
    int homesteadSleeps_ = 0;
    bool resumed_ = false;
    std::filesystem::path noteFile_;
    double nextNote_ = 0.0;
    // The monsters fought on the map, by kind: the fights each level of it won (+1) and lost (-1).
    std::map<std::string, std::map<int, int>> record_;
    std::set<std::string> avoidedTold_;
    std::string foeKind_;
    int foeLevel_ = 0;
};

}  // namespace Bot
