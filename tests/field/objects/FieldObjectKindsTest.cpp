/*
 * Puts single kinds of field object through their player actions and checks what follows in the
 * item stores, the field's rows, the toasts and the sounds. Each test makes its object with the
 * inherited Make, calls the action directly and, where the effect takes time, lets frames pass
 * with Run before looking. The tests of refused gifts first block the loot with BusyLoot and
 * release it with FreeLoot. That order matters, because both work on the same presenter and
 * FreeLoot empties what BusyLoot left waiting.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/time/UnixTime.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/Dialogs.h"
#include "field/FieldItem.h"
#include "field/FieldKindTest.h"
#include "field/objects/FieldDungeonCrystal.h"
#include "field/objects/FieldDungeonLostDrop.h"
#include "field/objects/FieldHugeWoods.h"
#include "field/objects/FieldManaTree.h"
#include "field/objects/FieldWarpRune.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/io/YamlDocument.h"
#include "ui/UIManager.h"

namespace {

using namespace Quarn::Field;
using Type = FieldObject::Type;

class FieldObjectKindsTest : public FieldKindTest {
  protected:
    // Keeps the first of two got items on view and the second waiting, so that a further gift is refused.
    HoldingPresenter& BusyLoot() {
        // The presenter has to be set before the two rations are handed over, and the second that
        // runs afterwards lets the loot put the first of them on view.
        LootManager::SetPresenter(&presenter_);
        const auto ration = ItemGen::GenItemDictByName("ration");
        EXPECT_TRUE(loot_->GetSpecificItems({ration, ration}, HowGot::chest, false));
        Run(1);
        return presenter_;
    }
    // Lets the loot hand out what waits, taking each at once.
    void FreeLoot() {
        // With no presenter set the waiting items need no viewing, so two seconds are enough to
        // empty the queue. The presenter then goes back with viewing cleared, so that the next
        // gift is accepted and recorded in its shown list.
        LootManager::SetPresenter(nullptr);
        presenter_.viewing = false;
        Run(2);
        LootManager::SetPresenter(&presenter_);
    }
    HoldingPresenter presenter_;
};

TEST_F(FieldObjectKindsTest, ACrystalBreaksOnlyOnceItsGiftIsTaken) {
    // The second crystal is never dumped. It keeps the count from falling to zero, so a drop from
    // 2 to 1 shows that just the dumped crystal stopped counting.
    auto& a = Make<FieldDungeonCrystal>(Type::strange_crystal, {1, 0, 0});
    Make<FieldDungeonCrystal>(Type::strange_crystal, {5, 0, 0});
    EXPECT_EQ(FieldDungeonCrystal::CountStanding(), 2);

    BusyLoot();
    a.Dump();
    Run(2);
    EXPECT_EQ(FieldDungeonCrystal::CountStanding(), 2) << "a refused gift leaves the crystal standing";
    EXPECT_EQ(Rows().size(), 2u);

    FreeLoot();
    a.Dump();
    // The count falls within the Dump call itself, before a frame has run, while the row lasts as
    // long as the fade: two rows after one second, one row after two.
    EXPECT_EQ(FieldDungeonCrystal::CountStanding(), 1) << "a breaking crystal feeds the master no more";
    EXPECT_FALSE(a.Owner().GetComponent<FieldObject>()->CanAccess());
    EXPECT_TRUE(Toasted("Field/weakened_dungeon_master"));
    Run(1.0);
    EXPECT_EQ(presenter_.shown.back().itemInfo.value("name", ""), "mana_crystal");
    EXPECT_EQ(Rows().size(), 2u) << "still fading";
    Run(1.0);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(FieldObjectKindsTest, AHugeTreeFallsOnlyToTheAxeAndOnlyOnYes) {
    // The dialog templates and a UIManager must be there before the second Dump, which asks a
    // question instead of felling the tree.
    Quarn::Dialogs::RegisterTemplates();
    UIManager::RegisterTemplates();
    Engine::Object::Create("UIManager").AddComponent<UIManager>();
    auto& tree = Make<FieldHugeWoods>(Type::decoration);
    tree.Dump();
    EXPECT_TRUE(Toasted("Event/anoy_wood"));

    Storage::AddItem2Inventory(FieldHugeWoods::RemoverName, "");
    tree.Dump();
    EXPECT_EQ(Storage::CountItemByName(FieldHugeWoods::RemoverName, "inventory"), 1) << "asked first";
    // Calling Remove directly plays the answer yes. It uses up the one remover in the bag and
    // starts the fade, and the row goes when the fade ends.
    tree.Remove();
    EXPECT_EQ(Storage::CountItemByName(FieldHugeWoods::RemoverName, "inventory"), 0);
    EXPECT_TRUE(tree.IsFading());
    Run(3.2);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(FieldObjectKindsTest, AFieldItemIsPickedIntoTheBagWhileThereIsRoom) {
    // The potion itself is kept in the field's storage at the place "put". The id returned here
    // goes into param, which ties the object lying on the ground to that stored item.
    const std::int64_t put = Storage::AddItem("hp_potion", "", 1, false, "put", FieldStorage());
    auto& item = Make<FieldItem>(Type::item, {0, 0, 0}, false);
    item.param = {{"hp_potion"}, {put}};
    item.Owner().GetComponent<FieldObject>()->Insert2DB("Models/item_potion_red");
    EXPECT_EQ(item.GetName(), "Healing Potion");
    // Only the ground's distance counts.
    for (auto [at, reach] : {std::pair{glm::vec3(2.9f, 10, 0), true}, {glm::vec3(2.2f, 0, 2.2f), false}})
        EXPECT_EQ(item.IsReach(at), reach) << at.x << "," << at.y << "," << at.z;

    // Lockpicks fill the bag to its present limit, so the pick is refused with a toast and the
    // item's row has to stay.
    Storage::AddItem2Inventory("lockpick", "", Storage::MaxInventoryNow());
    item.Pick();
    EXPECT_TRUE(Toasted("etc/no_inventory_space"));
    EXPECT_EQ(Rows().size(), 1u);

    // Once the bag is empty the same Pick succeeds and moves the potion from one storage to the
    // other, so both ends are checked.
    Storage::DeleteItemsByPlace("inventory", DBHelper::StorageDBPath());
    item.Pick();
    Run(0.1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_THAT(Place("inventory"), testing::ElementsAre(testing::Pair("hp_potion", 1)));
    EXPECT_TRUE(Place("put", FieldStorage()).empty());
    EXPECT_EQ(speaker_.sounds.back(), SpeakerPaths::pickUpSE);
}

TEST_F(FieldObjectKindsTest, TheLostPileGivesBackEverythingLost) {
    // Both stacks lie in the field's own storage and come back to the inventory of that storage,
    // not to the default one that the item test looks at. The counts 3 and 2 must survive the
    // move.
    Storage::AddItem("hp_potion", "", 3, false, "lost", FieldStorage());
    Storage::AddItem("lockpick", "", 2, false, "lost", FieldStorage());
    auto& pile = Make<FieldDungeonLostDrop>(Type::dungeon_drop);
    pile.Pick();
    Run(0.1);
    EXPECT_TRUE(Place("lost", FieldStorage()).empty());
    EXPECT_THAT(Place("inventory", FieldStorage()),
                testing::ElementsAre(testing::Pair("hp_potion", 3), testing::Pair("lockpick", 2)));
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Toasted("etc/get_lost_item"));
}

TEST_F(FieldObjectKindsTest, TheManaTreeYieldsOnceADayAndOnlyAGiftTakenCounts) {
    // The tree's talk, over at once: the tree gives when its chart goes.
    Engine::Templates::Register("Dialogue/MiniEvent/mana_tree", [](Engine::Object& root) {
        auto& chart = root.AddComponent<Engine::Dialogue::Flowchart>();
        // The chart's first block calls an empty one, so the talk ends by itself within a few
        // frames and no choice has to be made.
        Engine::Dialogue::ChartLoader::Parse(
            Engine::YamlDocument::Parse("variables: {CanPick: boolean}\nblocks:\n  Start:\n"
                                        "    - Call: {targetBlock: end}\n  end: []\n",
                                        "mana_tree.yaml"),
            "mana_tree", chart);
    });
    // The next pick is set 100 seconds after this time, so the first talk comes too early.
    Engine::Clock::SetUnixTime(1'800'000'000);
    auto& tree = Make<FieldManaTree>(Type::decoration);
    tree.param.nextPickTime = 1'800'000'100;
    tree.Talk(0);
    Run(2);
    EXPECT_TRUE(Place("inventory", FieldStorage()).empty()) << "before its time the tree gives nothing";

    // Zero lies long past, so the tree is ripe and only the busy loot stands in the way. If the
    // refusal still moved nextPickTime, the player would lose a day's fruit.
    tree.param.nextPickTime = 0;
    BusyLoot();
    tree.Talk(0);
    Run(0.2);
    EXPECT_EQ(tree.param.nextPickTime, 0) << "a refused gift keeps the tree ready";

    FreeLoot();
    // Talk only starts the chart, so the time is still 0 straight after the call. It becomes now
    // plus 86400 seconds, one day, when the chart ends, and the row's JSON has to hold the same
    // number.
    tree.Talk(0);
    EXPECT_EQ(tree.param.nextPickTime, 0) << "nothing is given while the tree talks";
    Run(0.2);
    EXPECT_EQ(tree.param.nextPickTime, UnixTime::Now() + 86400);
    EXPECT_THAT(Rows()[0].json, testing::HasSubstr(std::to_string(UnixTime::Now() + 86400)));
    // A single call could miss a number outside 1 to 3 that comes up now and then, hence the
    // fifty.
    for (int i = 0; i < 50; ++i) {
        const int n = FieldManaTree::FruitNum();
        EXPECT_TRUE(n >= 1 && n <= 3) << n;
    }
}

TEST_F(FieldObjectKindsTest, AWarpRuneNeedsItsFlagAndStandsOutOfReachAtTwoAndAHalf) {
    auto& rune = Make<FieldWarpRune>(Type::warp_rune);
    rune.param.targetSceneName = "TestDungeon";
    rune.param.unlockFlag = "first_dungeon_opened";
    rune.param.readbaleTargetPlaceName = "Field/place_test_dungeon";
    // The limit itself is out of reach here, whereas the post box includes it.
    EXPECT_FALSE(rune.IsReach({2.5f, 0, 0}));
    EXPECT_TRUE(rune.IsReach({2.49f, 0, 0}));
    rune.Check();
    EXPECT_EQ(toast_->texts.back(), "This circle leads to:\nThe first dungeon");
    // The unlock flag is not set in this test, so Warp has to refuse without the warp sound. The
    // list is tested for being empty first, because back() on an empty vector is undefined.
    rune.Warp();
    EXPECT_TRUE(Toasted("Field/meybe_unauthorized"));
    EXPECT_TRUE(speaker_.sounds.empty() || speaker_.sounds.back() != SpeakerPaths::warpSE);

    // Cutting at the first comma leaves the first member, so this pins the order in which the
    // members are written as well as the value.
    const auto json = rune.DumpJSON();
    EXPECT_EQ(json.substr(0, json.find(',')), "{\"targetSceneName\":\"TestDungeon\"");
}

}  // namespace
