/*
 * Checks the queue that decides whether a newly got item is shown or goes straight into storage.
 * Registering returns true when the item was queued for showing and false when it was quick-got,
 * in which case the signal fires and the item is stored at once. The choice depends on the item,
 * on how it was got and on what was shown before. The field's type and state decide which database
 * a quick-got item lands in.
 */
#include <gmock/gmock.h>

#include "field/FieldManager.h"
#include "items/loot/GotItemInfoQueue.h"
#include "items/loot/LootTest.h"

namespace {

using Quarn::Item::Loot::GotItemInfoQueue;
using Quarn::Item::Loot::GotItemLootInfo;
using testing::ElementsAre;
using testing::Pair;

class GotItemInfoQueueTest : public LootTest {
  protected:
    bool Register(std::string_view name, HowGot how) {
        return queue_.RegisterOrQuickGet(GotItemLootInfo(ItemGen::GenItemDictByName(name), how));
    }
    GotItemInfoQueue queue_;
};

TEST_F(GotItemInfoQueueTest, ACommonMaterialIsShownOnceThenQuickGotFromDropsGatheringAndCrafts) {
    std::vector<std::string> popped;
    // The slot writes into popped, which is declared first and so is destroyed after the
    // connection.
    auto connection = GotItemInfoQueue::OnQuickGot.Connect(
        [&](const Quarn::Item::Item::ItemInfo& info) { popped.push_back(info.name); });
    EXPECT_TRUE(Register("slime_jelly", HowGot::drop));
    EXPECT_FALSE(Register("slime_jelly", HowGot::drop));
    EXPECT_FALSE(Register("slime_jelly", HowGot::gather));
    EXPECT_FALSE(Register("slime_jelly", HowGot::craft));
    // Shown again when got another way.
    for (HowGot how : {HowGot::chest, HowGot::quest_reward, HowGot::buy, HowGot::none})
        EXPECT_TRUE(Register("slime_jelly", how)) << Engine::EnumName(how);
    // A material of rarity 4 or more is always shown, and a potion never quick-got nor recorded.
    Json rare = ItemGen::GenItemDictByName("slime_jelly");
    // Rarity is held as text in the item dictionary, so it is set as a string.
    rare["rarity"] = "4";
    EXPECT_TRUE(queue_.RegisterOrQuickGet(GotItemLootInfo(rare, HowGot::drop)));
    EXPECT_TRUE(queue_.RegisterOrQuickGet(GotItemLootInfo(rare, HowGot::drop)));
    EXPECT_TRUE(Register("hp_potion", HowGot::drop));
    EXPECT_TRUE(Register("hp_potion", HowGot::drop));

    // One first jelly, four got in other ways, two rare ones and two potions make nine; the three
    // quick-got jellies are not queued.
    EXPECT_EQ(queue_.Count(), 9);
    EXPECT_THAT(popped, ElementsAre("slime_jelly", "slime_jelly", "slime_jelly"));
    // Queued items are not stored by the queue, so the inventory holds just the three quick-got
    // ones.
    EXPECT_THAT(Place("inventory"), ElementsAre(Pair("slime_jelly", 3)));
    EXPECT_EQ(queue_.Dequeue().itemInfo["name"], "slime_jelly");
    queue_.Clear();
    EXPECT_TRUE(queue_.Empty());
    EXPECT_THROW(queue_.Dequeue(), std::out_of_range);
}

TEST_F(GotItemInfoQueueTest, AQuickGotMaterialStaysInADungeonThatIsNotOwn) {
    auto& field = Engine::Object::Create("Field").AddComponent<Quarn::Field::FieldManager>();
    field.SetCurrentFieldType(Quarn::Field::FieldManager::FieldType::dungeon);
    field.SetState(Quarn::Field::FieldManager::FieldState::share);
    const std::string fieldDB = DBHelper::GenDBFullPath("field_storage.sqlite");
    // The field's storage needs its table before a quick-got item can be written to it.
    Storage::CreateStorageTable(fieldDB);
    field.SetStorageDBFullPath(fieldDB);
    // This first wood is merely queued; it is registered so that the next one counts as already
    // shown.
    Register("wood", HowGot::gather);
    EXPECT_FALSE(Register("wood", HowGot::gather));
    EXPECT_THAT(Place("inventory", fieldDB), ElementsAre(Pair("wood", 1)));
    EXPECT_TRUE(Place("inventory").empty());
    field.SetState(Quarn::Field::FieldManager::FieldState::own);
    EXPECT_FALSE(Register("wood", HowGot::gather));
    // A count of one shows that the wood in the field's storage stayed there when the dungeon
    // changed hands.
    EXPECT_THAT(Place("inventory"), ElementsAre(Pair("wood", 1)));
}

TEST(GotItemLootInfo, OnlyQuestRewardsMayLeaveAnUnsafeDungeon) {
    using HowGot = Quarn::Item::Loot::HowGot;
    // Runs over the enum's values instead of a written list, so a newly added way is tested too.
    for (HowGot how : Engine::EnumValues<HowGot>())
        EXPECT_EQ(GotItemLootInfo({}, how).CanOwnInUnsafeDungeon(), how == HowGot::quest_reward);
}

}  // namespace
