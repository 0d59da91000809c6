/*
 * Checks how loot is drawn, queued, shown and stored. Draws are pinned in two ways: NextIntIs
 * forces a single result, and SeedWhere finds a seed whose draws meet a condition, which ties
 * those tests to the order in which the manager draws. Requests start a routine that works over
 * game time, so tests advance it with Run or PresentAll before they look at the result or ask
 * again. With presenter_ set, items are recorded in its list of shown items; without it they go on
 * to storage.
 */
#include <gmock/gmock.h>

#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/loot/LootTest.h"
#include "player/resistance/PlayerAttributeResistance.h"
#include "worldmap/MapChest.h"

namespace {

using ItemType = G::ItemType;
using testing::ElementsAre;
using testing::Pair;

class LootManagerTest : public LootTest {
  protected:
    // Returns copies, so a result stays valid after the presenter's list is cleared for the next
    // chest.
    std::vector<Json> Shown() const {
        std::vector<Json> items;
        for (const auto& info : presenter_.shown) items.push_back(info.itemInfo);
        return items;
    }
    // Shows everything queued, closing each view at once.
    void PresentAll() {
        // Bounded at 200 steps of a tenth of a second, so a routine that does not finish cannot
        // hang the test.
        for (int i = 0; i < 200 && (loot_->OnCheckItemDictList() || presenter_.viewing); ++i) {
            presenter_.viewing = false;
            Run(0.1);
        }
    }
    HoldingPresenter presenter_;
};

TEST_F(LootManagerTest, ItemTypeTablesByLootType) {
    // Lists the edges of each band, so a boundary moved by one fails. Food takes 0 to 9, for
    // example, and weapons 43 to 96, which is 54 draws out of 100.
    const std::pair<int, ItemType> chest[] = {
        {0, ItemType::food},          {9, ItemType::food},       {10, ItemType::crop_checker},
        {11, ItemType::crop_checker}, {12, ItemType::hp_potion}, {19, ItemType::hp_potion},
        {20, ItemType::money},        {39, ItemType::money},     {40, ItemType::lockpick},
        {42, ItemType::lockpick},     {43, ItemType::weapon},    {96, ItemType::weapon},
        {97, ItemType::ring},         {98, ItemType::ring},      {99, ItemType::rare_stone}};
    for (auto [d, type] : chest) {
        NextIntIs(d, 99);
        EXPECT_EQ(LootManager::ChoseItemType(LootManager::LootType::chest), type) << "chest " << d;
    }
    // Enemies have bands of their own: a conquest item needs a draw of exactly 0, and materials
    // take 15 to 44.
    const std::pair<int, ItemType> enemy[] = {
        {0, ItemType::conquest},    {1, ItemType::hp_potion}, {14, ItemType::hp_potion}, {15, ItemType::material},
        {44, ItemType::material},   {45, ItemType::lockpick}, {69, ItemType::lockpick},  {70, ItemType::fertilizer},
        {74, ItemType::fertilizer}, {75, ItemType::seed},     {94, ItemType::seed},      {95, ItemType::weapon},
        {98, ItemType::weapon},     {99, ItemType::ring}};
    for (auto [d, type] : enemy) {
        NextIntIs(d, 99);
        EXPECT_EQ(LootManager::ChoseItemType(LootManager::LootType::enemy), type) << "enemy " << d;
    }
    // Quest loot has no table of item types and is rejected instead of falling back to another
    // one.
    EXPECT_THROW(LootManager::ChoseItemType(LootManager::LootType::quest), std::invalid_argument);
}

TEST_F(LootManagerTest, ItemRarityBySourceRarity) {
    struct Case {
        int source, d, rarity;
    };
    // Pairs of draws around a limit pin it down. From source rarity 3, a draw of 490 keeps 3 and
    // 491 drops to 1, while 950 gives 4 and 951 gives 5. Source 4 changes after 500 and 850, and
    // source 5 after 500 alone. Zero and negative sources are accepted.
    for (auto c : {Case{3, 0, 3}, Case{3, 490, 3}, Case{3, 491, 1}, Case{0, 600, 1}, Case{-2, 601, 2}, Case{1, 700, 2},
                   Case{3, 701, 4}, Case{3, 950, 4}, Case{3, 951, 5}, Case{4, 500, 3}, Case{4, 501, 4}, Case{4, 850, 4},
                   Case{4, 851, 5}, Case{5, 500, 4}, Case{5, 501, 5}, Case{5, 999, 5}}) {
        NextIntIs(c.d, 999);
        EXPECT_EQ(LootManager::RandomChoseItemRarityByRarity(c.source), c.rarity) << c.source << " " << c.d;
    }
    // The state is kept to show that rarity 100 leaves the generator untouched, so later draws
    // from the same seed do not shift.
    const auto before = Engine::Random::Global().GetState();
    EXPECT_EQ(LootManager::RandomChoseItemRarityByRarity(100), 100);
    EXPECT_EQ(Engine::Random::Global().GetState(), before) << "rarity 100 draws nothing";
    EXPECT_THROW(LootManager::RandomChoseItemRarityByRarity(6), std::invalid_argument);
}

TEST_F(LootManagerTest, TheSameChestGivesTheSameItemsAndCountsFollowTheRarity) {
    LootManager::SetPresenter(&presenter_);
    auto& chest = Engine::Object::Create("Chest").AddComponent<MapChest>();
    // Reuses one chest object with a new seed and rarity; having been opened before does not stop
    // it from giving loot again.
    auto open = [&](std::int32_t seed, int rarity) {
        presenter_.shown.clear();
        chest.seed = seed;
        chest.rarity = rarity;
        loot_->OpenChest(chest, 0, 0);
        PresentAll();
        return Shown();
    };
    // Both runs start from the same seed, so the lists must match in content and order. This holds
    // whichever argument is evaluated first.
    EXPECT_EQ(open(1234, 3), open(1234, 3));
    EXPECT_TRUE(chest.Opened());
    // The minimums start above and the maximums below any count expected here, so the first chest
    // sets them.
    int minMap = 99, maxMap = 0, minField = 99, maxField = 0;
    for (std::int32_t seed = 1; seed <= 60; ++seed) {
        const auto items = open(seed, 100);
        // A lone artifact would pull the minimum down to 1. It is told from a weapon of rarity 100
        // by the missing attack value. The seed is skipped for the field chest as well.
        if (items.size() == 1 && items[0]["rarity"] == "100" && !items[0].contains("attack")) continue;  // artifact
        minMap = std::min<int>(minMap, items.size());
        maxMap = std::max<int>(maxMap, items.size());
        presenter_.shown.clear();
        loot_->OpenFieldChest(seed, 100, 0, 0, 10);
        PresentAll();
        const auto field = Shown();
        minField = std::min<int>(minField, field.size());
        maxField = std::max<int>(maxField, field.size());
    }
    EXPECT_EQ(minMap, 2);
    EXPECT_EQ(maxMap, 4);
    // At rarity 100 the field chest gives one item more than the map chest at both ends of the
    // range.
    EXPECT_EQ(minField, 3);
    EXPECT_EQ(maxField, 5);
    // The quantity bonus adds to the count.
    const auto base = open(77, 3).size();
    presenter_.shown.clear();
    chest.seed = 77;
    // The second argument is the quantity bonus. With the same seed and rarity as the base run, 2
    // here means exactly two more items.
    loot_->OpenChest(chest, 2, 0);
    PresentAll();
    EXPECT_EQ(Shown().size(), base + 2);
}

TEST_F(LootManagerTest, AChestArtifactIsQueuedEvenWhileAnItemIsOnView) {
    // After the chest's seed and three dry draws, the fourth value decides the artifact.
    const std::int32_t seed = SeedWhere([](Engine::Random& r) { return r.Value() <= 0.01f; }, 3);
    // The seed above was found by skipping three draws and testing the fourth, so another draw
    // added earlier in the opening would make it miss.
    LootManager::SetPresenter(&presenter_);
    presenter_.viewing = true;  // something else is still on view: GetSpecificItem would refuse
    auto& chest = Engine::Object::Create("Chest").AddComponent<MapChest>();
    chest.seed = seed;
    chest.rarity = 5;
    loot_->OpenChest(chest, 0, 0);
    // The artifact waits in the queue although the view is still open.
    EXPECT_EQ(loot_->QueuedCount(), 1);
    EXPECT_FALSE(chest.Opened()) << "an artifact comes without the opening effect";
    EXPECT_EQ(speaker_.chestOpened, 0);
    PresentAll();
    ASSERT_EQ(presenter_.shown.size(), 1u);
    EXPECT_EQ(presenter_.shown[0].itemInfo["rarity"], "100");
    EXPECT_EQ(presenter_.shown[0].howGot, HowGot::chest);
    // The same draw in a rarity-4 chest gives no artifact.
    presenter_.shown.clear();
    // The seed stays the same, so the rarity alone accounts for the different outcome.
    chest.rarity = 4;
    loot_->OpenChest(chest, 0, 0);
    PresentAll();
    EXPECT_GE(presenter_.shown.size(), 2u);
}

TEST_F(LootManagerTest, MapChestMoneyIsLevelTimesRarityAndRingsNeedLevelThree) {
    // Chest draws: the item type, then the rarity.
    const std::int32_t money = SeedWhere([](Engine::Random& r) {
        // The predicate has to draw in the same order and ranges as the item generation, or the
        // seed found would mean something else there.
        const int d = r.Range(0, 100);
        const int rarity = r.Range(0, 1000);
        // 20 to 39 is the chest's money band, and a rarity draw up to 490 keeps the source rarity
        // of 3.
        return d >= 20 && d <= 39 && rarity <= 490;
    });
    // Starts the global generator from the found seed, so that generation meets the draws the
    // predicate accepted.
    Engine::Random::Global().InitState(money);
    Json item = loot_->GetItem(false, 3, LootManager::LootType::chest, 10, G::EnemyType::none);
    EXPECT_EQ(item["type"], "money");
    // Level 10 times rarity 3 is 30, held as text.
    EXPECT_EQ(item["amount"], "30");

    const std::int32_t ring = SeedWhere([](Engine::Random& r) {
        const int d = r.Range(0, 100);
        return d == 97 || d == 98;
    });
    Engine::Random::Global().InitState(ring);
    EXPECT_EQ(loot_->GetItem(false, 3, LootManager::LootType::chest, 2, G::EnemyType::none)["type"], "weapon");
    // Seeded again because the call before used up draws. The same ring draw gives a weapon at
    // level 2 and a ring at level 3.
    Engine::Random::Global().InitState(ring);
    EXPECT_EQ(loot_->GetItem(false, 3, LootManager::LootType::chest, 3, G::EnemyType::none)["type"], "ring");
}

TEST_F(LootManagerTest, DropsAreCappedAtThePlayersLevelAndGatheringCountsByKind) {
    LootManager::SetPresenter(&presenter_);
    // Five dry value draws after the seed, then the enemy's type draw: a weapon.
    const std::int32_t seed = SeedWhere(
        [](Engine::Random& r) {
            // 95 to 98 is the weapon band of the enemy table; a weapon has a level, which the
            // check on the cap needs.
            const int d = r.Range(0, 100);
            return d >= 95 && d <= 98;
        },
        5);
    // The drop is asked for at level 50 and comes out at level 10.
    ASSERT_TRUE(loot_->GetDropItem(1, seed, G::EnemyType::slime, 50));
    // The first drop has not been worked off yet, so a second request is turned down rather than
    // queued.
    EXPECT_FALSE(loot_->GetDropItem(1, seed, G::EnemyType::slime, 50)) << "refused while presenting";
    PresentAll();
    ASSERT_EQ(presenter_.shown.size(), 1u);
    EXPECT_EQ(presenter_.shown[0].itemInfo["level"], "10");
    EXPECT_EQ(presenter_.shown[0].howGot, HowGot::drop);

    presenter_.shown.clear();
    ASSERT_TRUE(loot_->GetMapMaterial(1, 0, MapMaterialKinds::Type::crystal_l));
    PresentAll();
    // Comes after PresentAll, since the routine has to be free again for this request to succeed.
    ASSERT_TRUE(loot_->GetMapMaterial(1, 0, MapMaterialKinds::Type::pine_tree));
    PresentAll();
    // The second crystal of the same name is quick-got: it never reaches the window.
    EXPECT_EQ(presenter_.shown.size(), 2u);
    EXPECT_EQ(presenter_.shown[0].itemInfo["name"], "mana_crystal");
    // The stored crystal is the quick-got one; the one that was shown went to the presenter and is
    // not counted here.
    EXPECT_THAT(Place("inventory"), testing::Contains(Pair("mana_crystal", 1)));
}

TEST_F(LootManagerTest, RewardsAreRefusedWithoutRoomAndDrawFromTheirTable) {
    // Inserted directly to fill the inventory: 99 held plus 2 rewards would make 101.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(),
                       "insert into storage (name, num, json, place) values ('hp_potion', 99, '', 'inventory')");
    const auto before = Engine::Random::Global().GetState();
    EXPECT_FALSE(loot_->GetRewardItem("random", 2));
    // The room is checked before anything is drawn, so a refused reward does not disturb later
    // random results.
    EXPECT_EQ(Engine::Random::Global().GetState(), before);
    EXPECT_EQ(loot_->QueuedCount(), 0);
    EXPECT_THAT(toast_->texts, ElementsAre(Utility::Translate("etc/no_inventory_space", true)));
    EXPECT_THAT(speaker_.sounds, ElementsAre(SpeakerPaths::ngSE1));
    // Makes room again, as the rewards below would otherwise be refused as well.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "delete from storage");

