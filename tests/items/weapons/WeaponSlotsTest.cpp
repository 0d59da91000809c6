/*
 * Checks the weapon slots from the inside out: the slot set by itself, the repositories that keep
 * it, and the access class that the game goes through. Tests of the set build it with Filled and
 * compare it with Contents, which shows an empty slot as 0. Tests of the access class use
 * whichever repository is registered with the Locator, the save file unless a test puts the
 * in-memory one there. They often read a result through a newly made access, which proves that the
 * change reached the repository and not just the object that made it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unordered_set>

#include "items/ItemFixture.h"
#include "items/weapons/domain/EquipSlotSet.h"
#include "items/weapons/infra/InMemoryEquipSlotSetRepo.h"
#include "items/weapons/infra/SaveFileEquipSlotSetRepo.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "items/weapons/usecase/WeaponSlotSizeCalc.h"
#include "platform/core/Object.h"
#include "platform/io/KeyValueFile.h"
#include "player/PlayerManager.h"

using namespace Quarn::Item::Weapons;
using domain::EquipSlot;
using domain::EquipSlotSet;
using testing::ElementsAre;
using testing::Pair;

namespace {

// Stand-alone item ids for tests of the set. None may be 0, because Contents uses 0 for an empty
// slot.
constexpr int A = 11, B = 12, C = 13;

// Answers both level queries with a fixed number, so a test can put the player at a level without
// working out experience points.
struct FixedLevelForSlots : Quarn::Player::PlayerEXP {
    explicit FixedLevelForSlots(int l) : level(l) {}
    int Level() override { return level; }
    int CalcPlayerLevel() override { return level; }
    int level;
};

// The ids of every slot, 0 for an empty one.
std::vector<int> Contents(const EquipSlotSet& set) {
    std::vector<int> ids;
    for (const auto& slot : set.GetSlots()) ids.push_back(slot.ItemID().value_or(0));
    return ids;
}

// Each pair is a slot number and an item id; slots not named stay empty, and slot 0 is current.
// The pairs are equipped in order, so an id given twice would be moved, not doubled.
EquipSlotSet Filled(std::initializer_list<std::pair<int, int>> slots, int size = 3) {
    EquipSlotSet set(size, 0);
    for (auto [num, id] : slots) set.Equip(EquipSlot(id), num);
    return set;
}

TEST(WeaponSlots, UnlockWithLevel) {
    // Tests the edges of each step: one slot up to level 4, two from 5 to 14, three from 15.
    for (auto [level, slots] : {std::pair{1, 1}, {4, 1}, {5, 2}, {14, 2}, {15, 3}, {24, 3}})
        EXPECT_EQ(usecase::WeaponSlotSizeCalc::SlotCountAt(level), slots) << "level " << level;
    // Without a player there is no level to ask for, so the fallback size is returned.
    EXPECT_EQ(usecase::WeaponSlotSizeCalc(nullptr).Calc(), EquipSlotSet::ON_ERROR_SLOT_SIZE);
}

TEST(WeaponSlots, EquippingASlottedWeaponSwapsOrMovesIt) {
    auto swapped = Filled({{0, A}, {1, B}});
    swapped.SetCurrentEquipSlot(1);
    // A goes from slot 0 to slot 1, and B, which was there, takes A's old place. Slot 1 stays
    // current, so the weapon in use changes from B to A.
    swapped.Equip(EquipSlot(A), 1);
    EXPECT_THAT(Contents(swapped), ElementsAre(B, A, 0));
    EXPECT_EQ(swapped.EquippedSlotNum(), 1) << "the current number stays";

    // The target is empty, so there is nothing to swap: A's old slot is simply left empty.
    auto moved = Filled({{0, A}});
    moved.Equip(EquipSlot(A), 2);
    EXPECT_THAT(Contents(moved), ElementsAre(0, 0, A));
    EXPECT_TRUE(moved.IsEmpty(0));

    // Equipping a weapon into the slot it already has must not clear that slot.
    auto same = Filled({{0, A}, {1, B}});
    same.Equip(EquipSlot(A), 0);
    EXPECT_THAT(Contents(same), ElementsAre(A, B, 0));

    // C is new to the set, so A has nowhere to go and drops out. GetEquipItemIDs lists filled
    // slots only.
    auto replaced = Filled({{0, A}});
    replaced.Equip(EquipSlot(C), 0);
    EXPECT_THAT(Contents(replaced), ElementsAre(C, 0, 0));
    EXPECT_EQ(replaced.GetEquipItemIDs(), std::vector<int>{C});
}

TEST(WeaponSlots, TheSetRefusesWhatItCannotDo) {
    auto set = Filled({{0, A}});
    // Numbers run from 0 to 2 here, so 3 is the first one too high and throws, while -1 counts as
    // an empty slot.
    EXPECT_THROW(set.IsEmpty(3), std::invalid_argument);
    EXPECT_TRUE(set.IsEmpty(-1));
    // Slot 1 is empty, and Swap refuses it. Equip is the call that moves a weapon to an empty
    // slot.
    EXPECT_THROW(set.Swap(0, 1), std::logic_error);
    EXPECT_THROW(set.SetCurrentEquipSlot(EquipSlot(B)), std::runtime_error);
    // The lowest empty slot is filled first: B goes to 1 and C to 2, after which a fourth weapon
    // is refused.
    set.Equip2EmptySlot(EquipSlot(B));
    set.Equip2EmptySlot(EquipSlot(C));
    EXPECT_THAT(Contents(set), ElementsAre(A, B, C));
    EXPECT_FALSE(set.HasEmptySlot());
    EXPECT_THROW(set.Equip2EmptySlot(EquipSlot(99)), std::runtime_error);
    EXPECT_EQ(set.EquipNum(), 3);
    set.SetCurrentEquipSlot(EquipSlot(C));
    EXPECT_EQ(set.EquippedSlotNum(), 2);
    EXPECT_EQ(set.GetEquippedItemID(), C);

    EXPECT_EQ(EquipSlot(), EquipSlot(std::nullopt));
    EXPECT_NE(EquipSlot(A), EquipSlot());
    EXPECT_EQ(EquipSlot(A).Clone(), EquipSlot(A));
    // Hashing has to agree with equality: the two slots with A fall together and the empty one
    // stays apart, which leaves two.
    std::unordered_set<EquipSlot> slots{EquipSlot(A), EquipSlot(A), EquipSlot()};
    EXPECT_EQ(slots.size(), 2u);
    EXPECT_EQ(EquipSlot(A).ToString(), "EquipSlot { IsEmpty = false, ItemID = 11 }");
}

class WeaponSlotAccessTest : public ItemFixture {
  protected:
    void SetUp() override {
        ItemFixture::SetUp();
        // Slot counts are taken from the registered player, who starts at level 1 and so has one
        // slot.
        Engine::Object::Create("Manager").AddComponent<PlayerManager>();
    }
    // The slots of a player of any level: three, kept in memory.
    static void UseThreeSlotsInMemory() {
        Locator::ProvideWeaponEquipSlotRepo(std::make_unique<infra::InMemoryEquipSlotSetRepo>());
    }
    int Weapon(const char* name) { return static_cast<int>(Storage::AddItem2Inventory(name, WeaponJson(name), 1)); }
};

TEST_F(WeaponSlotAccessTest, ANewPlayerHasOneEmptySlotAndNoFileUntilAChange) {
    usecase::WeaponSlotAccess access;
    EXPECT_EQ(access.Set().Size(), 1);
    EXPECT_EQ(access.GetCurrentEquipSlotNum(), 0);
    // The access class reports an empty slot as -1, where the set itself holds no id at all.
    EXPECT_EQ(access.GetCurrentEquipItemID(), -1);
    EXPECT_THAT(access.GetItemIDs(), ElementsAre(-1));
    // Looking at the slots must not write the file; the first SetItem below does.
    EXPECT_FALSE(Engine::KeyValueFile::Exists(infra::SaveFileEquipSlotSetRepo::FileName));

    const int sword = Weapon("Wind Cutter");
    access.SetItem(sword, 0);
    EXPECT_TRUE(Engine::KeyValueFile::Exists(infra::SaveFileEquipSlotSetRepo::FileName));
    EXPECT_EQ(usecase::WeaponSlotAccess().GetCurrentEquipItemID(), sword) << "a fresh access sees the change";
}

TEST_F(WeaponSlotAccessTest, TakingOutTheCurrentWeaponMakesTheFirstFilledSlotCurrent) {
    UseThreeSlotsInMemory();
    const int a = Weapon("A"), b = Weapon("B"), c = Weapon("C");
    usecase::WeaponSlotAccess access;
    access.SetItem(a, 2);
    access.SetItem(b, 1);
    access.SetItem(c, 0);
    access.ChangeCurrentEquipSlot(1);
    EXPECT_THAT(access.GetItemIDs(), ElementsAre(c, b, a));
    // The pairs follow the weapon ids, which rise in the order the weapons were added, and not the
    // slot numbers.
    EXPECT_THAT(access.GetWeaponIDSlotNum(), ElementsAre(Pair(a, 2), Pair(b, 1), Pair(c, 0)));

    access.UnSlotAndEquipOther(a);
    EXPECT_EQ(usecase::WeaponSlotAccess().GetCurrentEquipSlotNum(), 1) << "not the current weapon: no change";
    // b in slot 1 is current. Once it is out, the search starts from slot 0, finds c there and
    // makes it current.
    access.UnSlotAndEquipOther(b);
    usecase::WeaponSlotAccess after;
    EXPECT_EQ(after.GetCurrentEquipSlotNum(), 0);
    EXPECT_EQ(after.GetCurrentEquipItemID(), c);
    after.UnSlotAndEquipOther(c);
    EXPECT_EQ(usecase::WeaponSlotAccess().GetCurrentEquipSlotNum(), 0) << "every slot empty: it stays";
    EXPECT_THAT(usecase::WeaponSlotAccess().GetItemIDs(), ElementsAre(-1, -1, -1));

    usecase::WeaponSlotAccess again;
    again.SetItem(a, 2);
    again.ChangeCurrentEquipSlot(EquipSlot(a));
    EXPECT_EQ(usecase::WeaponSlotAccess().GetCurrentEquipItemID(), a);
    // b was taken out above, so no slot holds it and it cannot become current.
    EXPECT_THROW(again.ChangeCurrentEquipSlot(EquipSlot(b)), std::runtime_error);
    again.UnSlot(a);
    EXPECT_EQ(usecase::WeaponSlotAccess().GetCurrentEquipItemID(), -1);
}

TEST_F(WeaponSlotAccessTest, TheSaveFileKeepsTheCurrentSlotAndEachSlotsWeapon) {
    const int a = Weapon("A"), b = Weapon("B");
    // The callback supplies the slot count, which makes the test independent of the player's
    // level.
    infra::SaveFileEquipSlotSetRepo three([] { return 3; });
    EquipSlotSet set(3, 1);
    set.Equip(EquipSlot(a), 1);
    set.Equip(EquipSlot(b), 2);
    three.Save(set);
    Engine::KeyValueFile file(infra::SaveFileEquipSlotSetRepo::FileName);
    // The file has one key for the current slot number and one per slot, named by its number. A
    // slot holds either an id in decimal or the word "empty".
    EXPECT_EQ(file.GetString("current_equip_slot"), "1");
    EXPECT_EQ(file.GetString("0"), "empty");
    EXPECT_EQ(file.GetString("1"), std::to_string(a));
    EXPECT_EQ(file.GetString("2"), std::to_string(b));

    auto loaded = three.Load();
    ASSERT_TRUE(loaded);
    EXPECT_THAT(Contents(*loaded), ElementsAre(0, a, b));
    EXPECT_EQ(loaded->EquippedSlotNum(), 1);
}

TEST_F(WeaponSlotAccessTest, TheSaveFileFollowsTheLevelAndKeepsOneSlotPerWeapon) {
    {
        Engine::KeyValueFile file(infra::SaveFileEquipSlotSetRepo::FileName);
        file.SetString("current_equip_slot", "0");
        file.SetString("0", "21");
        file.SetString("1", "22");
        // Two slots with the same weapon cannot come from the set, so the file is written by hand.
        // On loading, 22 goes to slot 1 first and is then moved to slot 2.
        file.SetString("2", "22");
        file.Save();
    }
    auto three = infra::SaveFileEquipSlotSetRepo([] { return 3; }).Load();
    ASSERT_TRUE(three);
    EXPECT_THAT(Contents(*three), ElementsAre(21, 0, 22)) << "an id under two numbers ends in the higher";

    // Written with one slot, read with three: the new slots are empty.
    infra::SaveFileEquipSlotSetRepo([] { return 1; }).Save(Filled({{0, 31}}, 1));
    // Saving one slot rewrote key 0 and left 22 under both 1 and 2. The duplicate is therefore
    // resolved as before, and slot 1 ends up empty.
    auto grown = infra::SaveFileEquipSlotSetRepo([] { return 3; }).Load();
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->Size(), 3);
    EXPECT_THAT(Contents(*grown), ElementsAre(31, 0, 22)) << "keys above the saved size stay in the file";

    // The default count is the registered player's (level 1: one slot).
    auto byLevel = infra::SaveFileEquipSlotSetRepo().Load();
    ASSERT_TRUE(byLevel);
    EXPECT_EQ(byLevel->Size(), 1);

    {
        Engine::KeyValueFile file(infra::SaveFileEquipSlotSetRepo::FileName);
        // Text that is neither "empty" nor a number makes Load throw, whereas a file that does not
        // exist gives an empty result, as the last check shows.
        file.SetString("1", "sword");
        file.Save();
    }
    EXPECT_THROW(infra::SaveFileEquipSlotSetRepo([] { return 3; }).Load(), std::invalid_argument);
    infra::SaveFileEquipSlotSetRepo().Remove();
    EXPECT_FALSE(infra::SaveFileEquipSlotSetRepo().Load());
}

// Runs on ItemFixture itself, since PlayerAtLevel provides the player.
TEST_F(ItemFixture, SlotsFollowThePlayersLevelAtEveryLoad) {
    PlayerManager& player = PlayerAtLevel(4);
    EXPECT_EQ(usecase::WeaponSlotSizeCalc(&player).Calc(), 1);
    usecase::WeaponSlotAccess().SetItem(41, 0);

    // Nothing is saved between the rounds: the set read back was written with one slot at level 4,
    // and the further slots come from the level at the moment of loading.
    for (auto [level, slots] : {std::pair{5, 2}, {15, 3}}) {
        player.SetTestPlayerEXP(std::make_unique<FixedLevelForSlots>(level));
        EXPECT_EQ(usecase::WeaponSlotSizeCalc(&player).Calc(), slots);
        usecase::WeaponSlotAccess grown;
        EXPECT_EQ(grown.Set().Size(), slots) << "level " << level;
        EXPECT_EQ(grown.Set().GetEquippedItemID(), 41) << "no weapon is lost when slots are added";
    }
    EXPECT_THAT(usecase::WeaponSlotAccess().GetItemIDs(), ElementsAre(41, -1, -1));
}

}  // namespace
