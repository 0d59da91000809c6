/*
 * Checks that tutorial pages are offered once and shown one at a time, and that the activity
 * states follow the objects of a running scene. The fixture supplies the started player, battle
 * driver and speaker, and each test adds whatever else a state looks at. A flag records that a
 * tutorial was offered, while the recorded page sound tells when a page really opens, so the two
 * are checked apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/flags/Flag.h"
#include "app/util/Utility.h"
#include "items/loot/LootManager.h"
#include "online/help/WebViewManager.h"
#include "player/PlayerSceneTest.h"
#include "player/activity/PlayerActivityManager.h"
#include "player/activity/PlayerActivityState.h"
#include "story/OnFinishEventDeleter.h"
#include "ui/IVCanvas.h"

using Tutorial = PlayerActivityManager::Tutorial;

namespace {

class PlayerActivityTest : public PlayerScene::Test {};

TEST_F(PlayerActivityTest, ATutorialIsOfferedOnceUnlessAskedAgain) {
    // The fixture adds no such component by name, yet one is found on the manager object, and a
    // second call returns the same one.
    PlayerActivityManager* manager = PlayerActivityManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->Owner(), Utility::GetManager());
    EXPECT_EQ(PlayerActivityManager::Instance(), manager);
    // Each page that opens turns with the page sound.
    auto pages = [&] { return std::count(speaker.sounds.begin(), speaker.sounds.end(), "Sounds/SE/page"); };
    // Destroying the popup stands for the player closing it, and the second of frames gives the
    // queue time to open the next page. With no popup open, only time passes.
    auto closePage = [] {
        if (Engine::Object* popup = WebViewManager::PopUp()) Engine::Object::Destroy(*popup);
        Run(1);
    };
    EXPECT_FALSE(Flag::Check("disturb"));
    manager->TryTutorial(Tutorial::disturb, "disturb");
    EXPECT_EQ(Flag::GetValue("disturb"), 1) << "set as the page is queued";
    Run(1);
    EXPECT_EQ(pages(), 1);
    closePage();
    manager->TryTutorial(Tutorial::disturb, "disturb");
    Run(1);
    EXPECT_EQ(pages(), 1) << "offered twice, shown once";
    // The last argument offers the page again although its flag is already 1.
    manager->TryTutorial(Tutorial::disturb, "disturb", true);
    manager->TryTutorial(Tutorial::battle, "battle");
    Run(1);
    EXPECT_EQ(pages(), 2) << "the second waits while the first is open";
    closePage();
    EXPECT_EQ(pages(), 3);
    closePage();
    // Several pages share one flag, which is set at once and not after the last page.
    manager->TryTutorial(Tutorial::first_tutorial, {"first", "goal", "quest1"});
    EXPECT_EQ(Flag::GetValue("first_tutorial"), 1);
    EXPECT_EQ(PlayerActivityManager::PagePath("plant-space"), "tutorial/plant-space.html");
}

TEST_F(PlayerActivityTest, TheStatesFollowTheBattleTheHPTheItemWindowAndMiniEvents) {
    EXPECT_FALSE(PlayerActivityState::IsBattle());
    battle->SetBattleMode(true);
    EXPECT_TRUE(PlayerActivityState::IsBattle());

    EXPECT_FALSE(PlayerActivityState::IsNoHP());
    player->SetHP(0);
    EXPECT_TRUE(PlayerActivityState::IsNoHP());

    auto& loot = Engine::Object::Create("Loot").AddComponent<Quarn::Item::Loot::LootManager>();
    auto& viewer = Engine::Object::Create("IVCanvas").AddComponent<IVCanvas>();
    Engine::Object& window = Engine::Object::Create("ItemWindow");
    viewer.SetItemWindow(&window);
    EXPECT_TRUE(PlayerActivityState::IsViewingItem());
    EXPECT_FALSE(PlayerActivityState::IsGettingItem()) << "use mode";
    // With the loot queue done, pick mode alone counts as getting an item and look mode does not.
    // A running loot check counts even in look mode, as the steps below show.
    viewer.SetCurrentItemViewerMode(IVCanvas::ItemViewerMode::pick);
    EXPECT_TRUE(PlayerActivityState::IsGettingItem()) << "a got item offered, the queue done";
    viewer.SetCurrentItemViewerMode(IVCanvas::ItemViewerMode::look);
    EXPECT_FALSE(PlayerActivityState::IsGettingItem());
    loot.SetOnCheckItemDictList(true);
    EXPECT_TRUE(PlayerActivityState::IsGettingItem());
    // The viewer still holds the window, so it is the window's active state that decides.
    window.SetActive(false);
    EXPECT_FALSE(PlayerActivityState::IsViewingItem());

    EXPECT_FALSE(PlayerActivityState::IsMiniEvent());
    // The component's presence is enough; no frame has to run first.
    Engine::Object::Create("Event").AddComponent<OnFinishEventDeleter>();
    EXPECT_TRUE(PlayerActivityState::IsMiniEvent());
}

TEST_F(PlayerActivityTest, TheFirstBlameOffersTheVirtueTutorial) {
    // A loss given with false leaves the tutorial flag unset; the same loss given with true sets
    // it.
    player->AddVirture(-10, false);
    EXPECT_FALSE(Flag::Check("virtue"));
    player->AddVirture(-10, true);
    EXPECT_TRUE(Flag::Check("virtue"));
}

}  // namespace