    LootManager::SetPresenter(&presenter_);
    // The edges of the bands over 20 draws. The amnesia potion has five of them, 0 to 4, while the
    // drain gem has 16 alone.
    const std::pair<int, const char*> table[] = {
        {0, "amnesia_potion"},          {4, "amnesia_potion"},          {5, "hp_potion_lv2"},
        {7, "hp_potion_lv2"},           {8, "paddler_elixir"},          {9, "paddler_elixir"},
        {10, "gem_critical_damage_up"}, {11, "gem_critical_damage_up"}, {12, "gem_critical_rate_up"},
        {13, "gem_critical_rate_up"},   {14, "gem_damage_up"},          {15, "gem_damage_up"},
        {16, "gem_drain_hp"},           {17, "gem_specific_killer"},    {19, "gem_specific_killer"}};
    for (auto [d, name] : table) {
        presenter_.shown.clear();
        NextIntIs(d, 19);
        ASSERT_TRUE(loot_->GetRewardItem("random", 1));
        // Works off the reward before the next pass, which would otherwise be refused as busy.
        PresentAll();
        ASSERT_EQ(presenter_.shown.size(), 1u);
        EXPECT_EQ(presenter_.shown[0].itemInfo["name"], name) << d;
        EXPECT_EQ(presenter_.shown[0].howGot, HowGot::quest_reward);
    }
}

