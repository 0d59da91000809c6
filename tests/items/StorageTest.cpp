/*
 * Exercises item storage on SQLite databases: stacking, taking, moving, capacities, ring and
 * weapon slots, and the random loss after a defeat. Tests act through Storage and then read the
 * result back through Storage, Item or plain SQL. Without a database path a call works on the main
 * storage database; field_ names a second one, needed because a move between two databases gives
 * weaker guarantees than a move within one. Triggers that abort a statement play a full disk and
 * reveal which steps are undone together. What is equipped is kept outside the item rows, in flags
 * and weapon slots that refer to row ids.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <set>

#include "app/db/DBTransaction.h"
#include "app/startup/GameStartWeaponGen.h"
#include "items/InventoryCounter.h"
#include "items/Item.h"
#include "items/ItemFixture.h"
#include "items/storages/PlayerInventoryService.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "player/PlayerManager.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/timed/EventEffects.h"

using Quarn::Item::InventoryCounter;
using Quarn::Item::Item;
using Quarn::Item::Weapons::usecase::WeaponSlotAccess;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Adds a second database to the fixture, so that a call which ignores its database argument shows
// up as a count in the wrong file.
class StorageTest : public ItemFixture {
  protected:
    void SetUp() override {
        // Runs first because the path and the table below build on the environment the fixture
        // sets up.
        ItemFixture::SetUp();
        field_ = DBHelper::GenDBFullPath("field_a.sqlite");
        Storage::CreateStorageTable(field_);
    }
    // The row must exist, since the optional is dereferenced without a check. A row stored without
    // JSON gives an empty string.
    static std::string JsonOf(std::int64_t id, const std::string& db = {}) {
        return Storage::GetSQLDataByID(id, db)->Json;
    }
    // Refuses every change that lowers a count in the place, as a full disk would part-way through a move.
    static void FailSubtractionsIn(const std::string& db, std::string_view place) {
        // Additions to the place still succeed, as the condition looks for a falling count. SQLite
        // takes no bound parameters inside a trigger, so the place is written into the text and
        // must not contain a quote.
        DBHelper::ExeQuery(db, std::string("create trigger no_sub before update on storage when old.place = '") +
                                   std::string(place) +
                                   "' and new.num < old.num begin select raise(abort, 'disk full'); end");
        // Taking the last piece deletes the row instead of updating it, so a second trigger is
        // needed to refuse that too.
        DBHelper::ExeQuery(db, std::string("create trigger no_del before delete on storage when old.place = '") +
                                   std::string(place) + "' begin select raise(abort, 'disk full'); end");
    }
    std::string field_;
};

TEST_F(StorageTest, PiecesStackByTheCatalogueRule) {
    // One row per piece for what is not stackable or not catalogued.
    const auto torch = Storage::AddItem2Inventory("finite_infinite_torch", "", 3);
    const auto sword = Storage::AddItem2Inventory("Wind Cutter", WeaponJson("Wind Cutter"), 3);
    // Ordered by id, the rows stand in the order of adding: indexes 0 to 2 are the torches, 3 to 5
    // the swords.
    auto rows = DBHelper::Read(DBHelper::StorageDBPath(), "select id, name, num from storage order by id", {}, 3);
    ASSERT_EQ(rows.size(), 6u);
    for (const auto& r : rows) EXPECT_EQ(r[2], "1");
    // When one call makes several rows, the id it returns is that of the last piece, hence indexes
    // 2 and 5.
    EXPECT_EQ(std::to_string(torch), rows[2][0]);
    EXPECT_EQ(std::to_string(sword), rows[5][0]);
    // The torch was added with empty JSON and received the catalogue's; the uncatalogued sword
    // keeps the JSON it was given.
    EXPECT_EQ(JsonOf(torch), R"({"num":"3"})");
    EXPECT_EQ(JsonOf(sword), WeaponJson("Wind Cutter"));

    // One row per place and database for what is.
    const auto ration = Storage::AddItem2Inventory("ration", "", 2);
    // 2 and 3 pieces share a row, so the same id comes back and the count is 5.
    EXPECT_EQ(Storage::AddItem2Inventory("ration", "", 3), ration);
    EXPECT_EQ(Storage::CountItemByID(ration), 5);
    const auto house = Storage::AddItem("ration", "", 1, false, "house_storage");
    // The same name and place in another database is a separate stack. Ids are counted per
    // database, so an id means something only together with its path.
    const auto inField = Storage::AddItem("ration", "", 1, false, "inventory", field_);
    EXPECT_NE(house, ration);
    EXPECT_EQ(Storage::CountItemByName("ration", "inventory"), 5);
    EXPECT_EQ(Storage::CountItemByName("ration", "house_storage"), 1);
    EXPECT_EQ(Storage::CountItemByName("ration", "inventory", field_), 1);
    EXPECT_EQ(Storage::CountItemByID(inField, field_), 1);
}

TEST_F(StorageTest, AddingKeepsTheCatalogueJsonUnlessToldAndNeverOverflows) {
    // The fourth argument decides whose JSON is stored for a catalogued item: true keeps the given
    // text, false replaces it with the catalogue's.
    const auto kept = Storage::AddItem("ration", R"({"hungry":"1"})", 1, true, "inventory");
    EXPECT_EQ(JsonOf(kept), R"({"hungry":"1"})");
    const auto replaced = Storage::AddItem("ration", R"({"hungry":"1"})", 1, false, "house_storage");
    EXPECT_EQ(JsonOf(replaced), R"({"hungry":"100"})");
    EXPECT_EQ(JsonOf(Storage::AddItem2Inventory("Odd", "", 1)), "") << "no JSON is stored as none";
    // Asked in SQL because the reader above returns an empty string and cannot tell NULL from
    // empty text.
    EXPECT_TRUE(DBHelper::Read(DBHelper::StorageDBPath(),
                               "select json from storage where name = 'Odd' and json is "
                               "null")
                    .size() == 1);

    // Sets the count directly, as adding two thousand million pieces is not practical. One more
    // piece fits before the int is full.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "update storage set num = ? where id = ?", {INT_MAX - 1, kept});
    // INT_MAX - 1 plus 5 would wrap to a negative number; the count stops at INT_MAX and a warning
    // is logged. The pieces join this row although it carries its own JSON, so that JSON does not
    // split a stack.
    EXPECT_EQ(Storage::AddItem2Inventory("ration", "", 5), kept);
    EXPECT_EQ(Storage::CountItemByID(kept), INT_MAX);
    EXPECT_TRUE(Logged(warnings_, "OverFlow at AddItem"));

    // Counts below 1 are an error by the caller and throw before a row is written, so a negative
    // add cannot serve as a subtraction.
    for (int num : {0, -2}) EXPECT_THROW(Storage::AddItem2Inventory("stone", "", num), std::invalid_argument);
    EXPECT_EQ(Storage::CountItemByName("stone", "inventory"), 0);
}

TEST_F(StorageTest, PiecesAddedTogetherLandTogether) {
    // The disk gives out at the third row.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(),
                       "create trigger third before insert on storage when (select count(*) from storage) >= 2 begin "
                       "select raise(abort, 'disk full'); end");
    // The first two inserts succeed and the third aborts. No row remains, so the pieces of one
    // call must share a transaction.
    EXPECT_THROW(Storage::AddItem2Inventory("finite_infinite_torch", "", 3), DBError);
    EXPECT_EQ(Rows("inventory"), 0);
}

TEST_F(StorageTest, TakingMoreThanARowHoldsChangesNothing) {
    struct Case {
        int held, taken;
        bool taken_ok;
        int left;  // 0: the row is gone
    };
    // Exactly the held amount is allowed and removes the row. 6 of 5 is refused whole, with no
    // partial taking, and so are 0 and -1; subtracting -1 would otherwise raise the count to 6.
    for (auto c : {Case{5, 1, true, 4}, {5, 5, true, 0}, {5, 6, false, 5}, {5, 0, false, 5}, {5, -1, false, 5}}) {
        const auto id = Storage::AddItem("ration", "", c.held, false, "house_storage");
        EXPECT_EQ(Storage::SubItemByID(id, c.taken), c.taken_ok) << c.taken;
        EXPECT_EQ(Storage::CountItemByID(id), c.left) << c.taken;
        // A row never stays behind with a count of 0: no pieces means no row.
        EXPECT_EQ(Storage::GetSQLDataByID(id).has_value(), c.left > 0);
        // Needed between rounds, since rations stack: the 4 left by the first case plus 5 new ones
        // would start the next case at 9.
        Storage::DeleteItemsByPlace("house_storage", {});

        // The same cases again by name and in the second database, so both ways of taking follow
        // one rule.
        Storage::AddItem("stone", "", c.held, false, "inventory", field_);
        EXPECT_EQ(Storage::SubItemByName("stone", "inventory", c.taken, field_), c.taken_ok) << c.taken;
        EXPECT_EQ(Storage::CountItemByName("stone", "inventory", field_), c.left) << c.taken;
        Storage::DeleteItemsByPlace("inventory", field_);
    }
    EXPECT_TRUE(Logged(errors_, "taking 6 is refused"));
    // Taking from a row or name that is not there answers false and does not throw.
    EXPECT_FALSE(Storage::SubItemByID(999));
    EXPECT_FALSE(Storage::SubItemByName("ration", "artifact"));
}

TEST_F(StorageTest, AMoveAddsAtTheTargetAndKeepsThePieceOwnJson) {
    const auto stack = Storage::AddItem2Inventory("ration", "", 5);
    // The returned id belongs to the row at the target. The source keeps its own id for the 4
    // pieces that remain.
    const auto house = Storage::MoveItem(stack, 1, "house_storage");
    EXPECT_EQ(Storage::CountItemByID(stack), 4);
    EXPECT_EQ(Storage::CountItemByID(house), 1);
    EXPECT_EQ(Storage::MoveItem(stack, 2, "house_storage"), house) << "the house stack grows";
    EXPECT_EQ(Storage::CountItemByID(house), 3);

    // A torch with one use left keeps it wherever it goes, also into another database.
    const auto torch = Storage::AddItem2Inventory("finite_infinite_torch", "", 1);
    // The catalogue gives a new torch 3, so a move that fetched the JSON afresh would undo this 1.
    Storage::UpdateItemJsonByID(torch, R"({"num":"1"})");
    const auto moved = Storage::MoveItem(torch, 1, "house_storage");
    EXPECT_EQ(JsonOf(moved), R"({"num":"1"})");
    // The last two arguments are the source and the target database; an empty one means the main
    // database.
    const auto carried = Storage::MoveItem(moved, 1, "inventory", {}, field_);
    EXPECT_EQ(JsonOf(carried, field_), R"({"num":"1"})");
    EXPECT_FALSE(Storage::GetSQLDataByID(moved));

    // Refused as a whole, before anything is added.
    EXPECT_EQ(Storage::MoveItem(stack, 3, "lost"), -1);
    EXPECT_EQ(Storage::MoveItem(12345, 1, "lost"), -1);
    EXPECT_EQ(Rows("lost"), 0);
    // The stack went from 5 to 4 to 2, so asking for 3 was too much. The refusal shows as -1 and
    // leaves both ends untouched.
    EXPECT_EQ(Storage::CountItemByID(stack), 2);
    // Into the place it is already in: nothing changes.
    EXPECT_EQ(Storage::MoveItem(stack, 2, "inventory"), stack);
    // A move onto itself hands back the same id. Adding and then subtracting on one row would be
    // pointless work and could end in deleting it.
    EXPECT_EQ(Storage::CountItemByID(stack), 2);
}

TEST_F(StorageTest, AMoveNeverLosesPieces) {
    // Within one database a failed subtraction takes the addition back with it.
    const auto stack = Storage::AddItem2Inventory("ration", "", 5);
    // Installed after the stack is created. The move can still add at the target, so the failure
    // strikes in its second half.
    FailSubtractionsIn(DBHelper::StorageDBPath(), "inventory");
    EXPECT_THROW(Storage::MoveItem(stack, 1, "house_storage"), DBError);
    // The addition had already happened and was rolled back, which needs both halves in one
    // transaction.
    EXPECT_EQ(Rows("house_storage"), 0);
    EXPECT_EQ(Storage::CountItemByID(stack), 5);

    // Across two the target has its piece before the source gives it up.
    const auto field = Storage::AddItem("stone", "", 2, false, "inventory", field_);
    FailSubtractionsIn(field_, "inventory");
    EXPECT_THROW(Storage::MoveItem(field, 2, "house_storage", field_, {}), DBError);
    // Two database files have no common transaction here, so the order decides what a failure
    // costs. The target is filled first: after the abort there are 2 stones on each side, 4
    // instead of 2. The other order would leave none.
    EXPECT_EQ(Storage::CountItemByName("stone", "house_storage"), 2);
    EXPECT_EQ(Storage::CountItemByID(field, field_), 2);

    // A full stack cannot take more, so the move is refused.
    const auto full = Storage::AddItem("ration", "", 1, false, "artifact");
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "update storage set num = ? where id = ?", {INT_MAX, full});
    const auto single = Storage::AddItem("ration", "", 1, false, "lost");
    // Plain adding stops at INT_MAX and drops the surplus. In a move that would destroy the piece,
    // so the move checks for room and answers -1 instead.
    EXPECT_EQ(Storage::MoveItem(single, 1, "artifact"), -1);
    EXPECT_EQ(Storage::CountItemByID(single), 1);
    EXPECT_EQ(Storage::CountItemByID(full), INT_MAX);
}

TEST_F(StorageTest, APlaceMovesWholeOrNotAtAll) {
    Storage::AddItem("ration", "", 4, false, "inventory", field_);
    Storage::AddItem("Wind Cutter", WeaponJson("Wind Cutter"), 2, false, "inventory", field_);
    Storage::AddItem2Inventory("ration", "", 1);
    // Source and target place have the same name, but the databases differ, so this is a real move
    // and not the no-op of a row sent to its own place.
    Storage::ManyMovePlace("inventory", "inventory", field_, {});
    EXPECT_EQ(Storage::SumAllItem("inventory", field_), 0);
    EXPECT_EQ(Storage::CountItemByName("ration", "inventory"), 5);
    // Rations merge to 4 + 1 = 5, and the 2 swords bring the sum to 7. Swords do not stack, so
    // there are 3 rows.
    EXPECT_EQ(Storage::SumAllItem("inventory"), 7);
    EXPECT_EQ(Rows("inventory"), 3);

    // Within one database a failure on the last row leaves every row where it was.
    Storage::AddItem2Inventory("stone", "", 3);
    // Stone was added last, so the rows before it have already been moved when this trigger fires.
    // Their moves have to be undone as well, which is why the sum is still 7 + 3 = 10.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(),
                       "create trigger no_stone before update on storage when old.name = 'stone' and new.num < "
                       "old.num begin select raise(abort, 'disk full'); end");
    // Moving the whole stack ends in a delete, which the update trigger does not see.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(),
                       "create trigger no_stone_del before delete on storage when old.name = 'stone' begin select "
                       "raise(abort, 'disk full'); end");
    EXPECT_THROW(Storage::ManyMovePlace("inventory", "house_storage", {}, {}), DBError);
    EXPECT_EQ(Rows("house_storage"), 0);
    EXPECT_EQ(Storage::SumAllItem("inventory"), 10);

    // The clean-up below deletes the stone row too, so this trigger has to go first. The update
    // trigger can stay, as no count is lowered any more.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "drop trigger no_stone_del");
    // The explicit main path must act like the empty one used elsewhere.
    Storage::DeleteItemsByPlace("inventory", DBHelper::StorageDBPath());
    EXPECT_EQ(Rows("inventory"), 0);
    EXPECT_EQ(Rows("house_storage"), 0);
}

TEST_F(StorageTest, MaterialsGemsAndFragmentsTakeNoRoom) {
    Storage::AddItem2Inventory("ration", "", 3);
    Storage::AddItem2Inventory("stone", "", 40);
    Storage::AddItem2Inventory("gem_damage_up", "", 2);
    Storage::AddItem2Inventory("axe_flagment", R"({"name":"axe_flagment","type":"equipment_flagment"})", 2);
    Storage::AddItem2Inventory("Wind Cutter", WeaponJson("Wind Cutter"), 1);
    // 3 + 40 + 2 + 2 + 1 = 48 pieces in total. Stone, gems and fragments take no room, which
    // leaves 3 rations and 1 sword: 4.
    EXPECT_EQ(Storage::SumAllItem("inventory"), 48);
    EXPECT_EQ(Storage::SumCountableItem("inventory"), 4);
    EXPECT_EQ(Storage::SumCountableItem(Item::GetAllOwnItemInfo("inventory")), 4);
    for (auto type : {G::ItemType::material, G::ItemType::manastone, G::ItemType::equipment_flagment})
        EXPECT_FALSE(Storage::IsCountableItemType(type));
    EXPECT_TRUE(Storage::IsCountableItemType(G::ItemType::weapon));
    // An item without a known type takes room; exemption has to be stated by type.
    EXPECT_TRUE(Storage::IsCountableItemType(G::ItemType::none));
    // The limit is 100 here with 4 places used, so 96 more fit exactly and 97 do not.
    EXPECT_TRUE(Storage::HasEnoughInventorySpace(96));
    EXPECT_FALSE(Storage::HasEnoughInventorySpace(97));
}

TEST_F(StorageTest, CapacitiesGrowWithTheirFlags) {
    // Before the status database has a flag table (first start) nothing is added.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "drop table flag");
    EXPECT_EQ(Storage::GetAdditionalInventory(), 0);
    EXPECT_TRUE(Logged(warnings_, "おそらく初期起動のためflagテーブルをもつDBがない"));
    // The rest of the test creates flags, so the table has to be back before it goes on.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);

    // Besides the regular flags the list holds near matches: one letter short, a letter in front,
    // other letters at the underscores, and upper case. They pin down which names the bonus query
    // counts, so a changed pattern shows up in the totals below.
    for (const char* f : {"add_inventory1", "add_inventory2", "add_inventor", "xadd_inventory", "add_house_storage1",
                          "add_house_storage2", "add_house_storage3", "addXhouseXstorage", "ADD_HOUSE_STORAGE4"})
        Flag::CreateFlag(f, 1);
    EXPECT_EQ(Storage::GetAdditionalInventory(), 10);
    InventoryCounter counter;
    // The base of 100 plus the bonus of 10.
    EXPECT_EQ(counter.Max(), 110);

    auto& holder = Engine::Object::Create("PlayerEffectHook");
    holder.AddComponent<PlayerEffectHook>();
    // The effect brings 50 places, on top of the 10 from the flags. It counts through the live
    // component, not through a flag.
    holder.AddComponent<InventoryLimitUP>().Init(50, InventoryLimitUP::How::event_cart_of_peddler, 600);
    EXPECT_EQ(Storage::GetAdditionalInventory(), 60) << "the peddler's cart adds its room while it lasts";
    // Removes the effect at once so it cannot add to the figures that follow.
    Engine::Object::DestroyImmediate(holder);

    EXPECT_EQ(Storage::GetMaxHouseStorage(), 50) << "the bonus is recomputed only when asked";
    // Passing true reads the flags again and stores the new total, 50 plus a bonus of 75. Code
    // that sets such a flag has to ask this way once, or the old limit stays in use.
    EXPECT_EQ(Storage::GetMaxHouseStorage(true), 125);
    Storage::AddItem("ration", "", 5, false, "house_storage");
    Storage::AddItem("stone", "", 5, false, "house_storage");
    // Ten pieces lie in the house, but the five stones take no room: 125 - 5 = 120.
    EXPECT_EQ(Storage::HouseStorageSpace(), 120);
}

TEST_F(StorageTest, TheCounterRemembersUntilItCountsAgain) {
    auto& player = Engine::Object::Create("Manager").AddComponent<PlayerManager>();
    Storage::AddItem2Inventory("ration", "", 3);
    InventoryCounter counter;
    EXPECT_EQ(counter.Current(), 3);
    EXPECT_EQ(counter.Max(), player.MaxInventory());
    Storage::AddItem2Inventory("hp_potion", "", 2);
    // The potions are stored already, yet the counter still answers with the number it took
    // earlier. Whoever changes the inventory must call CountAll before relying on it.
    EXPECT_EQ(counter.Current(), 3);
    counter.CountAll();
    EXPECT_EQ(counter.Current(), 5);
    // Works from the rows and not from the counter, so it needs no recount.
    EXPECT_EQ(Storage::GetInventorySpace(player), player.MaxInventory() - 5);
}

TEST_F(StorageTest, ChangesOfAPlaceAreAnnounced) {
    std::vector<std::pair<std::string, bool>> heard;
    auto connection = Storage::OnPlaceChanged.Connect(
        [&](std::string_view place, bool main) { heard.emplace_back(std::string(place), main); });
    const auto id = Storage::AddItem2Inventory("ration", "", 2);
    Storage::AddItem("stone", "", 1, false, "root", field_);
    Storage::SubItemByID(id);
    Storage::MoveItem(id, 1, "house_storage");
    // Adding in field_ is announced with false. The move gives two events, target before source,
    // in the order in which the rows change.
    EXPECT_THAT(heard,
                ElementsAre(std::pair{std::string("inventory"), true}, std::pair{std::string("root"), false},
                            std::pair{std::string("inventory"), true}, std::pair{std::string("house_storage"), true},
                            std::pair{std::string("inventory"), true}));
}

TEST_F(StorageTest, RowsAreReadByIdNameAndPlace) {
    const auto id = Storage::AddArtifact("bell_of_botanizer", "", 2);
    auto data = Storage::GetSQLDataByID(id);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ID, id);
    EXPECT_EQ(data->Name, "bell_of_botanizer");
    EXPECT_EQ(data->Num, 2);
    EXPECT_EQ(data->Place, "artifact");
    EXPECT_EQ(Storage::CountArtifact("bell_of_botanizer"), 2);
    // The number is a minimum: 2 held satisfies 2 but not 3.
    EXPECT_TRUE(Storage::HasItem("bell_of_botanizer", "artifact", 2));
    EXPECT_FALSE(Storage::HasItem("bell_of_botanizer", "artifact", 3));
    // The row exists but lies in the artifact place; an id without a row gives false as well.
    EXPECT_FALSE(Storage::IsInMainInventory(id));
    EXPECT_TRUE(Storage::IsInMainInventory(Storage::AddItem2Inventory("ration", "", 1)));
    EXPECT_FALSE(Storage::IsInMainInventory(999));
    EXPECT_EQ(Storage::CountItemByID(999), 0);
    EXPECT_FALSE(Storage::GetSQLDataByID(999));
}

TEST_F(StorageTest, RingSlotsFillFromTheFirstAndReportWhatTheyCannotDo) {
    Engine::Object::Create("Manager").AddComponent<PlayerManager>();  // level 1: one ring slot
    // Gives the flag of the first free slot that the player's level has opened. The flag's value
    // is the id of the ring worn there.
    EXPECT_EQ(Storage::GetUnequipRingFlagname(), "ring1");
    Storage::EquipRing(7);
    EXPECT_EQ(Flag::TryGetValue("ring1", 0), 7);
    EXPECT_THAT(Storage::GetEquipRingIDList(), ElementsAre(7));
    // With the single slot taken there is no name to give, and asking is logged as a warning.
    EXPECT_EQ(Storage::GetUnequipRingFlagname(), std::nullopt);
    EXPECT_TRUE(Logged(warnings_, "装備可能な状態のリング装備フラグはありません"));

    // No slot is free, so the ring is refused with an error in the log and ring 7 stays on. The
    // wearer has to take one off first; nothing is swapped.
    Storage::EquipRing(8);
    EXPECT_TRUE(Logged(errors_, "装備可能なフラグ名なし"));
    EXPECT_EQ(Flag::TryGetValue("ring1", 0), 7);

    Storage::UnequipRing(9);
    EXPECT_TRUE(Logged(warnings_, "指輪を外すのに失敗しました"));
    Storage::UnequipRing(7);
    // Taking a ring off writes -1 into the flag rather than deleting it, so readers have to treat
    // -1 as empty.
    EXPECT_EQ(Flag::TryGetValue("ring1", 0), -1);
    EXPECT_THAT(Storage::GetEquipRingIDList(), IsEmpty());
    Flag::UpdateOrInsertValue("ring1", 0);
    EXPECT_EQ(Storage::GetUnequipRingFlagname(), "ring1") << "0 is an empty slot";
    // Naming the flag puts the ring straight into that slot without searching for a free one.
    Storage::EquipRing(11, "ring1");
    EXPECT_THAT(Storage::GetEquipRingIDList(), ElementsAre(11));
}

TEST_F(StorageTest, ASecondRingSlotOpensAtLevelTen) {
    PlayerAtLevel(10);
    Storage::EquipRing(7);
    EXPECT_EQ(Storage::GetUnequipRingFlagname(), "ring2");
    Storage::EquipRing(8);
    EXPECT_THAT(Storage::GetEquipRingIDList(), ElementsAre(7, 8));
    // Rings do not move up: 8 stays in ring2, and the gap at ring1 is the next slot offered.
    Storage::UnequipRing(7);
    EXPECT_THAT(Storage::GetEquipRingIDList(), ElementsAre(8));
    EXPECT_EQ(Storage::GetUnequipRingFlagname(), "ring1");
}

TEST_F(StorageTest, TheEquipRowHoldsTheLastEquippedWeapon) {
    Storage::ReplaceEquip(12);
    // -1 is stored like any id and means that nothing is equipped. Both calls write the same row
    // with id 1, so the table does not grow.
    Storage::ReplaceEquip(-1);
    auto rows = DBHelper::Read(DBHelper::StorageDBPath(), "select id, item_id from equip", {}, 2);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_THAT(rows[0], ElementsAre("1", "-1"));
}

TEST_F(StorageTest, TheEquippedWeaponIsTheCurrentSlotsWhileItIsInTheInventory) {
    Engine::Object::Create("Manager").AddComponent<PlayerManager>();
    const int sword = static_cast<int>(Storage::AddItem2Inventory("Wind Cutter", WeaponJson("Wind Cutter"), 1));
    // Lying in the inventory is not enough; the weapon must also be in the current slot.
    EXPECT_EQ(Storage::GetWeaponID(), -1);
    WeaponSlotAccess().SetItem(sword, 0);
    Storage::EquipRing(30);
    EXPECT_EQ(Storage::GetWeaponID(), sword);
    // Moving the sword does not clear the slot, which still refers to the old row id. GetWeaponID
    // therefore checks the inventory as well and answers -1, while the list of equipped ids takes
    // the slot at its word.
    Storage::MoveItem(sword, 1, "house_storage");
    EXPECT_EQ(Storage::GetWeaponID(), -1);
    EXPECT_THAT(Storage::GetAllEquipedItemIDs(), ElementsAre(sword, 30)) << "a slotted weapon still counts for gems";
}

TEST_F(StorageTest, ADefeatSparesEquippedAndRarityZeroItems) {
    Engine::Object::Create("Manager").AddComponent<PlayerManager>();
    EXPECT_THAT(Storage::LostItems(), IsEmpty());
    EXPECT_EQ(Storage::ChooseRandomItemID("inventory"), -1);

    const int sword = static_cast<int>(Storage::AddItem2Inventory("Wind Cutter", WeaponJson("Wind Cutter"), 1));
    // Slotted weapons are spared, and the Keepsake added next has rarity 0. Nothing in the
    // inventory may be lost, whatever is drawn.
    WeaponSlotAccess().SetItem(sword, 0);
    Storage::AddItem2Inventory("Keepsake", R"({"name":"Keepsake","type":"event_item","rarity":"0"})", 1);
    for (std::int64_t t = 0; t < 20; ++t) {
        // The time is moved on in each round to vary the draws, so that sparing does not rest on
        // one lucky outcome.
        Engine::Clock::SetUnixTime(1'700'000'000 + t);
        EXPECT_THAT(Storage::LostItems(), IsEmpty());
    }
    EXPECT_EQ(Rows("lost"), 0);

    std::set<int> chosen;
    for (int seed = 0; seed < 40; ++seed) {
        Engine::Random::Global().InitState(seed);
        // The second argument switches off the sparing of equipped items. Rarity 0 still protects
        // the Keepsake, so drawing it gives -1; the set therefore holds -1 and the sword and
        // nothing else.
        chosen.insert(Storage::ChooseRandomItemID("inventory", false));
    }
    EXPECT_THAT(chosen, ElementsAre(-1, sword)) << "without sparing, the slotted weapon can be drawn";
}

TEST_F(StorageTest, ADefeatTakesOnePieceForEachLuckyDraw) {
    const auto stack = Storage::AddItem2Inventory("ration", "", 5);
    int takenOverall = 0;
    for (std::int64_t t = 0; t < 10; ++t) {
        Engine::Clock::SetUnixTime(1'700'000'000 + t * 7);
        const int before = Storage::CountItemByID(stack);
        auto lost = Storage::LostItems();
        // A defeat makes at most three draws and each takes one piece, so a large stack is never
        // lost in one go.
        ASSERT_LE(lost.size(), 3u);
        ASSERT_GE(lost.size(), 1u) << "a single catalogued stack is hit by every draw";
        // The first entry still shows the count from before the loss. To learn how much was taken,
        // count the entries and do not add up their num.
        EXPECT_EQ(lost.front().num, before) << "the info is read before the piece moves";
        takenOverall += static_cast<int>(lost.size());
        // Lost pieces move to the lost place and are not destroyed, so both counts together stay
        // at 5 in each round.
        EXPECT_EQ(Storage::CountItemByID(stack) + Storage::CountItemByName("ration", "lost"), 5);
        // With the stack gone the next defeat would take nothing, and the check for at least one
        // loss would fail.
        if (Storage::CountItemByID(stack) == 0) break;
    }
    EXPECT_EQ(Storage::CountItemByName("ration", "lost"), takenOverall);
}

TEST_F(StorageTest, TheFirstWeaponsGoIntoTheInventorySwordFirst) {
    Quarn::QuarnPrevious::GameStartWeaponGen::AddFirstWeapons();
    const auto infos = Item::GetAllOwnItemInfo("inventory");
    ASSERT_EQ(infos.size(), 2u);
    // The generator is called a second time for the comparison, so the starting weapons have to
    // come out the same on each call, without random values.
    EXPECT_EQ(infos[0].json, Quarn::QuarnPrevious::GameStartWeaponGen::GenFirstSword().dump());
    EXPECT_EQ(infos[1].json, Quarn::QuarnPrevious::GameStartWeaponGen::GenFirstWand().dump());
    EXPECT_EQ(infos[0].type, "weapon");
    EXPECT_EQ(infos[1].num, 1);
}

TEST_F(StorageTest, TheInventoryServiceUsesOnePieceOfItsRow) {
    // The service remembers the row id and not a copy of the item, which is why Consume can be
    // const and why each read shows the current row.
    const Quarn::Item::Storages::PlayerInventoryService service(Storage::AddItem2Inventory("hp_potion", "", 2));
    EXPECT_EQ(service.GetName(), "hp_potion");
    service.Consume();
    EXPECT_EQ(service.GetItemInfo().num, 1);
    service.Consume();
    // The second Consume took the last piece and with it the row, so the service falls back to the
    // placeholder name instead of failing.
    EXPECT_EQ(service.GetName(), Item::NotFoundName);
}

}  // namespace
