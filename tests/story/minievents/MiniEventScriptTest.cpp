/*
 * Runs scenario scripts end to end against small charts written in the tests. Play registers such
 * a chart under the scenario's own path, starts the event and lets time pass until the chart is
 * gone; the tests then look at what the script did to inventory, WP, money, weapon or flags. The
 * chart's variables are the only channel between the two sides: the script fills some in before
 * the answers run, and reads others back once the chart has ended. Several tests play a scenario
 * twice, with loot blocked and then free, since a trade must not be settled while its reward
 * cannot be handed over.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/flags/Flag.h"
#include "field/FieldDB.h"
#include "items/ItemGen.h"
#include "items/kinds/MagickMap.h"
#include "items/loot/LootTest.h"
#include "items/weapons/WeaponUtility.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Templates.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/io/YamlDocument.h"
#include "platform/text/Localization.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "story/minievents/MiniEventManager.h"
#include "story/minievents/scripts/StoryEvents.h"

namespace {

using Engine::Object;
using Scenario = MiniEventManager::Scenario;

// Each scenario's script against a chart that answers as a player would (the chart's commands after "Start"), with
// a level-10 player and the game's catalogue.
class MiniEventScriptTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        // Matches JapaneseResPath, under which Play registers its charts.
        Engine::Localization::SetCurrent(Engine::Language::Japanese);
        FieldDB::CreateTable();
    }
    void TearDown() override {
        // Registrations are not tied to the fixture's life, so each path is overwritten with a
        // builder that adds nothing. Otherwise a later test that starts the same scenario would
        // get this test's answers.
        for (const std::string& path : registered_) Engine::Templates::Register(path, [](Object&) {});
        LootTest::TearDown();
    }

    // Plays the scenario to its end: its chart declares `variables` and runs `answers` first.
    void Play(Scenario scenario, const std::string& variables, const std::string& answers) {
        const std::string path = MiniEventManager::JapaneseResPath(scenario);
        // The answers are pasted in as commands of the Start block, so they need its four-space
        // indentation and a line break at the end of each. The closing Call leads to an empty
        // block, which lets the chart finish by itself.
        const std::string yaml = "variables:\n" + variables + "blocks:\n  Start:\n" + answers +
                                 "    - Call: {targetBlock: end}\n  end: []\n";
        registered_.push_back(path);
        // Path and text are captured by value because the builder stays registered after Play has
        // returned and its locals are gone.
        Engine::Templates::Register(path, [path, yaml](Object& root) {
            auto& chart = root.AddComponent<Engine::Dialogue::Flowchart>();
            Engine::Dialogue::ChartLoader::Parse(Engine::YamlDocument::Parse(yaml, path + ".yaml"), path, chart);
        });
        // A handle rather than a pointer, as the chart object is destroyed during the run and the
        // check below must be able to see that it is gone.
        Engine::Handle<Object> chart(MiniEventManager::StartQuickEvent(-1, scenario));
        // An ASSERT here leaves only Play, not the test that called it, so the caller's own checks
        // still run after a failure.
        ASSERT_TRUE(chart.Get());
        Run(0.3);
        ASSERT_FALSE(chart.Get()) << "the chart reached its end";
    }
    int InventoryCount(std::string_view type) {
        int n = 0;
        // Sums the stack sizes rather than counting entries, so three maps give 3 however they are
        // stacked.
        for (const auto& info : Quarn::Item::Item::GetAllOwnItemInfo("inventory"))
            if (info.type == type) n += info.num;
        return n;
    }
    // Loot that the presentation has taken on: queued, or on view.
    int Handed() { return loot_->QueuedCount() + static_cast<int>(presenter_.shown.size()); }
    // Makes the loot manager act as if its item list were open, the state in which the scripts
    // cannot hand over a reward.
    void Busy(bool busy) { loot_->SetOnCheckItemDictList(busy); }

    HoldingPresenter presenter_;
    std::vector<std::string> registered_;
};

TEST_F(MiniEventScriptTest, SpentMapsChangeHandsOnlyOnceTheirRewardsAreTakenOn) {
    // Without a presenter the maps reach the inventory and leave no trace in presenter_.shown, so
    // Handed() later counts the rewards alone.
    LootManager::SetPresenter(nullptr);
    ASSERT_TRUE(MagickMap::GetMagickMap(3, "long_gone_cave", ""));  // no record: the maps no longer work
    Run(4);                                                         // the maps are taken one by one
    ASSERT_EQ(InventoryCount("magick_map"), 3);
    LootManager::SetPresenter(&presenter_);
    const std::string vars = "  mapNum: integer\n  gaveMap: boolean\n";
    const std::string trade = "    - SetVariable: {variable: gaveMap, op: \"=\", value: true}\n";

    Busy(true);  // other loot is on view: no rewards can be handed over now
    Play(Scenario::encount_map_mania, vars, trade);
    EXPECT_EQ(InventoryCount("magick_map"), 3) << "the maps stay with the player";

    Busy(false);
    // The trade sits inside an If on mapNum, so it goes through only if the script reported
    // exactly 3 maps. With a wrong number gaveMap would stay unset and the maps would still be
    // there.
    Play(Scenario::encount_map_mania, vars,
         "    - If: {variable: mapNum, op: \"==\", value: 3}\n" + trade + "    - End: {}\n");
    EXPECT_EQ(InventoryCount("magick_map"), 0);
    EXPECT_EQ(Handed(), 3) << "one reward a map, together";
}

TEST_F(MiniEventScriptTest, TheDevelopersTradeTakesTheFirstMapWhetherItWorksOrNot) {
    LootManager::SetPresenter(nullptr);
    ASSERT_TRUE(MagickMap::GetMagickMap(2, "long_gone_cave", ""));
    Run(3);
    ASSERT_EQ(InventoryCount("magick_map"), 2);
    LootManager::SetPresenter(&presenter_);
    // Two maps are held, yet this scenario reports mapNum as 1 and takes one for one reward,
    // unlike the map mania trade, which takes them all.
    Play(Scenario::test1, "  mapNum: integer\n  gaveMap: boolean\n",
         "    - If: {variable: mapNum, op: \"==\", value: 1}\n"
         "    - SetVariable: {variable: gaveMap, op: \"=\", value: true}\n    - End: {}\n");
    EXPECT_EQ(InventoryCount("magick_map"), 1);
    EXPECT_EQ(Handed(), 1);
}

TEST_F(MiniEventScriptTest, TheRingGamesWPIsPaidOnlyForRingsHandedOver) {
    LootManager::SetPresenter(&presenter_);
    // Adding the whole maximum fills WP from any starting point; the value is read afterwards so
    // that the checks compare with what the player really has.
    player_->AddWP(player_->MaxWP());
    const int full = player_->WP();
    const std::string vars = "  cost: integer\n  wp: integer\n  SuccessRate: float\n  rings: integer\n";
    // The chart lowers only its own wp variable, by the script's cost for each throw. The player's
    // WP changes when the script settles up at the end, which is why a blocked reward can leave it
    // untouched.
    const std::string twoThrows =
        "    - SetVariable: {variable: wp, op: \"-=\", value: {variable: cost}}\n"
        "    - SetVariable: {variable: wp, op: \"-=\", value: {variable: cost}}\n";
    Busy(true);
    Play(Scenario::pick_ring, vars, twoThrows + "    - SetVariable: {variable: rings, op: \"=\", value: 2}\n");
    EXPECT_EQ(player_->WP(), full);
    Busy(false);
    Play(Scenario::pick_ring, vars, twoThrows + "    - SetVariable: {variable: rings, op: \"=\", value: 2}\n");
    // Two throws at a cost of 2 each make 4; the blocked play before this one added nothing to the
    // bill.
    EXPECT_EQ(player_->WP(), full - 4);
    EXPECT_EQ(Handed(), 2);
    Play(Scenario::pick_ring, vars, twoThrows);
    EXPECT_EQ(player_->WP(), full - 8) << "throws that won nothing are paid too";
}

TEST_F(MiniEventScriptTest, TheSmithRaisesTheWornWeaponOneLevelForItsPrice) {
    const Json weapon = ItemGen::GenWeapon(3, 2);
    const auto id = static_cast<int>(
        Storage::AddItem(weapon["name"].get<std::string>(), weapon.dump(), 1, true, Storage::DefaultStoragePlace));
    // The smith works on the worn weapon, so the stored item has to be put in slot 0 and marked as
    // equipped before the event starts.
    Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(id, 0);
    Storage::ReplaceEquip(id);
    ASSERT_EQ(WeaponUtility::GetWeaponInfo(id).level, 3);
    // Adds the difference to 1000, so the purse is exact whatever the player began with: 1000 -
    // 600 leaves the 400 checked below.
    player_->AddMoney(1000 - player_->Money(), true);
    const std::string vars =
        "  isEquip: boolean\n  isLevelMax: boolean\n  haveEnoughGold: boolean\n"
        "  cost: integer\n  success: boolean\n";
    // Success is set only inside both Ifs, so a raised weapon also proves that the script offered
    // 200 * 3 = 600 and found the gold sufficient.
    Play(Scenario::encount_blacksmith, vars,
         "    - If: {variable: cost, op: \"==\", value: 600}\n"
         "    - If: {variable: haveEnoughGold, is: true}\n"
         "    - SetVariable: {variable: success, op: \"=\", value: true}\n    - End: {}\n    - End: {}\n");
    EXPECT_EQ(WeaponUtility::GetWeaponInfo(id).level, 4);
    EXPECT_EQ(player_->Money(), 400);
    Play(Scenario::encount_blacksmith, vars, "");
    EXPECT_EQ(player_->Money(), 400) << "no deal, no charge";
}

TEST_F(MiniEventScriptTest, ThePharmacistsStoryMovesOnAStepAtATimeAndWaitsWhileItsGiftCannotBeGiven) {
    LootManager::SetPresenter(&presenter_);
    const std::string flag = MiniEvent::MadPharmacistEvent::EvnetProgressFlag();
    EXPECT_EQ(flag, "mad_pharmacist_progress");
    const std::string vars = "  progress: integer\n  success: boolean\n  red_potion: boolean\n";
    // Builds the answers of a visit that went well: the chart itself names the next progress
    // value, and the script stores it in the flag.
    auto step = [](int next) {
        return "    - SetVariable: {variable: success, op: \"=\", value: true}\n"
               "    - SetVariable: {variable: progress, op: \"=\", value: " +
               std::to_string(next) + "}\n";
    };
    Play(Scenario::mad_pharmacist, vars,
         "    - If: {variable: progress, op: \"==\", value: 0}\n" + step(1) + "    - End: {}\n");
    // The default of -1 tells a flag that was never written from one that holds 0.
    EXPECT_EQ(Flag::TryGetValue(flag, -1), 1);

    // Jumps straight to the stage before the red potion instead of playing the steps between.
    Flag::UpdateOrInsertValue(flag, 4);
    Play(Scenario::mad_pharmacist, vars,
         step(5) + "    - SetVariable: {variable: red_potion, op: \"=\", value: true}\n");
    EXPECT_EQ(Flag::TryGetValue(flag, -1), 5);
    EXPECT_EQ(Flag::TryGetValue("_feature_extended_perception", 0), 1) << "the red potion's lasting gift";

    Busy(true);
    Play(Scenario::mad_pharmacist, vars, step(6));
    EXPECT_EQ(Flag::TryGetValue(flag, -1), 5) << "the last gift waits for a moment it can be given";
    Busy(false);
    Play(Scenario::mad_pharmacist, vars, step(6));
    EXPECT_EQ(Flag::TryGetValue(flag, -1), 6);
    // Counts over all the plays above, so the steps to 1 and 5 handed over no loot and the blocked
    // visit left nothing queued.
    EXPECT_EQ(Handed(), 1);
}

TEST_F(MiniEventScriptTest, TheSoldierEnlistsOnlyAHunterWhoHasNotJoined) {
    using Raid = Quarn::GameEvent::DuvevaDerovaz2020;
    const std::string flag(Raid::EvnetProgressFlag);
    const std::string vars = "  joined: boolean\n  win: boolean\n";
    const std::string join = "    - SetVariable: {variable: joined, op: \"=\", value: true}\n";
    // {progress before, the player's answer, progress after}
    for (auto [before, answer, after] :
         {std::tuple{-1, std::string(), -1}, {-1, join, 100}, {100, join, 100}, {200, join, 200}}) {
        // A negative start means no flag at all. The row must be deleted because the rounds share
        // one store, and the check then reads its default of -1.
        if (before < 0)
            Flag::Delete(flag);
        else
            Flag::UpdateOrInsertValue(flag, before);
        // Joining moves a missing flag to 100, but 100 and 200 stay as they are: a second yes must
        // not throw a hunter who is further on back to the start.
        Play(Scenario::dragon_hunters_talk_soldier, vars, answer);
        EXPECT_EQ(Flag::TryGetValue(flag, -1), after) << "from " << before;
    }
}

}  // namespace
