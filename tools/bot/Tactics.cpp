#include "tools/bot/Tactics.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>

namespace Bot {

int BlowsFor(int enemyLevel, int strength) {
    // An enemy's health: 25 a level up to level 10, 70 a level above.
    const int health = enemyLevel <= 10 ? 25 * enemyLevel : 70 * enemyLevel;
    const int blow = std::max(1, strength / 100);
    return (health + blow - 1) / blow;
}

bool WorthFleeing(int level, int toNext, int enemyLevel, bool crowned, int strength) {
    constexpr int kFewBlows = 4;
    constexpr int kMostAbove = 3;
    // A crowned one fights with a gift of its own (it heals, strikes first, burns): it must fall a blow sooner.
    const int fewBlows = crowned ? kFewBlows - 1 : kFewBlows;
    const bool dared =
        enemyLevel <= level + 1 || (enemyLevel <= level + kMostAbove && BlowsFor(enemyLevel, strength) <= fewBlows);
    if (toNext <= 0) {
        const bool gate = (level + 1) % 5 == 0;
        return gate || !crowned || enemyLevel < level || !dared;
    }
    // Below the top a crowned one above the player is taken on only when it falls as soon as a crowned one must.
    return !dared || (crowned && enemyLevel > level && BlowsFor(enemyLevel, strength) > fewBlows);
}

int ExperienceFor(int level, int enemyLevel, bool crowned) {
    const int d = enemyLevel - level;
    const int base = d <= -3 ? 1 : d <= -1 ? 2 : d == 0 ? 3 : d <= 2 ? 4 : 5;
    // A crowned one gives half as much again, rounded up.
    return crowned ? (3 * base + 1) / 2 : base;
}

int LevelTop(int level) {
    static constexpr int kTops[] = {9,    21,   36,   54,   84,   144,  234,  354,   500,   800,   1250, 1850,
                                    2750, 3750, 4750, 5750, 6750, 8000, 9250, 11250, 13250, 16250, 19250};
    constexpr int kLevels = static_cast<int>(std::size(kTops));
    return kTops[std::clamp(level, 1, kLevels) - 1];
}

std::optional<FoeSeen> ReadFoe(const std::string& caption) {
    FoeSeen m;
    m.master = caption.find("Dungeon Master") != std::string::npos;
    const auto at = caption.rfind("LV.");
    if (at == std::string::npos) return std::nullopt;
    m.level = std::atoi(caption.c_str() + at + 3);
    // A star is one character of three bytes.
    const std::string star = "\u2605";
    for (auto s = caption.find(star); s != std::string::npos; s = caption.find(star, s + star.size())) ++m.stars;
    m.gift = caption.find("Regenerating") != std::string::npos ? FoeSeen::Gift::regenerating
             : caption.find("Quick") != std::string::npos      ? FoeSeen::Gift::quick
             : caption.find("Blazing") != std::string::npos    ? FoeSeen::Gift::blazing
                                                               : FoeSeen::Gift::none;
    return m;
}

int MasterHealth(int level, int stars) {
    int health = 2 * (level <= 10 ? 25 * level : 70 * level);
    for (int i = 0; i < std::min(stars, 2); ++i) health = health * 3 / 2;
    return health;
}

int MasterAttack(int level, int stars) {
    int attack = 2 * level;
    for (int i = 2; i < std::min(stars, 4); ++i) attack = attack * 3 / 2;
    return attack;
}

Fight::Fight(const FoeSeen& foe, int strength, int strikeWill)
    : foe_(foe),
      health_(foe.master ? MasterHealth(foe.level, foe.stars) : MasterHealth(foe.level, 0) / 2),
      maxHealth_(health_),
      blow_(std::max(1, strength * 4 / 500)),
      strikeWill_(strikeWill) {}

void Fight::Struck(int blows) {
    health_ -= blows * blow_;
    if (health_ > 0 && foe_.gift == FoeSeen::Gift::regenerating)
        health_ = std::min(maxHealth_, health_ + maxHealth_ / 20);
}

int Fight::TurnsLeft(int will) const {
    int health = health_;
    for (int turn = 1; turn < 99; ++turn) {
        const bool twice = will >= strikeWill_;
        if (twice) will -= strikeWill_;
        health -= (twice ? 2 : 1) * blow_;
        if (health <= 0) return turn;
        if (foe_.gift == FoeSeen::Gift::regenerating) health = std::min(maxHealth_, health + maxHealth_ / 20);
    }
    return 99;
}

bool Fight::Winnable(int hp, int maxHp, int will) const {
    // Its blow each turn: a quick one strikes twice, a blazing one burns the player for three times as much again
    // at the end of each of the player's turns. The last turn's blow does not come.
    const int attack = foe_.master ? MasterAttack(foe_.level, foe_.stars) : 2 * foe_.level;
    const int perTurn = foe_.gift == FoeSeen::Gift::quick     ? 2 * attack
                        : foe_.gift == FoeSeen::Gift::blazing ? 4 * attack
                                                              : attack;
    return (TurnsLeft(will) - 1) * perTurn < hp - maxHp / 10;
}

std::string Tally::Told() const {
    std::string told = std::to_string(Turns()) + (Turns() == 1 ? " turn" : " turns");
    const char* sep = ": ";
    const auto add = [&told, &sep](int n, const char* one, const char* many) {
        if (n == 0) return;
        told += sep + std::to_string(n) + " " + (n == 1 ? one : many);
        sep = ", ";
    };
    add(attacks, "attack", "attacks");
    add(doubles, "double strike", "double strikes");
    add(heals, "heal", "heals");
    add(potions, "potion", "potions");
    add(guards, "guard", "guards");
    add(escapes, "escape tried", "escapes tried");
    return told;
}

std::optional<WeaponRow> ReadWeaponRow(const std::string& text) {
    const auto stats = text.find("<color=white>");
    const auto atk = text.find("ATK ", stats == std::string::npos ? 0 : stats);
    if (stats == std::string::npos || atk == std::string::npos) return std::nullopt;
    WeaponRow row;
    row.name = text.substr(0, std::min(stats, text.find("<br>")));
    const int attack = std::atoi(text.c_str() + atk + 4);
    int best = 0;
    int bestOnSlime = 0;
    for (auto at = text.find('>', atk); at != std::string::npos; at = text.find('>', at + 1)) {
        if (!std::isdigit(static_cast<unsigned char>(text[at + 1]))) continue;
        const int value = std::atoi(text.c_str() + at + 1);
        best = std::max(best, value);
        // Each value follows its attribute's sprite, "<sprite name=slash>".
        const auto sprite = text.rfind("name=", at);
        const std::string attribute =
            sprite == std::string::npos || sprite < atk ? "" : text.substr(sprite + 5, at - sprite - 5);
        if (!attribute.empty()) row.attributes.emplace_back(attribute, value);
        const bool blade = attribute == "slash" || attribute == "thrust";
        bestOnSlime = std::max(bestOnSlime, blade ? value * 3 / 10 : value);
    }
    row.attack = attack;
    row.strength = attack * best;
    row.againstSlime = attack * bestOnSlime;
    return row;
}

}  // namespace Bot
