/*
 * Checks the gem rules that need no equipped gear: how many sockets an item gets, which gems fill
 * them, and how sockets are described, dismantled, combined and read into models. Random results
 * are pinned by searching for a seed whose first draws fall in the wanted ranges and seeding the
 * generator with it just before the call. That works only while the tested function makes the same
 * draws in the same order, so a draw added in front breaks these cases. Sockets are stored as
 * numbered string keys, and several tests fix what happens when a number is missing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "items/gems/GemModelDeserializeService.h"
#include "items/gems/GemSeeds.h"
#include "platform/core/Clock.h"

using Quarn::Item::Gems::Gem;
using Json = nlohmann::ordered_json;
using E = Gem::EffectType;

namespace {

TEST(GemSockets, CountOfANewWeaponByRarityAndDraw) {
    struct Case {
        int rarity;
        int low, high;  // the draws that give the count
        int sockets;
    };
    // The count does not simply rise with the draw: at rarity 3 a draw of 10 gives one socket, but
    // 20 gives none. At rarity 5 the same two draws give one and two.
    const Case cases[] = {
        {1, 0, 90, 0},  {1, 91, 99, 1}, {2, 91, 99, 1}, {3, 0, 4, 0},     {3, 5, 14, 1},   {3, 15, 34, 0},
        {3, 35, 99, 0}, {4, 0, 4, 0},   {4, 5, 14, 1},  {4, 15, 34, 2},   {4, 35, 99, 2},  {5, 0, 4, 0},
        {5, 5, 14, 1},  {5, 15, 34, 2}, {5, 35, 99, 3}, {100, 35, 99, 3}, {100, 5, 14, 1},
    };
    // Tests both ends of each range, where an off-by-one in a threshold would show.
    for (const Case& c : cases)
        for (int r : {c.low, c.high}) {
            SeedForPercents({Between(r, r)});
            EXPECT_EQ(Gem::ChooseSocketNum(c.rarity), c.sockets) << "rarity " << c.rarity << ", draw " << r;
        }
}

TEST(GemSockets, RepeatedEffectsBecomeEmptyAndGemsTakeTheLowestSockets) {
    struct Case {
        std::vector<std::pair<int, int>> draws;
        Json expected;
    };
    // `Json` is the ordered kind, whose comparison also depends on key order. The expected keys
    // must therefore be written in the order in which the sockets are filled, from the highest
    // number down.
    const Case cases[] = {
        // damage_up, empty, damage_up: the repeat is emptied.
        {{{85, 89}, {0, 64}, {85, 89}}, {{"socket2", "empty"}, {"socket1", "empty"}, {"socket0", "damage_up"}}},
        // death, empty, drain_hp: empties first from the top, then the gems in drawing order.
        {{{65, 69}, {0, 64}, {95, 99}}, {{"socket2", "empty"}, {"socket1", "death"}, {"socket0", "drain_hp"}}},
        {{{70, 74}, {80, 84}}, {{"socket1", "anti_heal"}, {"socket0", "critical_damage_up"}}},
    };
    for (const Case& c : cases) {
        // Each seed gets a new generator and is dropped at the first draw outside its range. Both
        // bounds are inclusive.
        const int seed = FindSeed([&](Engine::Random& r) {
            for (auto [low, high] : c.draws) {
                int d = r.Range(0, 100);
                if (d < low || d > high) return false;
            }
            return true;
        });
        Engine::Random::Global().InitState(seed);
        auto sockets = Gem::GenSocketAndGem(static_cast<int>(c.draws.size()), G::ItemType::weapon);
        ASSERT_TRUE(sockets);
        EXPECT_EQ(*sockets, c.expected) << sockets->dump();
    }
}

TEST(GemSockets, RingSocketsAreNeverDrawnEmptyAndOtherItemsAlwaysAre) {
    // The first draw fills `socket1` and the second `socket0`: 0 to 9 gives anti_faint, 80 to 99
    // snowmountain_protection.
    SeedForPercents({Between(0, 9), Between(80, 99)});
    EXPECT_EQ(*Gem::GenSocketAndGem(2, G::ItemType::ring),
              (Json{{"socket1", "anti_faint"}, {"socket0", "snowmountain_protection"}}));
    SeedForPercents({Between(60, 79)});
    EXPECT_EQ(*Gem::GenSocketAndGem(1, G::ItemType::ring), (Json{{"socket0", "silent_move"}}));
    // Needs no seeding, since a seed item's sockets come out empty whatever is drawn.
    EXPECT_EQ(*Gem::GenSocketAndGem(2, G::ItemType::seed), (Json{{"socket1", "empty"}, {"socket0", "empty"}}));
    // With no sockets there is no object at all, so a caller must check the result before
    // dereferencing it.
    EXPECT_FALSE(Gem::GenSocketAndGem(0, G::ItemType::weapon));
}

TEST(GemSockets, KillerGemStoresItsTarget) {
    // empty, then the killer; the killer's target is drawn after the sockets.
    SeedForPercents({Between(0, 64), Between(75, 79)});
    auto sockets = *Gem::GenSocketAndGem(2, G::ItemType::weapon);
    EXPECT_EQ(sockets["socket1"], "empty");
    EXPECT_EQ(sockets["socket0"], "specific_killer");
    // The search fixes only the two socket draws, not the target. The test can therefore require
    // only a known enemy type outside the two excepted ones.
    auto target = Engine::ParseEnum<G::EnemyType>(sockets["socket0_target"].get<std::string>());
    ASSERT_TRUE(target);
    EXPECT_NE(*target, G::EnemyType::none);
    EXPECT_NE(*target, G::EnemyType::ancient_dragon);
}

TEST(GemKiller, TargetSkipsExceptedTypesAndFallsBackToSlime) {
    const auto drawsType = [](std::initializer_list<G::EnemyType> types) {
        // Copying an `initializer_list` does not copy its values. The returned lambda may be used
        // only within the full expression that contains the braced list, as both calls below do.
        return [types](Engine::Random& r) {
            for (G::EnemyType t : types)
                if (r.Range(0, 17) != static_cast<int>(t)) return false;
            return true;
        };
    };
    using T = G::EnemyType;
    // The first two draws hit excepted types and are skipped, so the third one is the result.
    Engine::Random::Global().InitState(FindSeed(drawsType({T::none, T::ancient_dragon, T::ancient_blue_dragon})));
    EXPECT_EQ(GemKiller::ChooseEnemyType(), T::ancient_blue_dragon);
    // Five refused draws end in slime. Five exact draws out of 17 values occur about once in 1.4
    // million seeds, which is already close to the 2,000,000 that `FindSeed` tries, so a longer
    // list would probably find none.
    Engine::Random::Global().InitState(
        FindSeed(drawsType({T::none, T::ancient_dragon, T::none, T::none, T::ancient_dragon})));
    EXPECT_EQ(GemKiller::ChooseEnemyType(), T::slime);
}

TEST(GemEffectNumbers, KillerAndDrainTruncate) {
    GemKiller killer;
    killer.Init(G::EnemyType::slime);
    EXPECT_EQ(killer.Value(99, G::EnemyType::slime), 138);
    EXPECT_EQ(killer.Value(99, G::EnemyType::plant), 99);
    EXPECT_TRUE(killer.IsValid(G::EnemyType::slime));
    GemHPDrain drain;
    // A tenth of the damage with the fraction dropped: 25 heals 2, 99 heals 9, and anything below
    // 10 heals nothing.
    for (auto [damage, healed] : {std::pair{9, 0}, {10, 1}, {25, 2}, {99, 9}, {0, 0}})
        EXPECT_EQ(drain.Value(damage), healed) << damage;
}

TEST(GemDescription, ListsEverySocketUpToTheFirstGap) {
    // `socket2` is missing, so the listing ends after `socket1` and the gem in `socket3` is not
    // mentioned. Labels count from 1, so `socket0` is shown as socket 1.
    const Json gems = {
        {"socket0", "specific_killer"}, {"socket0_target", "slime"}, {"socket1", "empty"}, {"socket3", "death"}};
    // Mode 1 gives one line per socket. Mode 2 adds the description and, for the killer gem, its
    // target. Any other mode, such as 3, throws.
    EXPECT_EQ(Gem::GetItemGemsDesc(gems, 1), "\nGem/socket 1: Gem/specific_killer\nGem/socket 2: Gem/empty");
    EXPECT_EQ(Gem::GetItemGemsDesc(gems, 2),
              "\nGem/socket 1\nGem/specific_killer\nGemDesc/specific_killer\nGem/target: NPC/slime\n"
              "\nGem/socket 2\nGem/empty\nGemDesc/empty\n\n");
    EXPECT_EQ(Gem::GetItemGemsDesc(Json::object(), 1), "Gem/no_socket\n");
    EXPECT_THROW(Gem::GetItemGemsDesc(gems, 3), std::invalid_argument);
}

TEST(GemDismantling, GemsComeBackAtTenPercentElseIronFragment) {
    // Dismantling seeds from the frame count plus the Unix time; on the virtual clock at frame 0 that is the time.
    Engine::Clock::Reset();
    Engine::Clock::SetVirtual(true);
    const Json item = {{"socket0", "damage_up"}, {"socket1", "empty"}, {"socket2", "death"}};
    struct Case {
        std::vector<std::pair<int, int>> draws;
        std::vector<std::string> names;
    };
    // Each socket uses one draw, and a draw below 10 returns the gem. The empty socket also uses
    // its draw but returns nothing, even on 0 to 9. The iron fragment appears only when no gem
    // came back: in the last case 10 just misses and the empty socket's hit does not count.
    const Case cases[] = {
        {{{0, 9}, {0, 9}, {10, 99}}, {"gem_damage_up"}},
        {{{9, 9}, {50, 99}, {0, 0}}, {"gem_damage_up", "gem_death"}},
        {{{10, 10}, {0, 9}, {10, 99}}, {"iron_fragment"}},
    };
    for (const Case& c : cases) {
        const int seed = FindSeed([&](Engine::Random& r) {
            for (auto [low, high] : c.draws) {
                int d = r.Range(0, 100);
                if (d < low || d > high) return false;
            }
            return true;
        });
        // Sets the time and not the shared generator, because dismantling seeds its own draws from
        // the clock.
        Engine::Clock::SetUnixTime(seed);
        EXPECT_EQ(Gem::BreakDownGemItem(item), c.names) << "seed " << seed;
    }
    EXPECT_EQ(Gem::BreakDownGemItem(Json{{"name", "x"}}), std::vector<std::string>{"iron_fragment"});
    // Takes the clock off virtual time, so that later tests do not inherit the last seed as their
    // time.
    Engine::Clock::Reset();
}

TEST(GemCombining, FillsTheFirstEmptySocketEvenPastAGap) {
    // Unlike the listing, combining does not stop at the missing `socket1`. It finds the empty
    // `socket2` and does not create the missing key.
    const Json item = {{"name", "ring"}, {"socket0", "scouter"}, {"socket2", "empty"}};
    Json combined = Gem::GenCombinedManastoneEquip(item, "gem_full_stomach");
    EXPECT_EQ(combined["socket2"], "full_stomach");
    EXPECT_EQ(combined["socket0"], "scouter");
    EXPECT_FALSE(combined.contains("socket1"));
    Json killer = Gem::GenCombinedManastoneEquip(Json{{"socket0", "empty"}}, "gem_specific_killer");
    EXPECT_TRUE(Engine::ParseEnum<G::EnemyType>(killer["socket0_target"].get<std::string>()));
    // The only empty socket was filled above, so there is no room for another gem and the call
    // throws.
    EXPECT_THROW(Gem::GenCombinedManastoneEquip(combined, "gem_death"), std::runtime_error);
    EXPECT_THROW(Gem::GetEffectTypeByManastone("gem_nothing"), std::exception);
}

TEST(GemModels, ReadAndWriteSocketsOfADictionary) {
    const Json item = {{"socket0", "specific_killer"},
                       {"socket0_target", "ice_lord"},
                       {"socket1", "empty"},
                       {"socket2", "drain_hp"},
                       {"socket4", "death"}};
    Quarn::Item::Gems::GemModelDeserializeService service;
    auto set = service.DeserializeAsSocketSet(item);
    // Reading stops at the missing `socket3`, so the gem in `socket4` is not part of the set.
    ASSERT_EQ(set.CountAllIncludeEmpty(), 3);
    EXPECT_EQ(set.CountWithoutEmpty(), 2);
    EXPECT_EQ(set.GetEffect(2), E::drain_hp);
    auto* killer = dynamic_cast<const Quarn::Item::Gems::SpecificEnemyGemModel*>(set.GetSocket(0).GemModel().get());
    ASSERT_NE(killer, nullptr);
    EXPECT_EQ(killer->TargetEnemyType(), G::EnemyType::ice_lord);
    EXPECT_THROW(set.GetSocket(3), std::out_of_range);
    // `socket1` exists but holds no gem, and taking one out of it is an error, not a silent no-op.
    EXPECT_THROW(set.RemoveGem(1), std::logic_error);

    // The clone shares its sockets: a gem taken out shows in both.
    auto clone = set.Clone();
    clone.RemoveGem(2);
    EXPECT_EQ(set.GetEffect(2), E::empty);
    Json written;
    // Each socket adds its own keys, and the killer gem also adds its target. The result matches
    // the source except for the gem taken out and the unread `socket4`.
    for (auto& socket : set.CopySockets()) socket->SerializeAsItemDict(written);
    EXPECT_EQ(written, (Json{{"socket0", "specific_killer"},
                             {"socket0_target", "ice_lord"},
                             {"socket1", "empty"},
                             {"socket2", "empty"}}));
}

TEST(GemModels, BadSocketsAreErrors) {
    Quarn::Item::Gems::GemModelDeserializeService service;
    EXPECT_THROW(service.DeserializeFromItemDict(Json{{"socket0", "sharpness"}}), std::exception);
    EXPECT_THROW(service.DeserializeFromItemDict(Json{{"socket0", "specific_killer"}}), std::exception);
    EXPECT_THROW(service.DeserializeFromItemDict(Json{{"socket0", "specific_killer"}, {"socket0_target", "orc"}}),
                 std::exception);
    EXPECT_THROW(service.DeserializeFromItemJson("[1, 2]"), std::invalid_argument);
    // A killer gem needs a target, so the simple model refuses it. It also refuses a value outside
    // the known effects.
    EXPECT_THROW(Quarn::Item::Gems::SimpleGemModel::Create(E::specific_killer), std::out_of_range);
    EXPECT_THROW(Quarn::Item::Gems::SimpleGemModel::Create(static_cast<E>(15)), std::out_of_range);
    EXPECT_NO_THROW(Gem::CheckEffectTypeList());
}

TEST(GemModels, EffectListsAndCostsOfAnItem) {
    Quarn::Item::Item::ItemInfo info;
    info.json = Json{{"socket0", "damage_up"}, {"socket1", "empty"}, {"socket2", "death"}}.dump();
    // Empty sockets stay in the list, so a position in it is also the socket number.
    EXPECT_EQ(Gem::GetCurrentEffectList(info), (std::vector<E>{E::damage_up, E::empty, E::death}));
    EXPECT_EQ(Gem::CountEmptySockets(info), 1);
    EXPECT_EQ(Gem::CalcResolveCost(info), 20);
}

}  // namespace
