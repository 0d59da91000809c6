/*
 * Checks the way from a watched ad to a granted reward, and what happens when a load, an ad or a
 * grant does not go through. ADHandler loads and shows the ad, ADRewardManager shows the button by
 * polling and turns a pending reward into loot, and the presenter records what the player is
 * shown. The pending reward is held in static flags, which outlive a manager, so the fixture
 * clears them on both sides of a test. Tests act by starting the manager and running frames.
 */
#include <gtest/gtest.h>

#include "app/util/Utility.h"
#include "items/ItemGen.h"
#include "items/loot/LootTest.h"
#include "online/ads/ADHandler.h"
#include "online/ads/ADRewardManager.h"
#include "online/ads/RewardedAd.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Settings.h"
#include "platform/ui/Button.h"

namespace {

// The watch-ad button and its reward manager over the loot test's player, with the ad settings of `reward` stones.
class RewardedAdTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        Engine::Settings::Get().Reset();
        // The ad settings have to be declared again after the reset, before StartManager overrides
        // them.
        ADHandler::DeclareSettings(Engine::Settings::Get());
        ADHandler::Reset();
        ADRewardManager::ResetFlags();
        RewardedAd::RegisterTemplate();
        LootManager::SetPresenter(&presenter_);
        // The button exists before any manager, because the tests expect a starting manager to
        // hide it.
        button_ = &Engine::Object::Create(ADRewardManager::kButtonName);
    }
    void TearDown() override {
        ADHandler::Reset();
        ADRewardManager::ResetFlags();
        Engine::Settings::Get().Reset();
        LootTest::TearDown();
    }
    // The order matters: the settings are overridden first, so that InitAds and the manager start
    // with the test's values.
    void StartManager(const std::string& unit, int reward) {
        Engine::Settings::Get().Override(std::string(ADHandler::kUnitSetting) + "=" + unit);
        Engine::Settings::Get().Override(std::string(ADHandler::kRewardSetting) + "=" + std::to_string(reward));
        ADHandler::InitAds();
        Engine::Object::Create("Ads").AddComponent<ADRewardManager>();
    }
    static void NextFrame() { Engine::World::Get().Frame(1.0 / 30.0); }
    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number loses none: 0.2 s gives 6 frames and 1.5 s gives 45.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) NextFrame();
    }
    static Engine::Object* Placard() { return Engine::World::Get().Find("AdPlacardCanvas"); }
    // A placard must be open, as neither lookup is checked.
    static void ClosePlacard() {
        Engine::Object* close = Placard()->FindDeep("CloseAdButton");
        close->GetComponent<Engine::Ui::Button>()->Clicked();
    }
    int Thanks() const {
        return static_cast<int>(std::count(toast_->texts.begin(), toast_->texts.end(),
                                           Utility::Translate("etc/thank_you_for_watching", true)));
    }
    // Amounts are kept as text in the order shown. An item without an amount adds an empty entry,
    // so the size still counts every item shown.
    std::vector<std::string> GrantedAmounts() const {
        std::vector<std::string> amounts;
        for (const auto& info : presenter_.shown) amounts.push_back(info.itemInfo.value("amount", ""));
        return amounts;
    }

    HoldingPresenter presenter_;
    Engine::Object* button_ = nullptr;
};

TEST_F(RewardedAdTest, AnAdWatchedToTheEndPaysOnceAndTheButtonWaitsForTheNext) {
    StartManager("unit", 7);
    EXPECT_EQ(ADHandler::TestDeviceIds().size(), 2u);
    // This is long enough for the load but not for the first poll, so the ad is ready while the
    // button is still hidden.
    Run(0.2);
    EXPECT_TRUE(ADHandler::IsRewardAdLoaded());
    EXPECT_FALSE(button_->ActiveSelf()) << "hidden when the manager starts";
    Run(5);
    EXPECT_TRUE(button_->ActiveSelf()) << "shown once the poll finds the loaded ad";

    ADHandler::StartDiaMovie();
    ASSERT_NE(Placard(), nullptr);
    EXPECT_FALSE(ADHandler::IsRewardAdLoaded()) << "a shown ad is not shown again";
    // A second start while the ad is open only brings up the message; it neither loads nor shows
    // anything.
    ADHandler::StartDiaMovie();
    EXPECT_EQ(toast_->texts.back(), "Ad has not been loaded yet");
    // The reward is paid when the full time has passed, with the placard still open. Closing comes
    // later and must not pay again.
    Run(RewardedAd::kPlacardSeconds + 1.0);
    EXPECT_EQ(Thanks(), 1);
    EXPECT_EQ(GrantedAmounts(), std::vector<std::string>{"7"});

    ClosePlacard();
    NextFrame();
    EXPECT_FALSE(button_->ActiveSelf()) << "hidden until the next ad is found";
    // The granted item counts as accepted from here, which frees the loot for anything that
    // follows.
    presenter_.viewing = false;
    Run(6);
    EXPECT_EQ(Thanks(), 1) << "closing pays nothing more";
    EXPECT_EQ(GrantedAmounts().size(), 1u);
    EXPECT_TRUE(ADHandler::IsRewardAdLoaded()) << "the next ad is prepared after the close";
    EXPECT_TRUE(button_->ActiveSelf());
}

