/*
 * Drives the battle bar through simulated frames and checks its buttons, texts and layout. Each
 * test gets a new bar made from its registered template in an emptied world, with a virtual clock,
 * so time moves by the frames that Run plays and not by the real clock. Delays and tweens can
 * therefore be checked at exact moments.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTree.h"
#include "ui/BattleUI.h"

using Engine::Object;
using Engine::Rect;

namespace {

class BattleUITest : public testing::Test {
  protected:
    // World, tweens and clock are global, so they are reset before anything is made; a tween left
    // from an earlier test could otherwise still run. The template must be registered before it
    // can be instantiated.
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Tweens::Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Templates::Clear();
        BattleUI::RegisterTemplate();
        bar = Engine::Templates::Instantiate(BattleUI::kTemplatePath)->GetComponent<BattleUI>();
    }
    void TearDown() override { Engine::World::Get().Reset(); }
    static void Run(double seconds) {
        // Time advances at 30 frames a second, so 0.1 seconds is 3 frames. Adding 0.5 rounds to
        // the nearest frame, so a product a hair under a whole number does not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Engine::World::Get().Frame(1.0 / 30);
    }
    std::vector<float> Scales() const {
        std::vector<float> scales;
        for (const auto& button : bar->battleButtons) scales.push_back(button->LocalScale().x);
        return scales;
    }
    // Borrowed from the object made in SetUp and not deleted here; it must not be used once
    // TearDown has reset the world.
    BattleUI* bar = nullptr;
};

TEST_F(BattleUITest, SixButtonsInTheirOrder) {
    std::vector<std::string> names;
    for (const auto& button : bar->battleButtons) names.push_back(button->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"AttackButton", "SkillButton", "EscapeButton", "GuardButton",
                                               "ItemButton", "TargetButton"}));
}

TEST_F(BattleUITest, TheButtonsShrinkAfterTheirDelayAndComeBackAtOnce) {
    bar->ShrinkButtons();
    // The second call comes while the first is still waiting, and must neither undo the shrink nor
    // upset its timing.
    bar->ShrinkButtons();
    // The flag turns true at the request, before any button has changed its size.
    EXPECT_TRUE(bar->Shrinked());
    Run(0.1);
    EXPECT_EQ(Scales(), std::vector<float>(6, 1.0f)) << "still waiting for the delay";
    Run(0.3);
    // After 0.4 seconds in all the scale must be exactly 0, not merely close to it.
    EXPECT_EQ(Scales(), std::vector<float>(6, 0.0f));
    bar->ResizeButtons();
    EXPECT_FALSE(bar->Shrinked());
    EXPECT_EQ(Scales(), std::vector<float>(6, 1.0f)) << "at once, without a tween";
}

TEST_F(BattleUITest, ShowingTheButtonsCallsOffAShrinkStillWaiting) {
    bar->ShrinkButtons();
    Run(0.1);
    bar->ResizeButtons();
    // The 0.6 seconds played in all are longer than the 0.4 in which the test above sees a shrink
    // finish, so one that was not called off would show here.
    Run(0.5);
    EXPECT_EQ(Scales(), std::vector<float>(6, 1.0f));
    EXPECT_FALSE(bar->Shrinked());
}

TEST_F(BattleUITest, TheHPTextShowsOnlyWhenAskedAndTheMultiplierOnlyWhenSet) {
    bar->ShowEnemyHPText(false);
    EXPECT_FALSE(bar->enemyHPText->Owner().ActiveSelf());
    bar->ShowEnemyHPText(true);
    EXPECT_TRUE(bar->enemyHPText->Owner().ActiveSelf());
    // The multiplier is hidden although nothing has hidden it yet, so this is its state in a new
    // bar.
    EXPECT_FALSE(bar->hpGaugeNumText->ActiveSelf());
    bar->SetHPGaugeNumText("x3");
    EXPECT_TRUE(bar->hpGaugeNumText->ActiveSelf());
    // This is a static call, so it has to find the current bar by itself.
    BattleUI::HideHPGaugeNumText();
    EXPECT_FALSE(bar->hpGaugeNumText->ActiveSelf());
}

// A dungeon master's caption takes three lines; the panel of defences moves down below it and back up for one line.
TEST_F(BattleUITest, TheDefencesStandBelowTheEnemysPanelHoweverTallItsCaption) {
    auto rect = [&](const char* name) { return Engine::Ui::Widget::Of(*bar->Owner().FindDeep(name)).CanvasRect(); };
    // The tall caption comes first and the same bar is used again, so the second round fails if
    // the panel moves down but never back up.
    for (const char* caption : {"<Dungeon Master>\nBlazing Fallen Guardian LV.1\n★★", "Slime LV.2"}) {
        bar->enemyName->SetText(caption);
        // The first layout pass gives the enemy's panel its new height, which PlaceEnemyInfo
        // needs; the second applies the move before the rectangles are read.
        Engine::Ui::UpdateLayout();
        bar->PlaceEnemyInfo();
        Engine::Ui::UpdateLayout();
        const Rect panel = rect("EnemyPanel");
        const Rect info = rect("EnemyInfo");
        // Here y grows upwards, so y + h is the top edge of the defences and panel.y the bottom
        // edge of the enemy's panel. With that bottom at 300, the top may lie anywhere above 260
        // and up to 300.
        EXPECT_LE(info.y + info.h, panel.y) << caption;
        EXPECT_GT(info.y + info.h, panel.y - 40) << caption << ": and close under it";
    }
}

}  // namespace
