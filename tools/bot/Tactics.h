#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Bot {

// Whether a fight against that enemy is better run from, for a player of `level` who lacks `toNext` experience
// to the top of it. Experience stops at the top of each level: only a crowned enemy of the player's level or
// above takes it through, and at a gate level (4, 9, 14, 19) only the gate's boss, so what gives nothing is not
// worth the health. Below the top, an enemy two levels up, or a crowned one above the player, is too strong for
// a player with a starting sword; with a weapon of `strength` (as ReadWeaponRow gives it) that fells an enemy up to
// three levels above the player in four blows (a crowned one in three), that one is fought too, crowned or not.
bool WorthFleeing(int level, int toNext, int enemyLevel, bool crowned, int strength = 0);

// The blows a weapon of that strength takes to fell an ordinary enemy of that level, hitting where its attribute
// bites as hard as on an enemy without defences.
int BlowsFor(int enemyLevel, int strength);

// The experience that beating an enemy of `enemyLevel` gives a player of `level`, half as much again for a crowned
// one.
int ExperienceFor(int level, int enemyLevel, bool crowned = false);

// The experience that fills a level to its top, counted from the start: the level table's figure.
int LevelTop(int level);

// An enemy as the battle's caption shows it: a crowned one's gift, its kind and level; a dungeon's master has
// "<Dungeon Master>" above, and below a star for each crystal of the dungeon still standing.
struct FoeSeen {
    enum class Gift { none, regenerating, quick, blazing };
    int level = 0;
    int stars = 0;
    Gift gift = Gift::none;
    bool master = true;
};

// Nothing for a caption without a level.
std::optional<FoeSeen> ReadFoe(const std::string& caption);

// A master's health and the weight of its blow, by the game's rules: twice an ordinary enemy's health, half as much
// again for each of the first two crystals standing, and its attack half as much again for the third and the fourth.
int MasterHealth(int level, int stars);
int MasterAttack(int level, int stars);

// A fight reckoned from what the player knows: the enemy's health as the rules give it (an ordinary one's 25 a
// level up to level 10 and 70 above, a master's as above), less the blows struck so far, against what the player's
// health and will can still take. A blow is reckoned at four fifths of the weapon's strength, which is what a blade
// does against the hardest of the masters; a double blow costs `strikeWill`.
class Fight {
  public:
    Fight() = default;
    Fight(const FoeSeen& foe, int strength, int strikeWill);

    // The player's blows that landed, one for an attack, two for a double blow; each turn the enemy heals, if it
    // regenerates.
    void Struck(int blows);
    // Whether the fight can still be won with this health and will, with a tenth of the health to spare.
    bool Winnable(int hp, int maxHp, int will) const;
    // The player's turns it takes yet, at most 99.
    int TurnsLeft(int will) const;
    int HealthLeft() const { return health_; }
    int Level() const { return foe_.level; }

  private:
    FoeSeen foe_;
    int health_ = 0;
    int maxHealth_ = 0;
    int blow_ = 1;
    int strikeWill_ = 3;
};

// What the player did in one fight, turn by turn, as the journal tells it of a boss's or a master's fight.
struct Tally {
    int attacks = 0;
    int doubles = 0;
    int heals = 0;
    int potions = 0;
    int guards = 0;
    int escapes = 0;
    int Turns() const { return attacks + doubles + heals + potions + guards + escapes; }
    // "14 turns: 3 attacks, 6 double strikes, 2 heals, 2 potions, 1 guard".
    std::string Told() const;
};

// A weapon as its row in the bag shows it: its name, then "ATK" and the attack, then each attribute's sign and value.
struct WeaponRow {
    std::string name;
    int attack = 0;
    // Each attribute's name, as its sprite names it ("slash", "fire"), and its value.
    std::vector<std::pair<std::string, int>> attributes;
    int strength = 0;  // the attack times its best attribute's value, in hundredths
    // The same against a slime, which takes three tenths of a cut or a thrust and the whole of any other blow.
    int againstSlime = 0;
};

// Nothing for a row that is no weapon's.
std::optional<WeaponRow> ReadWeaponRow(const std::string& text);

}  // namespace Bot