TEST_F(LootManagerTest, GivenItemsCheckRoomAndTheBusyRoutine) {
    // 98 held plus three lockpicks makes 101, which is too many.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(),
                       "insert into storage (name, num, json, place) values ('hp_potion', 98, '', 'inventory')");
    const std::vector<Json> three(3, ItemGen::GenItemDictByName("lockpick"));
    EXPECT_FALSE(loot_->GetSpecificItems(three, HowGot::buy, true));
    EXPECT_THAT(toast_->texts, ElementsAre(Utility::Translate("etc/need_more_inventory_space", true) + "(3)"));
    // The last argument switches the room check off, so the same three items are now accepted.
    EXPECT_TRUE(loot_->GetSpecificItems(three, HowGot::buy, false));
    EXPECT_FALSE(loot_->GetSpecificItem(three[0], HowGot::buy)) << "refused while loot is being got";
    EXPECT_FALSE(loot_->GetItemByName("ration"));
    EXPECT_FALSE(loot_->GetMoney(5));
    // Gives the routine time to store all three lockpicks.
    Run(3);
    EXPECT_FALSE(loot_->OnCheckItemDictList());
    // The inventory now holds 98 + 3 = 101 items: storing does not repeat the check that was
    // switched off.
    EXPECT_THAT(Place("inventory"), ElementsAre(Pair("hp_potion", 98), Pair("lockpick", 3)));
    // An unknown name throws, even when it follows a valid one.
    EXPECT_THROW(loot_->GetItemsByName(std::vector<std::string>{"ration", "no_such_item"}), std::invalid_argument);
}

