/*
 * Checks gathering points from the bare draws up to the stored rows. The first three tests call
 * PickUpRules directly and compare what one seed gives with what another gives. The others use the
 * fixture below, which sets a point in the field and writes its row to the field's database.
 * Gathering then runs through the loot manager, the player's HP and the storage, and the number of
 * rows left tells whether a point was used up. Since a yield follows from its param alone, a test
 * can roll it beforehand and compare it with what arrives.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "app/sound/SpeakerPaths.h"
#include "field/FieldKindTest.h"
#include "field/FieldPlayer.h"
#include "field/gather/FieldPickUPPoint.h"
#include "field/gather/PickUpRules.h"
#include "items/ItemGen.h"
#include "items/artifacts/UsableArtifacts.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

namespace {

using namespace Quarn::Field;
using PickUpRules::Type;

// The seeds run through negative values and 0 as well, so a remainder that turns negative for a
// negative seed would fall below the minimum and show up here.
TEST(PickUpRules, AYieldStaysInItsRangeAndIsTheSameForTheSameSeed) {
    std::set<int> counts;
    for (std::int32_t seed = -300; seed < 300; ++seed) {
        const PickUpRules::Param param{seed, 2, 4, Type::mana_crystal};
        const auto yield = PickUpRules::RollYield(param);
        ASSERT_GE(yield.count, 2) << seed;
        ASSERT_LE(yield.count, 4) << seed;
        // Collected over the 600 seeds so that the check after the loop can tell a range of 2 to 4
        // from one that stops at 3.
        counts.insert(yield.count);
        const auto again = PickUpRules::RollYield(param);
        ASSERT_EQ(again.count, yield.count) << "every gathering of one row gives the same";
        ASSERT_EQ(again.item, yield.item);
    }
    EXPECT_EQ(counts, (std::set<int>{2, 3, 4})) << "both ends are included";
    // With equal ends the range holds one value, so seed 5 has nothing left to choose and the
    // count is 3.
    EXPECT_EQ(PickUpRules::RollYield({5, 3, 3, Type::tree}).count, 3);
}

TEST(PickUpRules, EachTypeGivesItsOwnMaterials) {
    // How often each material comes in 2000 seeds: the shares of the draw of 0 to 99.
    const std::map<Type, std::map<std::string, double>> shares{
        {Type::mana_crystal, {{"mana_crystal", 1.0}}},
        {Type::glass_crystal, {{"glass_crystal", 1.0}}},
        {Type::eternal_snow, {{"eternal_snow", 1.0}}},
        {Type::blaze_stone, {{"blaze_stone", 1.0}}},
        {Type::mushroom, {{"styptic_mushroom", 0.5}, {"strange_mushroom", 0.5}}},
        {Type::tree, {{"wood", 0.8}, {"big_log", 0.1}, {"silver_log", 0.1}}},
        {Type::snow_tree, {{"wood", 0.8}, {"big_log", 0.1}, {"silver_log", 0.09}, {"eternal_snow", 0.01}}},
    };
    constexpr int kSeeds = 2000;
    for (const auto& [type, expected] : shares) {
        std::map<std::string, int> got;
        // The minimum and maximum are both 1, so only the item varies. Spreading the seeds by 7919
        // keeps the result from resting on neighbouring seeds; the largest, 1999 * 7919 =
        // 15830081, still fits an int.
        for (int seed = 0; seed < kSeeds; ++seed) ++got[PickUpRules::RollYield({seed * 7919, 1, 1, type}).item];
        for (const auto& [item, n] : got)
            EXPECT_TRUE(expected.count(item)) << PickUpRules::NameOf(type) << ": " << item;
        // The tolerance grows with the share: 0.8 may come out between 0.69 and 0.91, 0.1 between
        // 0.06 and 0.14. A material that was not drawn at all is read as 0, because the lookup
        // adds the missing key.
        for (const auto& [item, share] : expected)
            EXPECT_NEAR(got[item] / double(kSeeds), share, 0.03 + share * 0.1)
                << PickUpRules::NameOf(type) << ": " << item;
    }
    // The number 9 matches none of the seven types in the table, and the roll must throw rather
    // than hand out some item.
    EXPECT_THROW(PickUpRules::RollYield({1, 1, 1, static_cast<Type>(9)}), std::logic_error);
}

TEST(PickUpRules, SpawnAndRespawnDrawTheirOwnSeeds) {
    // A rate of 1 always places the point, 0 never; the seed follows the field's seed and the point's place.
    const auto a = PickUpRules::RollSpawnSeed(77, 0, 1.0f);
    const auto b = PickUpRules::RollSpawnSeed(77, 1, 1.0f);
    // Both results may be empty, so this stops the test before the values are read below.
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    // Asking again for the same field seed and place must give the same seed, or a field would
    // change from one visit to the next.
    EXPECT_EQ(PickUpRules::RollSpawnSeed(77, 0, 1.0f), a);
    int placed = 0;
    for (int i = 0; i < 200; ++i) placed += PickUpRules::RollSpawnSeed(77, i, 0.0f) ? 1 : 0;
    EXPECT_EQ(placed, 0);
    // The respawn's chance is the rate times the manager's coefficient: a point of rate 1 comes back 1 day in 10.
    int back = 0;
    // Each step is one day of 86400 seconds, and the time takes the place of the field's seed. A
    // chance of 1.0 * 0.1 over 1000 days gives about 100 returns, and 70 to 130 are accepted. The
    // last day's time, 1886313600, still fits 32 bits.
    for (int day = 0; day < 1000; ++day)
        back += PickUpRules::RollReSpawnSeed(1'800'000'000 + day * 86400, 0, 1.0f, 0.1f) ? 1 : 0;
    EXPECT_NEAR(back, 100, 30);
}

// Adds points and a loot view to the base fixture, which supplies the field, the player, the loot,
// the speaker and the toasts the tests read.
class FieldPickUPPointTest : public FieldKindTest {
  protected:
    // Makes a point that yields 2 to 4 items and stores its row at once. Without the row, Rows()
    // could not show whether the point was used up, and the bell would have nothing to count.
    FieldPickUPPoint& Point(Type type, glm::vec3 at = glm::vec3(0.0f), int seed = 11) {
        auto& point = Make<FieldPickUPPoint>(FieldObject::Type::decoration, at, false);
        point.param = {seed, 2, 4, type};
        point.prefabPath = "Prefabs/Field/Test";
        point.Owner().GetComponent<FieldObject>()->Insert2DB(point.prefabPath);
        return point;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // An entry without a name comes out as an empty string, so the list keeps one element for
        // each item shown.
        for (const auto& info : presenter_.shown) names.push_back(info.itemInfo.value("name", ""));
        return names;
    }
    // Takes effect once a test passes its address to LootManager::SetPresenter. A test ends a view
    // by setting viewing to false itself.
    HoldingPresenter presenter_;
};

TEST_F(FieldPickUPPointTest, APointIsUsedUpOnlyOnceItsLootIsTaken) {
    auto& point = Point(Type::mushroom);
    // Rolled before gathering from the same param, so it tells what the point must give at the end
    // of the test.
    const auto yield = PickUpRules::RollYield(point.param);
    // The reach of 3 includes its end: exactly 3 is near enough, 3.01 is not.
    EXPECT_TRUE(point.IsReach({3, 0, 0}));
    EXPECT_FALSE(point.IsReach({3.01f, 0, 0}));
    EXPECT_THAT(point.GetInteractTypeList(),
                testing::ElementsAre(FieldObject::InteractType::move, FieldObject::InteractType::pickup_material));

    // Other loot on view: the gathering is refused and the point stays.
    LootManager::SetPresenter(&presenter_);
    const auto ration = ItemGen::GenItemDictByName("ration");
    // Two rations occupy the loot view, so what the point offers next has to be refused.
    ASSERT_TRUE(loot_->GetSpecificItems({ration, ration}, HowGot::chest, false));
    Run(1);
    // The call returns true even though the loot is refused, so the return value does not tell
    // whether the point was used up; the row count does.
    EXPECT_TRUE(point.PickupMaterial());
    Run(0.1);
    EXPECT_EQ(Rows().size(), 1u) << "refused loot leaves the point";
    // The gathering sound belongs to accepted loot. The test for an empty list comes first because
    // back() needs at least one element.
    EXPECT_TRUE(speaker_.sounds.empty() || speaker_.sounds.back() != SpeakerPaths::impactSE);

    // The rations' view has to be over before the second attempt, or that one would be refused
    // like the first. Afterwards the presenter is taken away, so the loot goes through without a
    // view to wait for.
    presenter_.viewing = false;
    Run(2);
    presenter_.shown.clear();
    presenter_.viewing = false;
    LootManager::SetPresenter(nullptr);
    point.PickupMaterial();
    Run(0.1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::impactSE);
    // The wait grows with the yield: 3 for each item, so 12 for a yield of 4.
    Run(3.0 * yield.count);
    EXPECT_EQ(Storage::CountItemByName(yield.item, Storage::DefaultStoragePlace, FieldStorage()), yield.count)
        << "gathered in a dungeon that is not the player's own, it waits among the carried items";
}

TEST_F(FieldPickUPPointTest, EachTypeSoundsAsItIsGathered) {
    // The first pair settles the element type, which lets the others be written as plain braces;
    // it has to stay spelled out.
    for (auto [type, sound] : {std::pair{Type::mana_crystal, SpeakerPaths::pickStoneSE},
                               {Type::glass_crystal, SpeakerPaths::pickStoneSE},
                               {Type::blaze_stone, SpeakerPaths::pickStoneSE},
                               {Type::mushroom, SpeakerPaths::impactSE},
                               {Type::eternal_snow, SpeakerPaths::impactSE},
                               {Type::snow_tree, SpeakerPaths::cutTreeSE},
                               {Type::tree, SpeakerPaths::cutTreeSE}}) {
        // The matcher expects exactly one sound, so the one from the previous type must not
        // linger.
        speaker_.sounds.clear();
        FieldPickUPPoint::PlaySEByPickType(type);
        EXPECT_THAT(speaker_.sounds, testing::ElementsAre(sound)) << PickUpRules::NameOf(type);
    }
}

TEST_F(FieldPickUPPointTest, ABlazeStoneThatKnocksThePlayerOutIsKeptAmongTheCarriedItems) {
    // An empty scene is enough, since the test looks only at which scene load is pending.
    Engine::World::Get().RegisterScene("House", [](Engine::Scene&) {});
    Engine::Templates::Register(FieldManager::DungeonLostDropPrefabResPath,
                                [](Engine::Object& o) { o.AddComponent<FieldObject>(); });
    Engine::Object::Create("FieldPlayer").AddComponent<FieldPlayer>();
    LootManager::SetPresenter(&presenter_);

    // Enough HP to bear the burn: the stones go through the loot as usual.
    player_->SetHP(player_->MaxHP());
    auto& first = Point(Type::blaze_stone, {0, 0, 0}, 5);
    first.PickupMaterial();
    // Read without running a frame in between: the burn is dealt inside PickupMaterial itself.
    EXPECT_LT(player_->HP(), player_->MaxHP()) << "the stone burns";
    EXPECT_EQ(Engine::World::Get().PendingSceneLoad(), "");
    Run(1.0);
    EXPECT_THAT(Shown(), testing::Contains("blaze_stone"));

    // Too little HP: the player is thrown out, and the stones wait in the dungeon instead of vanishing with it.
    presenter_.viewing = false;
    // Lets the first stones settle before the carried ones are counted, so that they do not slip
    // into the second gathering's difference.
    Run(6);
    player_->SetHP(1);
    auto& second = Point(Type::blaze_stone, {2, 0, 0}, 9);
    const int count = PickUpRules::RollYield(second.param).count;
    const int before = Storage::CountItemByName("blaze_stone", Storage::DefaultStoragePlace, FieldStorage());
    second.PickupMaterial();
    // Again no frame runs in between. The scene load is requested and the stones are stored within
    // the one call, so they are kept before the dungeon is left.
    EXPECT_EQ(Engine::World::Get().PendingSceneLoad(), "House");
    EXPECT_EQ(Storage::CountItemByName("blaze_stone", Storage::DefaultStoragePlace, FieldStorage()), before + count);
}

TEST_F(FieldPickUPPointTest, AGatheredPointComesBackOnlyWhereNothingStands) {
    // A fixed time makes the respawn draw repeatable, and the last check expects this very value
    // as the time of the last spawn.
    Engine::Clock::SetUnixTime(1'800'000'000);
    FieldDB::CreateTable();
    // Placeholders as the scene set them down, sure to come back (10 x the manager's 0.1).
    auto placeholder = [](glm::vec3 at, Type type) -> FieldPickUPPoint& {
        Engine::Object& o = Engine::Object::Create("spot_gather");
        o.SetPosition(at);
        o.AddComponent<FieldObject>().Init(-1, FieldObject::Type::decoration, "");
        auto& point = o.AddComponent<FieldPickUPPoint>();
        point.spawnRate = 10.0f;
        point.prefabPath = "Prefabs/Field/PickUpPoint/Test";
        // Only the type is given; the seed and the amounts stay at their defaults.
        point.param.type = type;
        return point;
    };
    auto& standing = placeholder({1, 0, 1}, Type::tree);
    placeholder({5, 0, 5}, Type::mushroom);
    // The tree's point was never gathered: its row still stands exactly where the placeholder is.
    standing.Owner().GetComponent<FieldObject>()->Insert2DB(standing.prefabPath);
    ASSERT_EQ(Rows().size(), 1u);

    // Both placeholders are sure to win their draw, so the row already standing at (1, 0, 1) is
    // what holds the tree back. The mushroom's place at (5, 0, 5) has no row and gets one.
    field_->CallReSpawners();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << "only the gathered place gets a point again";
    EXPECT_EQ(rows[1].pos, glm::vec3(5, 0, 5));
    // An ordered parse keeps the keys as they were written. The plain json type would sort them to
    // max, min, seed, type and hide a changed order.
    const auto json = nlohmann::ordered_json::parse(rows[1].json);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("seed", "min", "max", "type"));
    EXPECT_EQ(json["type"], 2) << "stored as its number";
    EXPECT_EQ(field_->FieldParam().lastSpawnTime, 1'800'000'000);
}

TEST_F(FieldPickUPPointTest, TheBellCountsTheFieldsPointsUpToItsLimit) {
    Point(Type::tree, {1, 0, 0});
    Point(Type::mushroom, {4, 0, 0});
    // One point a bell alone, two more for each bell owned; a count that was cut short says so.
    Quarn::Item::Artifacts::BellOfBotanizer().Use();
    EXPECT_EQ(toast_->texts.back(), "1↑");
    Storage::AddArtifact("bell_of_botanizer", "");
    // With one bell owned the limit is 1 + 2 * 1 = 3, which covers both points, so the count is
    // whole and carries no arrow. Without a bell the limit of 1 cut it short.
    Quarn::Item::Artifacts::BellOfBotanizer().Use();
    EXPECT_EQ(toast_->texts.back(), "2");
}

}  // namespace
