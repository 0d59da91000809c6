#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tools/bot/Tactics.h"

namespace Bot {

// A weapon's gems as its item window lists them: a "Socket N" line, then the gem's name ("Empty" for none), and
// for a bane the kind of enemy it is aimed at, as "Target: Ancient Blue Dragon".
struct WeaponGems {
    int sockets = 0;
    int empty = 0;
    bool might = false;    // the attack a quarter higher
    bool keenEye = false;  // twice as many critical blows
    bool deepCut = false;  // a critical blow two and a half times a blow, not twice
    bool curse = false;    // the enemy's wounds cursed now and then, so that it heals nothing for a few turns
    bool drain = false;    // a tenth of each blow's damage back as health
    bool dragonBane = false;
    // Whether a stone of that name may go into this weapon: an empty socket, and no gem of the same effect in it.
    bool Takes(const std::string& stone) const;
};

// Nothing but empty sockets for texts that list none.
WeaponGems ReadWeaponGems(const std::vector<std::string>& texts);

// The blue dragon of the gate of level 19 takes a blow on its wings by the weapon's attribute and the wings' defence
// of it (a cut or a thrust 1.2 times, fire 1.4 times, ice not at all), on its head at half or less: the player aims
// at the wings. The damage a blow of that weapon does there, reckoned with its gems and the critical blows that come
// one time in ten (in five with a keen eye), in whole points.
int DragonBlow(const WeaponRow& row, const WeaponGems& gems);

// The player's turns it takes to fell the dragon with blows of that damage, when one turn in three goes on heals and
// guards: from seven tenths of its health its ice world heals it a twentieth of it at each of 18 turns, and a weapon
// that curses wounds stops three quarters of that. At most 999.
int DragonTurns(int blow, bool curses);

// The weapon gems worth setting into the dragon's weapon, by the names of their stones, the best first; the bane's
// stone is not among them, since the combiner aims it at a kind drawn by chance.
const std::vector<std::string>& DragonStones();

// The weapon's gems once the combiner has set into its empty sockets what it takes of these stones (a name once for
// each stone at hand), the best first; `set` gets the stones used, in that order.
WeaponGems WithStones(WeaponGems gems, const std::vector<std::string>& stones, std::vector<std::string>* set = nullptr);

// Of a shop's rows, the weapon whose blow on the dragon's wings by its figures (its gems unseen there) beats `blow`
// by a tenth or more: the hardest that the gold buys; nothing when none does, or when `blow` is 0.
std::optional<std::size_t> ChooseDragonWeapon(const std::vector<std::string>& rows, int money, int blow);

// A stone's name as a list's row shows it, without the count in brackets: "Gem of Might (2)" is two of them.
std::string StoneOf(const std::string& row, int* count = nullptr);

}  // namespace Bot