TEST_F(LootManagerTest, ThePresentationWaitsForTheViewAndShowsTheNextHalfASecondLater) {
    LootManager::SetPresenter(&presenter_);
    ASSERT_TRUE(loot_->GetItemsByName("ration", 2));
    // At half a second nothing is shown yet, and a tenth later the first ration is. The same delay
    // applies again after a view is closed.
    Run(0.5);
    EXPECT_TRUE(presenter_.shown.empty());
    Run(0.1);
    EXPECT_EQ(presenter_.shown.size(), 1u);
    EXPECT_TRUE(LootManager::IsGettingItem());
    // However long the view stays open, the second item is held back until it closes.
    Run(5);  // the view stays open: the routine only polls
    EXPECT_EQ(presenter_.shown.size(), 1u);
    presenter_.viewing = false;
    Run(0.5);
    EXPECT_EQ(presenter_.shown.size(), 1u);
    Run(0.1);
    EXPECT_EQ(presenter_.shown.size(), 2u);
    EXPECT_THAT(speaker_.jingles, ElementsAre(1, 1));
    // Once the last view is closed the routine ends within 0.2 seconds, and new requests are
    // accepted again.
    presenter_.viewing = false;
    Run(0.2);
    EXPECT_FALSE(LootManager::IsGettingItem());
    EXPECT_TRUE(loot_->GetItemByName("ration"));
}

