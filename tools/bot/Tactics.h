#pragma once

#include <optional>
#include <string>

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

// A weapon as its row in the bag shows it: its name, then "ATK" and the attack, then each attribute's sign and value.
struct WeaponRow {
    std::string name;
    int strength = 0;  // the attack times its best attribute's value, in hundredths
};

// Nothing for a row that is no weapon's.
std::optional<WeaponRow> ReadWeaponRow(const std::string& text);

}  // namespace Bot
