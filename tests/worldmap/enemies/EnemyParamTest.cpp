/*
 * Feeds seeds to the enemy generator and checks the JSON it returns and the values it keeps for
 * its getters. Generate takes the player's level, a seed, a type, and a level and rarity in which
 * -1 leaves the choice to the seed. Random results are checked by collecting them over many seeds
 * and comparing the set, so a value that never turns up fails the test just as an unexpected one
 * does. The static rules for HP and distance are checked with fixed numbers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "worldmap/enemies/EnemyParam.h"

namespace {

using ET = G::EnemyType;

TEST(EnemyParam, TheSameSeedGivesTheSameEnemy) {
    EnemyParam a, b;
    std::string first = a.Generate(7, 424242, ET::none, -1, -1);
    // Uses b for a different enemy first, so anything left over from an earlier call would show in
    // the comparison below.
    b.Generate(3, 1, ET::plant, -1, -1);
    EXPECT_EQ(b.Generate(7, 424242, ET::none, -1, -1), first);
    // ordered_json keeps the keys in the order of the text, which the check below relies on; plain
    // nlohmann::json would sort them by name.
    auto j = nlohmann::ordered_json::parse(first);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"rarity", "alive", "level", "attack", "maxhp", "type", "modelpath",
                                              "attribute", "name"}));
    EXPECT_EQ(j["alive"], "1");
    EXPECT_EQ(j["name"], j["type"]);
    // Numbers travel as strings, so both are converted before attack is compared with twice the
    // level.
    EXPECT_EQ(std::stoi(j["attack"].get<std::string>()), 2 * std::stoi(j["level"].get<std::string>()));
}

TEST(EnemyParam, LevelsAndRaritiesStayInTheirRanges) {
    EnemyParam param;
    std::set<int> lowLevels, rarities;
    for (int seed = 0; seed < 400; ++seed) {
        param.Generate(1, seed, ET::slime, -1, -1);
        lowLevels.insert(param.Level());
        rarities.insert(param.Rarity());
        param.Generate(20, seed, ET::slime, -1, -1);
        // The upper bounds lie nine above the player's level, 29 for 20 and 14 for 5, whereas a
        // player at level 1 meets at most level 2.
        EXPECT_TRUE(param.Level() >= 1 && param.Level() <= 29) << param.Level();
        param.Generate(5, seed, ET::slime, -1, -1);
        EXPECT_TRUE(param.Level() >= 1 && param.Level() <= 14) << param.Level();
    }
    // Player level 1: 1 - 2 to 1 + 1, and what falls to 0 or below is 1.
    EXPECT_EQ(lowLevels, (std::set<int>{1, 2}));
    EXPECT_EQ(rarities, (std::set<int>{1, 2, 5}));
    // An explicit level and rarity override the roll: the enemy has level 4 although the player
    // has 9, and rarity 100, which the rolls above do not produce.
    param.Generate(9, 5, ET::mouse_soldier, 4, 100);
    EXPECT_EQ(param.Level(), 4);
    EXPECT_EQ(param.Rarity(), 100);
}

TEST(EnemyParam, HitPointsAndRings) {
    // A common slime has 25 HP per level at level 10 and 70 at level 11, so HP leaps from 250 to
    // 770. The plant of rarity 100 gets 50 per level, the wolf soldier 15.
    for (auto [level, rarity, type, hp] : {std::tuple{10, 1, ET::slime, 250},
                                           {11, 1, ET::slime, 770},
                                           {3, 100, ET::plant, 150},
                                           {5, 1, ET::snow_wolf_soldier, 75}})
        EXPECT_EQ(EnemyParam::CalcMaxHP(level, rarity, type), hp) << level;
    // At rarity 1 the distance doubles between levels 4 and 5, from 25 to 50. Rarity 2 doubles it
    // again: 50 at level 4 and 100 at level 9.
    for (auto [level, rarity, ring] :
         {std::tuple{4, 1, 25.0f}, {5, 1, 50.0f}, {4, 2, 50.0f}, {9, 2, 100.0f}, {30, 0, 100.0f}})
        EXPECT_FLOAT_EQ(EnemyParam::ChooseDisturbDistance(level, rarity), ring) << level << " " << rarity;
}

TEST(EnemyParam, SlimesWearOneElementPairOrNone) {
    EnemyParam param;
    std::set<std::size_t> sizes;
    for (int seed = 0; seed < 200; ++seed) {
        param.Generate(3, seed, ET::slime, -1, -1);
        const auto& table = param.AttributeInfo();
        // Stops the test before the two fixed entries are read from a table that is too short.
        ASSERT_GE(table.size(), 2u);
        EXPECT_EQ(table[0], (std::pair<std::string, std::string>{"slash", "30"}));
        EXPECT_EQ(table[1], (std::pair<std::string, std::string>{"thrust", "30"}));
        sizes.insert(table.size());
        if (table.size() == 4) {
            EXPECT_EQ(table[2].second, "10");
        }
    }
    EXPECT_EQ(sizes, (std::set<std::size_t>{2, 4}));
}

TEST(EnemyParam, UniqueBosses) {
    EnemyParam param;
    struct Case {
        G::UniqBoss boss;
        int level, hp;
        const char* model;
    };
    // The bosses of levels 5 and 10 have 50 HP per level; from level 15 on it is 70 per level
    // times 4, for example 15 * 70 * 4 = 4200.
    for (const Case& c :
         {Case{G::UniqBoss::boss_tree_guard, 5, 250, "Prefabs/Enemy/TreeGuard"},
          Case{G::UniqBoss::boss_small_dragon, 10, 500, "Prefabs/Enemy/SmallDragon"},
          Case{G::UniqBoss::boss_giant_slime, 15, 15 * 70 * 4, "Prefabs/Enemy/GiantSlime"},
          Case{G::UniqBoss::boss_tri_fish, 15, 15 * 70 * 4, "Prefabs/Enemy/UniqBossTriFish"},
          Case{G::UniqBoss::boss_ancient_blue_dragon, 20, 20 * 70 * 4, "Prefabs/Enemy/AncientBlueDragon"}}) {
        auto j = nlohmann::ordered_json::parse(param.GenerateBoss(c.boss));
        EXPECT_EQ(j["rarity"], "0");
        EXPECT_EQ(j["level"], std::to_string(c.level));
        EXPECT_EQ(j["maxhp"], std::to_string(c.hp));
        EXPECT_EQ(j["modelpath"], c.model);
        EXPECT_EQ(j["name"], std::string(Engine::EnumName(c.boss)));
    }
    EXPECT_THROW(param.Generate(3, 1, ET::ancient_dragon, -1, -1), std::logic_error);
    // 99 is not one of the bosses; the cast gets it past the compiler, and the generator must
    // throw rather than return a half-filled enemy.
    EXPECT_THROW(param.GenerateBoss(static_cast<G::UniqBoss>(99)), std::logic_error);
}

}  // namespace
