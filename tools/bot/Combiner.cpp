/*
 * Estimates how a weapon fares against the blue dragon, from the text of its item window or its
 * shop row. ReadWeaponGems turns window lines into gem flags, WithStones adds what the stones at
 * hand would set, and DragonBlow turns figures and flags into an expected blow. That number feeds
 * DragonTurns, which plays the fight out turn by turn, and sets the bar for ChooseDragonWeapon.
 * One stone table, in order of preference, serves both the check of a socket and the filling of
 * it.
 */
#include "tools/bot/Combiner.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "tools/bot/Merchant.h"

namespace Bot {

namespace {

// The dragon's wings' defence, in hundredths, by the attribute of the blow.
int WingDefence(const std::string& attribute) {
    if (attribute == "fire") return 140;
    if (attribute == "slash" || attribute == "thrust") return 120;
    if (attribute == "blow") return 80;
    // A weapon whose sole attribute is ice gets a blow of 0, which DragonTurns answers with 999.
    if (attribute == "ice") return 0;
    return 70;  // electro, ground, water, wind
}

// The stones of the weapon's gems, by name, and the window's name of the gem each sets.
struct Stone {
    const char* stone;
    const char* gem;
};
// The order is the priority when sockets are few. WithStones and Takes compare against these same
// texts as literals, so a name changed here must change there too, or a gem would use up a socket
// without its flag being set.
constexpr Stone kStones[] = {{"Gem of Might", "Might"},
                             {"Gem of Festering", "Curse of Wounds"},
                             {"Gem of Keen Eyes", "Keen Eye"},
                             {"Vampire Gem", "Life Drain"},
                             {"Gem of the Deep Cut", "Deep Cut"}};

constexpr int kDragonHealth = 5600;  // level 20: 70 a level, four times, as a gate's boss
constexpr int kIceWorldTurns = 18;

}  // namespace

bool WeaponGems::Takes(const std::string& stone) const {
    if (empty <= 0) return false;
    for (const Stone& s : kStones) {
        if (stone != s.stone) continue;
        const std::string gem = s.gem;
        return !((gem == "Might" && might) || (gem == "Curse of Wounds" && curse) || (gem == "Keen Eye" && keenEye) ||
                 (gem == "Life Drain" && drain) || (gem == "Deep Cut" && deepCut));
    }
    return false;
}

WeaponGems ReadWeaponGems(const std::vector<std::string>& texts) {
    WeaponGems gems;
    std::vector<std::string> lines;
    for (const std::string& text : texts) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
            // Lines of all texts go into one list, so a socket's line and its gem's name may come
            // from separate texts.
            lines.push_back(line);
        }
    }
    bool bane = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.starts_with("Target: ")) {
            // A target counts only while the last socket read held a bane, so the lines must keep
            // the window's order.
            gems.dragonBane = gems.dragonBane || (bane && line == "Target: Ancient Blue Dragon");
            continue;
        }
        if (!line.starts_with("Socket ") || i + 1 >= lines.size()) continue;
        const std::string& gem = lines[i + 1];
        ++gems.sockets;
        bane = gem == "Bane";
        gems.empty += gem == "Empty";
        gems.might = gems.might || gem == "Might";
        gems.keenEye = gems.keenEye || gem == "Keen Eye";
        gems.deepCut = gems.deepCut || gem == "Deep Cut";
        gems.curse = gems.curse || gem == "Curse of Wounds";
        gems.drain = gems.drain || gem == "Life Drain";
    }
    return gems;
}

