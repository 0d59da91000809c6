/*
 * Checks the house screen: sleeping and its two waiting times, the offer to store materials, and
 * the buttons that appear with unlocks. The waiting times are first checked as plain arithmetic,
 * then through a HouseUI in a scene with a virtual clock that the tests push forward. The screen
 * is built on the first call of House, so flags, items and player status that it should find on
 * opening have to be set before that call. Results are read from the player, the storage tables,
 * and the recorded toasts and sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/flags/Flag.h"
#include "dialogs/ConfirmUI.h"
#include "items/Storage.h"
#include "items/loot/LootTest.h"
#include "items/recipes/RecipeCatalog.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "player/effects/PlayerEffectHook.h"
#include "ui/UIManager.h"
#include "windows/house/HouseUI.h"

namespace {

// The two functions count differently. SleepRemain takes the last sleep and may go below zero:
// last = now - 299 gives 1, and last = 0 gives 300 - now, far in the negative. DeepSleepRemain
// takes the moment the next deep sleep is due and stops at zero, so now - 5 gives 0 and not -5.
TEST(HouseSleepRules, TheBedIsFreeFiveMinutesAfterTheLastSleepAndADeepSleepEveryTwentyHours) {
    constexpr std::int64_t now = 1'800'000'000;
    // A new player has no last sleep stored (0), so the bed is free at once.
    for (auto [last, remain] :
         {std::pair<std::int64_t, std::int64_t>{0, 300 - now}, {now - 299, 1}, {now - 300, 0}, {now, 300}})
        EXPECT_EQ(HouseUI::SleepRemain(last, now), remain) << "last sleep " << last;
    for (auto [next, remain] :
         {std::pair<std::int64_t, std::int64_t>{0, 0}, {now - 5, 0}, {now, 0}, {now + 72000, 72000}})
        EXPECT_EQ(HouseUI::DeepSleepRemain(next, now), remain) << "next deep sleep " << next;
}

// The house's interface in a started scene: the player at full status, the screen registry with its question, the
// game's terms.
class HouseUITest : public LootTest {
  protected:
    // English is fixed because a test compares the label with the literal "Sleep", and the clock
    // starts at a fixed time so that the waits can be calculated.
    void SetUp() override {
        LootTest::SetUp();
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(kT0);
        Engine::Object& holder = Engine::Object::Create(PlayerEffectHook::kTag);
        holder.SetTag(PlayerEffectHook::kTag);
        holder.AddComponent<PlayerEffectHook>();
        UIManager::RegisterTemplates();
        ConfirmUI::RegisterTemplate();
        Engine::Object::Create("UIManager").AddComponent<UIManager>();
        player_->LoadStatus();
    }
    // Builds the screen once and then returns the same one. The handles are filled before the
    // first frames run, so the screen finds its label and buttons when it starts. Handles not set
    // here stay empty until a test fills them.
    HouseUI& House() {
        if (!house_) {
            Engine::Object& o = Engine::Object::Create("HouseCanvas");
            house_ = &o.AddComponent<HouseUI>();
            Engine::Object& label = Engine::Object::Create("SleepText");
            house_->sleepTextObj = Engine::Handle<Engine::Ui::Label>(label.AddComponent<Engine::Ui::Label>());
            house_->houseStorageButton = Engine::Handle<Engine::Object>(Engine::Object::Create("StorageButton"));
            house_->exEXPShopButton = Engine::Handle<Engine::Object>(Engine::Object::Create("ExEXPShopButton"));
            Run(0.1);
        }
        return *house_;
    }
    // Sleeps and waits out the fade.
    void Sleep() {
        House().OnSleepButton();
        Run(5);
    }
    // Jumps the clock, then runs a little over a second of frames so that the screen can take in
    // the new time.
    void Wait(std::int64_t seconds) {
        Engine::Clock::SetUnixTime(Engine::Clock::UnixTime() + seconds);
        Run(1.1);
    }
    // Counts exact matches since the start of the test, so the number is a running total: it stays
    // at 1 through a plain sleep and reaches 2 with the second deep one.
    int Toasts(const std::string& text) const {
        return static_cast<int>(std::count(toast_->texts.begin(), toast_->texts.end(), text));
    }
    // Searches all sounds recorded so far. Once it is true it stays true, so it can prove only the
    // first refusal in a test.
    bool Refused() const {
        return std::find(speaker_.sounds.begin(), speaker_.sounds.end(), "Sounds/SE/ng1") != speaker_.sounds.end();
    }

    static constexpr std::int64_t kT0 = 1'800'000'000;
    // Borrowed from the world, which owns the component. Setting it to null makes the next House
    // call build a new screen.
    HouseUI* house_ = nullptr;
};

TEST_F(HouseUITest, TheFirstSleepIsDeepTheNextOnlyHealsAndTwentyHoursLaterItIsDeepAgain) {
    const std::string deep = Engine::Localization::Translate("etc/deep_sleeped");
    player_->SetHP(10);
    player_->SetWP(0);
    player_->UpdateIntStatusRecords();
    EXPECT_TRUE(House().IsSleepable()) << "a new player may sleep at once";
    EXPECT_EQ(House().sleepTextObj->GetText(), "Sleep");
    Sleep();
    const std::int64_t slept = player_->LastSleepUnixTime();
    EXPECT_EQ(player_->HP(), player_->MaxHP());
    // A deep sleep gives 10 WP, but a player whose maximum is lower stops at that maximum.
    EXPECT_EQ(player_->WP(), std::min(10, player_->MaxWP()));
    EXPECT_EQ(Toasts(deep), 1);
    // Due 20 hours after the rest, which comes as the fade has turned black.
    const std::int64_t due = Flag::GetValue(HouseUI::DeepSleepFlagName);
    EXPECT_GE(due, slept + 72000);
    EXPECT_LE(due, slept + 72000 + 3);
    EXPECT_EQ(std::to_string(HouseUI::SleepRemain(slept, Engine::Clock::UnixTime())), House().sleepTextObj->GetText())
        << "the label counts down the seconds";

    House().OnSleepButton();
    EXPECT_TRUE(Refused()) << "the bed is taken for 300 s";
    EXPECT_FALSE(House().IsFading());

    // Lowered again, so that the healing of the second sleep can be seen and any WP it wrongly
    // gave would show.
    player_->SetHP(10);
    player_->SetWP(0);
    player_->UpdateIntStatusRecords();
    Wait(300);
    ASSERT_TRUE(House().IsSleepable());
    Sleep();
    EXPECT_EQ(player_->HP(), player_->MaxHP());
    EXPECT_EQ(player_->WP(), 0) << "a plain sleep gives no WP";
    EXPECT_EQ(Toasts(deep), 1);

    // Together with the 300 s above, the clock is now at least 72300 s past the first sleep. The
    // deep sleep was due at most 72003 s after it, so this one is deep again.
    Wait(72000);
    Sleep();
    EXPECT_EQ(player_->WP(), std::min(10, player_->MaxWP()));
    EXPECT_EQ(Toasts(deep), 2);
}

// The charm's one point comes on top of the usual ten, 10 + 1 = 11, again limited by the maximum.
// The single toast shows that the second tap started no sleep of its own.
TEST_F(HouseUITest, TheCharmOfGoodSleepAddsOneWPToADeepSleepAndTheFadeTakesNoSecondSleep) {
    Storage::AddArtifact("charm_of_good_sleep", "");
    player_->SetWP(0);
    player_->UpdateIntStatusRecords();
    House().OnSleepButton();
    House().OnSleepButton();  // a double tap during the fade
    Run(5);
    EXPECT_EQ(player_->WP(), std::min(11, player_->MaxWP()));
    EXPECT_EQ(Toasts(Engine::Localization::Translate("etc/deep_sleeped")), 1);
}

// The inventory does hold a material, the 40 wood, so it is the lock alone that keeps the question
// away.
TEST_F(HouseUITest, ComingHomeOffersToStoreMaterialsOnlyWhenTheStorageIsOpenAndThereAreAny) {
    Storage::AddItem2Inventory("wood", "", 40);
    Storage::AddItem2Inventory("hp_potion", "", 3);
    House();
    EXPECT_FALSE(House().houseStorageButton->ActiveSelf()) << "the storage is locked";
    EXPECT_TRUE(UIManager::Instance()->ConfirmCanvas().Text().empty()) << "nothing is offered while it is locked";
}

TEST_F(HouseUITest, WithTheStorageOpenEveryMaterialGoesInOnYesAndTheRestStays) {
    // The flag and the items come before House, since the question is asked as the screen opens.
    Flag::CreateFlag("item_storage", 1);
    Storage::AddItem2Inventory("wood", "", 40);
    Storage::AddItem2Inventory("mana_crystal", "", 2);
    Storage::AddItem2Inventory("hp_potion", "", 3);
    House();
    EXPECT_TRUE(House().houseStorageButton->ActiveSelf());
    ConfirmUI& confirm = UIManager::Instance()->ConfirmCanvas();
    // An ASSERT, because pressing yes on a question that was never asked would make the counts
    // below meaningless.
    ASSERT_TRUE(confirm.Owner().ActiveSelf());
    EXPECT_EQ(confirm.Text(), Engine::Localization::Translate("etc/confirm_push_all_materials"));
    confirm.OnYESButton();
    EXPECT_EQ(Storage::CountItemByName("wood", "house_storage"), 40);
    EXPECT_EQ(Storage::CountItemByName("mana_crystal", "house_storage"), 2);
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 3);
    EXPECT_EQ(Storage::CountItemByName("wood", "inventory"), 0);
}

// The potion is no material, so even with the storage open an inventory that holds nothing else
// raises no question.
TEST_F(HouseUITest, WithTheStorageOpenAndNoMaterialsNothingIsAsked) {
    Flag::CreateFlag("item_storage", 1);
    Storage::AddItem2Inventory("hp_potion", "", 3);
    House();
    ConfirmUI& confirm = UIManager::Instance()->ConfirmCanvas();
    EXPECT_TRUE(confirm.Text().empty());
}

TEST_F(HouseUITest, TheExtraExperienceShopShowsOnlyWhileThereIsExtraExperience) {
    EXPECT_FALSE(House().exEXPShopButton->ActiveSelf());
    // The button is checked on a newly opened screen, after a single point of extra experience.
    house_ = nullptr;
    player_->AddExEXP(1);
    EXPECT_TRUE(House().exEXPShopButton->ActiveSelf());
}

}  // namespace

namespace {

// The screen is already open when the unlocks are made, so it has to react without being built
// again. The first unlock must leave the other button hidden, which shows that each flag reaches
// its own button.
TEST_F(HouseUITest, ACraftedUnlockShowsItsButtonAtOnce) {
    House().manaCombineButton = Engine::Handle<Engine::Object>(Engine::Object::Create("ManaCombineButton"));
    // This button was attached after the screen had started, so the test hides it itself.
    House().manaCombineButton->SetActive(false);
    ASSERT_FALSE(House().houseStorageButton->ActiveSelf());
    Quarn::Item::RecipeCatalog::HouseUnlockMade(Quarn::Item::RecipeCatalog::ItemStorageFlag);
    EXPECT_TRUE(House().houseStorageButton->ActiveSelf());
    EXPECT_FALSE(House().manaCombineButton->ActiveSelf());
    Quarn::Item::RecipeCatalog::HouseUnlockMade(Quarn::Item::RecipeCatalog::ManaCombinerFlag);
    EXPECT_TRUE(House().manaCombineButton->ActiveSelf());
}

}  // namespace
