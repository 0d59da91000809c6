/*
 * Checks the player manager against the database: what a first start gives, how changes are
 * limited and saved, and which values stay in memory. Tests store rows, create a manager and call
 * it, then compare the saved rows with what the manager reports. Destroying a manager and creating
 * another stands for a change of scene, so whatever must survive has to come back from the
 * database. The first-start tests rebuild the states an interrupted start can leave behind, using
 * the skill rows, the storage rows and a mark flag.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <nlohmann/json.hpp>

#include "items/Storage.h"
#include "items/gems/GemEffectHook.h"
#include "items/gems/GemEffects.h"
#include "player/PlayerTest.h"

using testing::ElementsAre;

namespace {

using PlayerManagerTest = PlayerTest;

TEST_F(PlayerManagerTest, ANewPlayerStartsWithFullStatusAndHealAndASecondStartGivesNothing) {
    PlayerManager& player = NewManager();
    // The manager's start runs in this frame and hands out the kit; creating the manager alone
    // does not load anything yet.
    NextFrame();
    EXPECT_EQ(player.PlayerLevel(), 1);
    EXPECT_EQ(player.HP(), 100);
    EXPECT_EQ(player.MaxHP(), 100);
    EXPECT_EQ(player.WP(), 10);
    EXPECT_EQ(player.MaxWP(), 10);
    EXPECT_EQ(player.Hunger(), 1000);
    EXPECT_EQ(player.Stun(), 1000);
    EXPECT_EQ(player.Money(), 0);
    EXPECT_EQ(player.RareStone(), 0);
    EXPECT_EQ(player.Weight(), 60.0f);
    EXPECT_THAT(SkillRows(), ElementsAre("heal", "1"));
    EXPECT_THAT(Stored("init_game"), ElementsAre("1"));
    EXPECT_EQ(skills_->GetSkillLevel(Quarn::Skill::AbstractSkill::SkillType::heal), 1);
    // Level 1 brings two skill points, and heal has taken one of them.
    EXPECT_EQ(player.GetRemainSkillPoint(), 1);
    // 10 potions, 10 rations, 5 amnesia potions, 5 lockpicks, a house seed and the sword and the wand.
    EXPECT_EQ(Storage::SumAllItem(Storage::DefaultStoragePlace), 33);
    EXPECT_EQ(Storage::CountItemByName("lockpick", Storage::DefaultStoragePlace), 1) << "no catalogue: one row a piece";

    // The next scene's manager loads the same player and gives nothing more.
    Engine::Object::DestroyImmediate(player.Owner());
    PlayerManager& again = NewManager();
    NextFrame();
    EXPECT_EQ(again.HP(), 100);
    EXPECT_THAT(SkillRows(), ElementsAre("heal", "1"));
    EXPECT_THAT(Stored("init_game"), ElementsAre("1"));
    EXPECT_EQ(Storage::SumAllItem(Storage::DefaultStoragePlace), 33);
}

TEST_F(PlayerManagerTest, AFirstStartCutShortAfterTheSkillGivesTheRestOnce) {
    // The first part landed, the rest did not: heal, and the mark of the storage as it was.
    Quarn::DB::SkillDBAccess::LearnFirstSkillSet();
    // The mark holds the highest storage id from before the items were given. Here storage is
    // still empty, so 0 means that no item has landed and the kit is still owed.
    Flag::InsertValue("_first_kit_storage_mark", 0);
    PlayerManager& player = NewManager();
    player.GiveFirstStartKitIfNew();
    EXPECT_THAT(SkillRows(), ElementsAre("heal", "1"));
    EXPECT_THAT(Stored("init_game"), ElementsAre("1"));
    EXPECT_FALSE(Flag::Check("_first_kit_storage_mark"));
    // By now init_game is set and the mark is removed, so a second call must not add anything.
    player.GiveFirstStartKitIfNew();
    EXPECT_THAT(SkillRows(), ElementsAre("heal", "1"));
}

TEST_F(PlayerManagerTest, EveryAddingOperationBuildsOnTheStoredValue) {
    Store("money", 500);
    Store("rare_stone", 7);
    Store("hp", 40);
    Store("wp", 3);
    Store("hunger", 600);
    Store("virture", 90);
    PlayerManager& player = NewManager();  // not started: nothing loaded yet
    // The adding calls have to fetch the stored value themselves. If they began from an unloaded
    // default, 500 + 20 would not be saved as 520.
    player.AddMoney(20, false);
    player.AddRareStone(-2);
    player.AddHP(5);
    player.AddWP(1);
    player.AddHunger(-100);
    player.AddVirture(10, false);
    EXPECT_THAT(Stored("money"), ElementsAre("520"));
    EXPECT_THAT(Stored("rare_stone"), ElementsAre("5"));
    EXPECT_THAT(Stored("hp"), ElementsAre("45"));
    EXPECT_THAT(Stored("wp"), ElementsAre("4"));
    EXPECT_THAT(Stored("hunger"), ElementsAre("500"));
    EXPECT_THAT(Stored("virture"), ElementsAre("100"));
}

TEST_F(PlayerManagerTest, MoneyAndRareStonesSaturate) {
    struct Case {
        int stored, amount;
        bool notAllowMinus;
        int money, stones;
    };
    // The flag that forbids a negative balance concerns money alone: 30 - 100 gives 0 money but
    // -70 stones. Sums outside the int range stop at its ends, as INT_MAX - 5 + 10 does. With the
    // flag set, the lower end for money is 0 instead of INT_MIN.
    for (Case c : {Case{30, -100, true, 0, -70}, Case{30, -100, false, -70, -70},
                   Case{INT_MAX - 5, 10, false, INT_MAX, INT_MAX}, Case{INT_MIN + 5, -10, false, INT_MIN, INT_MIN},
                   Case{INT_MIN + 5, -10, true, 0, INT_MIN}, Case{0, 0, true, 0, 0}}) {
        // The cases share one database, so rows saved by the case before are cleared before this
        // one stores its own.
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "delete from intstatus");
        Store("money", c.stored);
        Store("rare_stone", c.stored);
        PlayerManager& player = NewManager();
        std::vector<int> shown;
        auto connection = player.Signals().money.Connect([&](int m) { shown.push_back(m); });
        player.AddMoney(c.amount, c.notAllowMinus);
        player.AddRareStone(c.amount);
        EXPECT_THAT(Stored("money"), ElementsAre(std::to_string(c.money))) << c.stored << " + " << c.amount;
        // One notice per change of money, even when the amount is 0, and none from the rare
        // stones.
        EXPECT_THAT(shown, ElementsAre(c.money)) << "the map screen is told the new balance";
        EXPECT_THAT(Stored("rare_stone"), ElementsAre(std::to_string(c.stones))) << c.stored << " + " << c.amount;
        Engine::Object::DestroyImmediate(player.Owner());
    }
}

TEST_F(PlayerManagerTest, HPAndWPStayWithinTheirLimitsAndTheSettersDoNotSave) {
    Store("hp", 150);  // stored while a max-HP bonus lasted
    Store("wp", 4);
    PlayerManager& player = NewManager();
    // The limit is applied when the value is read; the row keeps its 150 until something saves.
    EXPECT_EQ(player.HP(), 100);
    player.SetHP(40);
    player.SetWP(2);
    EXPECT_THAT(Stored("hp"), ElementsAre("150"));
    EXPECT_THAT(Stored("wp"), ElementsAre("4"));
    // The loss starts from the 40 set above and not from the stored 150. Either way it ends at 0,
    // and unlike the setters it writes the row.
    player.AddHP(-500);
    EXPECT_THAT(Stored("hp"), ElementsAre("0"));
    player.AddHP(500);
    EXPECT_THAT(Stored("hp"), ElementsAre("100"));
    player.AddWP(-3);
    EXPECT_THAT(Stored("wp"), ElementsAre("0"));
    player.AddWP(INT_MAX);
    EXPECT_THAT(Stored("wp"), ElementsAre("10"));
    player.SetHP(INT_MIN + 1);
    EXPECT_EQ(player.HP(), 0);
}

TEST_F(PlayerManagerTest, FullnessAndTheStunGaugeStayWithinTheirLimits) {
    PlayerManager& player = NewManager();
    player.AddHunger(-1500);
    EXPECT_THAT(Stored("hunger"), ElementsAre("0"));
    player.AddHunger(2000, true);
    EXPECT_THAT(Stored("hunger"), ElementsAre("1000"));

    player.SetHunger(500);
    GemEffectHook::Instance().Owner().AddComponent<GemFullStomach>();
    // Half of -3 is -1.5, cut toward zero to -1, so 500 becomes 499. The next call passes true,
    // which skips the gem and takes the full 3.
    player.AddHunger(-3);
    EXPECT_EQ(player.Hunger(), 499) << "the full-stomach gem halves a loss, toward zero";
    player.AddHunger(-3, true);
    EXPECT_EQ(player.Hunger(), 496);
    player.AddHunger(4);
    EXPECT_EQ(player.Hunger(), 500) << "gains are whole";

    // With false the gauge may stay at 0. With true, reaching 0 counts as a stun, and the gauge is
    // full again when the call returns.
    player.AddStun(-1500, false);
    EXPECT_EQ(player.Stun(), 0);
    player.SetStun(1000);
    player.AddStun(-1500, true);
    EXPECT_EQ(player.Stun(), 1000) << "a stunned player's gauge is refilled";
    EXPECT_TRUE(Stored("stun").empty()) << "the gauge is never stored";
}

TEST_F(PlayerManagerTest, WeightIsStoredInWholeKilogramsAndNeverBelowOne) {
    PlayerManager& player = NewManager();
    // Memory keeps the fraction while the row is cut to 72, not rounded to 73. For 0.5 the cut
    // would give 0, so 1 is stored instead.
    player.SetWeight(72.9f);
    EXPECT_EQ(player.Weight(), 72.9f);
    EXPECT_THAT(Stored("weight"), ElementsAre("72"));
    player.SetWeight(0.5f);
    EXPECT_THAT(Stored("weight"), ElementsAre("1"));
    // Zero and negative weights are ignored, and the earlier 0.5 stays.
    for (float refused : {0.0f, -3.0f}) {
        player.SetWeight(refused);
        EXPECT_EQ(player.Weight(), 0.5f) << refused;
    }
    Engine::Object::DestroyImmediate(player.Owner());
    // The new manager knows just the stored whole number, so 0.5 comes back as 1.
    EXPECT_EQ(NewManager().Weight(), 1.0f);
}

TEST_F(PlayerManagerTest, TheLastSleepAndTheStatusRecordsAreSavedTogether) {
    PlayerManager& player = NewManager();
    EXPECT_EQ(player.LastSleepUnixTime(), 0);
    // This setter saves at once. Those for HP and WP change memory alone, and
    // UpdateIntStatusRecords is what writes their rows.
    player.SetLastSleepUnixTime(1767225600);
    EXPECT_THAT(Stored("last_sleep_unixtime"), ElementsAre("1767225600"));
    player.SetHP(55);
    player.SetWP(6);
    player.UpdateIntStatusRecords();
    EXPECT_THAT(Stored("hp"), ElementsAre("55"));
    EXPECT_THAT(Stored("wp"), ElementsAre("6"));
}

TEST_F(PlayerManagerTest, ReachIsMeasuredOnTheGroundFromTheAvatar) {
    PlayerManager& player = NewManager();
    EXPECT_FALSE(player.IsInRange(0, 0, 0)) << "no avatar, nothing is within reach";
    Engine::Object& avatar = Engine::Object::Create("Avatar");
    // The height of 50 must not count; with it, the first point below would be out of reach.
    avatar.SetPosition({10, 50, 10});
    EXPECT_TRUE(player.IsInRange(70, 0, 90));  // 60, 80: 100 away on the ground
    // 61 and 80 apart is a little over 100, so the limit itself is still within reach and the next
    // step is not.
    EXPECT_FALSE(player.IsInRange(71, 0, 90));
    player.SetIgnoreAccessRange(true);
    // With the range ignored, distance no longer matters.
    EXPECT_TRUE(player.IsInRange(1000, 0, 1000));
}

}  // namespace

namespace {

TEST_F(PlayerManagerTest, EachInventoryExtensionAddsFiveSlots) {
    Flag::InsertValue("add_inventory_0", 1);
    Flag::InsertValue("add_inventory_1", 1);
    Flag::InsertValue("add_house_storage", 1);
    PlayerManager& player = NewManager();
    // The base is 100 slots and two inventory flags add 10. The house storage flag does not count
    // here.
    EXPECT_EQ(player.MaxInventory(), 110);
    Flag::InsertValue("add_inventory_2", 1);
    EXPECT_EQ(player.MaxInventory(), 110) << "until recounted";
    // The number of extensions is kept, not read from the flags on each question, so a newly
    // bought one needs this call.
    player.UpdateAdditionalInventoryNum();
    EXPECT_EQ(player.MaxInventory(), 115);
}

}  // namespace

namespace {

// Names are listed once however many rows they fill, since items can be stored one row a piece.
// The query sets no order, so callers compare a single name or the size.
std::vector<std::string> KitNames() {
    std::vector<std::string> names;
    for (const std::string& name :
         DBHelper::Read(DBHelper::StorageDBPath(), "select distinct name from storage where place = 'inventory'"))
        names.push_back(name);
    return names;
}

TEST_F(PlayerManagerTest, ANewPlayerCarriesExactlyTheFirstKit) {
    NewManager().GiveFirstStartKitIfNew();
    std::map<std::string, int> counts;
    for (const auto& row :
         DBHelper::Read(DBHelper::StorageDBPath(), "select name, num from storage where place = 'inventory'", {}, 2))
        counts[row[0]] += std::stoi(row[1]);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"hp_potion", 10},
                                                  {"ration", 10},
                                                  {"amnesia_potion", 5},
                                                  {"lockpick", 5},
                                                  {"house_seed", 1},
                                                  {"Item/first_sword", 1},
                                                  {"Item/first_wand", 1}}));
    const auto seed = DBHelper::Read(DBHelper::StorageDBPath(), "select json from storage where name = 'house_seed'");
    // Stops here if the row is missing or doubled, because seed[0] is read next.
    ASSERT_EQ(seed.size(), 1u);
    const auto dict = nlohmann::ordered_json::parse(seed[0]);
    // The values must be JSON strings: value() with a string default throws when it finds a
    // number.
    EXPECT_EQ(dict.value("level", ""), "1");
    EXPECT_EQ(dict.value("rarity", ""), "0");
    EXPECT_EQ(dict.value("seed-type", ""), "house");
}

TEST_F(PlayerManagerTest, AFirstStartCutShortAfterTheItemsGivesThemNoMore) {
    Quarn::DB::SkillDBAccess::LearnFirstSkillSet();
    Flag::InsertValue("_first_kit_storage_mark", 0);
    Storage::CreateStorageTable();
    // This row's id is above the mark of 0, which tells the next start that the items were already
    // given. One ration is enough as proof, so the rest of the kit is not added.
    Storage::AddItem2Inventory("ration", "", 1, false);  // the items' transaction landed
    NewManager().GiveFirstStartKitIfNew();
    EXPECT_THAT(KitNames(), ElementsAre("ration"));
    EXPECT_THAT(Stored("init_game"), ElementsAre("1"));
}

TEST_F(PlayerManagerTest, AFirstStartCutShortBeforeTheItemsGivesThem) {
    Storage::CreateStorageTable();
    Storage::AddItem2Inventory("lockpick", "", 2, false);  // kept from before the status was lost
    const int before = static_cast<int>(DBHelper::Count(DBHelper::StorageDBPath(), "select max(id) from storage"));
    Quarn::DB::SkillDBAccess::LearnFirstSkillSet();
    // The mark equals the highest id of the old lockpicks, so they do not pass for the kit. No row
    // is newer than the mark, and the items are given.
    Flag::InsertValue("_first_kit_storage_mark", before);
    NewManager().GiveFirstStartKitIfNew();
    // The kit has seven kinds of item, and the lockpicks kept from before share a name with one of
    // them.
    EXPECT_EQ(KitNames().size(), 7u);
}

}  // namespace