int DragonBlow(const WeaponRow& row, const WeaponGems& gems) {
    int best = 0;
    // Only the strongest attribute after the wings' defence counts; without attributes the blow is
    // 0.
    for (const auto& [attribute, value] : row.attributes) best = std::max(best, value * WingDefence(attribute));
    // The game truncates the attack with its gem before it weighs the attribute.
    const int attack = gems.might ? row.attack * 5 / 4 : row.attack;
    // Attribute value and defence are both in hundredths, hence 10000. Attack 50 with Might
    // becomes 62; with slash 100 that is 62 * 12000 / 10000 = 74.4, and ordinary criticals make it
    // 81.84, returned as 81.
    const double blow = static_cast<double>(attack) * best / 10000.0;
    const double criticalRate = gems.keenEye ? 0.2 : 0.1;
    const double critical = gems.deepCut ? 2.5 : 2.0;
    double expected = blow * (1.0 + criticalRate * (critical - 1.0));
    if (gems.dragonBane) expected *= 1.4;
    return static_cast<int>(expected);
}

int DragonTurns(int blow, bool curses) {
    if (blow <= 0) return 999;
    // A curse lands on three attacks in ten and lasts four of the dragon's turns: about three turns in four it heals
    // nothing.
    const int heal = curses ? kDragonHealth / 20 / 4 : kDragonHealth / 20;
    int health = kDragonHealth;
    // Below 0 means not yet begun; it ends at 0, so the ice world cannot start a second time.
    int iceWorld = -1;
    for (int turn = 1; turn < 999; ++turn) {
        // Every third turn deals no damage, but the healing below still runs. A blow of 2000
        // without a curse leaves 3600, healed to 3880, then 2160, 2440 and 720, and fells the
        // dragon on turn 5.
        if (turn % 3 != 0) health -= blow;
        if (health <= 0) return turn;
        if (iceWorld < 0 && health * 10 <= kDragonHealth * 7) iceWorld = kIceWorldTurns;
        if (iceWorld > 0) {
            health = std::min(kDragonHealth, health + heal);
            --iceWorld;
        }
    }
    return 999;
}

const std::vector<std::string>& DragonStones() {
    static const std::vector<std::string> stones = [] {
        std::vector<std::string> names;
        for (const Stone& s : kStones) names.emplace_back(s.stone);
        return names;
    }();
    return stones;
}

WeaponGems WithStones(WeaponGems gems, const std::vector<std::string>& stones, std::vector<std::string>* set) {
    for (const std::string& stone : DragonStones()) {
        // Takes sees the flags set by earlier rounds, and each name comes up once, so duplicates
        // among the stones change nothing.
        if (std::find(stones.begin(), stones.end(), stone) == stones.end() || !gems.Takes(stone)) continue;
        --gems.empty;
        gems.might = gems.might || stone == "Gem of Might";
        gems.curse = gems.curse || stone == "Gem of Festering";
        gems.keenEye = gems.keenEye || stone == "Gem of Keen Eyes";
        gems.drain = gems.drain || stone == "Vampire Gem";
        gems.deepCut = gems.deepCut || stone == "Gem of the Deep Cut";
        if (set) set->push_back(stone);
    }
    return gems;
}

std::optional<std::size_t> ChooseDragonWeapon(const std::vector<std::string>& rows, int money, int blow) {
    std::optional<std::size_t> best;
    // The bar must be exceeded, not just met: for a blow of 50 it is 55, so 56 is the least that
    // wins. Between equal weapons the earlier row stays.
    int hardest = blow + blow / 10;
    for (std::size_t i = 0; i < rows.size() && blow > 0; ++i) {
        const std::optional<WeaponRow> weapon = ReadWeaponRow(rows[i]);
        const std::optional<Ware> ware = ReadWare(rows[i]);
        if (!weapon || !ware || ware->price > money) continue;
        if (const int b = DragonBlow(*weapon, {}); b > hardest) {
            hardest = b;
            best = i;
        }
    }
    return best;
}

std::string StoneOf(const std::string& row, int* count) {
    const auto open = row.rfind(" (");
    const bool counted = open != std::string::npos && row.back() == ')';
    // The number is read from just past the bracket up to the closing one; a row without a count
    // stands for one stone.
    if (count) *count = counted ? std::atoi(row.c_str() + open + 2) : 1;
    return counted ? row.substr(0, open) : row;
}

}  // namespace Bot