TEST_F(RewardedAdTest, AnAdClosedEarlyPaysNothingAndTheNextIsPrepared) {
    StartManager("unit", 7);
    Run(0.2);
    ADHandler::StartDiaMovie();
    Run(1);
    // The ad is remembered before the close, so that the check below can tell that another one
    // took its place.
    RewardedAd* shown = ADHandler::CurrentAd();
    ClosePlacard();
    // A whole ad's length passes after the early close, so a countdown still running would have
    // paid by now.
    Run(RewardedAd::kPlacardSeconds + 1.0);
    EXPECT_EQ(Thanks(), 0);
    EXPECT_TRUE(presenter_.shown.empty());
    EXPECT_NE(ADHandler::CurrentAd(), shown);
    EXPECT_TRUE(ADHandler::IsRewardAdLoaded());
}

TEST_F(RewardedAdTest, ARewardWaitsUntilTheLootIsAcceptedAndDropsItsFraction) {
    StartManager("unit", 7);
    Run(0.2);
    const auto ration = ItemGen::GenItemDictByName("ration");
    // Two rations keep the loot busy, which is what makes the reward wait.
    ASSERT_TRUE(loot_->GetSpecificItems({ration, ration}, HowGot::chest, false));
    Run(1);
    ASSERT_TRUE(presenter_.viewing);

    ADRewardManager::SetReward(ADRewardManager::RewardType::coin, "coin", 2.9);
    Run(1);
    EXPECT_TRUE(ADRewardManager::watchCoinRewardAD) << "refused while the rations are being shown: still pending";
    EXPECT_EQ(Thanks(), 0);

    // Each ration taken in turn; the reward goes in once both are.
    for (int i = 0; i < 3; ++i) {
        // Clearing this flag accepts the item on show, and the second of frames lets the next one
        // come up. Two rounds clear the rations and the third leaves time for the reward.
        presenter_.viewing = false;
        Run(1);
    }
    EXPECT_FALSE(ADRewardManager::watchCoinRewardAD);
    EXPECT_EQ(Thanks(), 1);
    // The three items shown are the two rations and then the reward, whose 2.9 was cut down to 2
    // and not rounded to 3.
    ASSERT_EQ(presenter_.shown.size(), 3u);
    EXPECT_EQ(presenter_.shown.back().itemInfo.value("amount", ""), "2");
}

TEST_F(RewardedAdTest, AnEarnedRewardOutlivesTheManagerOfItsScene) {
    // The reward is set without any manager in the world, so it can only be held in the static
    // flags.
    ADRewardManager::SetReward(ADRewardManager::RewardType::coin, "coin", 3);
    // No loot manager: the scene went before the reward was taken in.
    Engine::Object::Destroy(loot_->Owner());
    NextFrame();
    StartManager("unit", 3);
    Run(1);
    // The manager ran for a second without a loot manager to give to, and it must keep the reward
    // pending instead of dropping it.
    EXPECT_TRUE(ADRewardManager::watchCoinRewardAD);

    Engine::Object::Destroy(*Engine::World::Get().Find("Ads"));
    // The old loot manager is gone, so loot_ is pointed at the new one. The presenter was set
    // statically and still records what the new one shows.
    loot_ = &Engine::Object::Create("NextScene").AddComponent<LootManager>();
    Engine::Object::Create("Ads").AddComponent<ADRewardManager>();
    Run(2);
    EXPECT_FALSE(ADRewardManager::watchCoinRewardAD) << "a new manager grants what the last one could not";
    EXPECT_EQ(GrantedAmounts(), std::vector<std::string>{"3"});
    EXPECT_EQ(Thanks(), 1);
}

TEST_F(RewardedAdTest, AFailedLoadTriesAgainTenSecondsLater) {
    StartManager("", 7);
    Run(0.2);
    EXPECT_FALSE(ADHandler::IsRewardAdLoaded());
    EXPECT_FALSE(button_->ActiveSelf());
    RewardedAd* first = ADHandler::CurrentAd();
    Run(9);
    // The failure falls within the first 0.2 s. At 9.2 s the failed ad is still the current one,
    // and at 10.7 s the ten seconds are over and a new one has replaced it.
    EXPECT_EQ(ADHandler::CurrentAd(), first) << "no new load inside the ten seconds";
    Run(1.5);
    EXPECT_NE(ADHandler::CurrentAd(), first);
    // The wait between polls grows in steps: 99 still gives 5, while 100 gives 30 and 200 gives
    // 60.
    EXPECT_EQ(ADRewardManager::PollWait(99), 5);
    EXPECT_EQ(ADRewardManager::PollWait(100), 30);
    EXPECT_EQ(ADRewardManager::PollWait(200), 60);
}

}  // namespace