TEST_F(LootManagerTest, TheTakeStepStoresEachKindWhereItBelongs) {
    // No presenter is set in this test, so the items run through to the step that stores them.
    ASSERT_TRUE(
        loot_->GetSpecificItems({ItemGen::GenMoney(120, 1.0f), ItemGen::GenRareStone(4),
                                 ItemGen::GenItemDictByName("charm_of_hiding"), ItemGen::GenItemDictByName("ration")},
                                HowGot::chest, false));
    Run(5);
    EXPECT_EQ(player_->Money(), 120);
    EXPECT_EQ(player_->RareStone(), 4);
    // Artifacts get a storage place of their own and do not show up in the inventory.
    EXPECT_THAT(Place("artifact"), ElementsAre(Pair("charm_of_hiding", 1)));
    // An artifact that guards against an attribute counts at once.
    ASSERT_TRUE(loot_->GetSpecificItem(ItemGen::GenItemDictByName("horn_of_red_ancient_dragon"), HowGot::chest));
    Run(2);
    // The resistance is read right after the take step, without any action that puts the artifact
    // to use.
    EXPECT_EQ(PlayerAttributeResistance::ItemRes[G::AttributeType::fire], 50);
    // Money and rare stones went to the player's own counters, so the ration is the one inventory
    // row.
    EXPECT_THAT(Place("inventory"), ElementsAre(Pair("ration", 1)));

    // Inside a dungeon that is not the player's own only quest rewards reach the inventory.
    auto& field = Engine::Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
    field.SetCurrentFieldType(Quarn::Field::FieldManager::FieldType::cave_dungeon);
    field.SetState(Quarn::Field::FieldManager::FieldState::share);
    const std::string fieldDB = DBHelper::GenDBFullPath("field_storage.sqlite");
    // The field's storage table is created before the first item is taken there.
    Storage::CreateStorageTable(fieldDB);
    field.SetStorageDBFullPath(fieldDB);
    ASSERT_TRUE(loot_->GetSpecificItem(ItemGen::GenItemDictByName("lockpick"), HowGot::chest));
    // Lets the lockpick be stored first, as a request made during that time would be refused.
    Run(2);
    ASSERT_TRUE(loot_->GetSpecificItem(ItemGen::GenItemDictByName("hp_potion"), HowGot::quest_reward));
    Run(2);
    // The chest's lockpick stays in the field's database, while the quest reward goes past it to
    // the player's inventory beside the earlier ration.
    EXPECT_THAT(Place("inventory", fieldDB), ElementsAre(Pair("lockpick", 1)));
    EXPECT_THAT(Place("inventory"), ElementsAre(Pair("ration", 1), Pair("hp_potion", 1)));
}

}  // namespace
