/*
 * Checks the rules behind the HUD's texts, colours, ranges and zoom by calling their static
 * functions with plain values, so nearly all of it needs neither a world nor a frame. Tests that
 * compare translated words load the terms themselves, choose the language and return to English at
 * the end, because the language is shared by the whole process. One test builds a real entity
 * label and clears the world and the templates behind it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "items/ItemNodeTextColor.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/EntityHUD.h"
#include "ui/UIManager.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/labels/PopUpItemName.h"
#include "ui/widgets/GameTimeUI.h"
#include "ui/widgets/InventoryCounterUI.h"

namespace {

TEST(PlayerStatusTexts, LevelAndExperienceLinesFollowTheTopLevel) {
    Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
    Engine::Localization::SetCurrent(Engine::Language::English);
    EXPECT_EQ(PlayerStatusUI::LevelText(7, false), "LV.7");
    // At the top level MAX goes on a line of its own above the level.
    EXPECT_EQ(PlayerStatusUI::LevelText(24, true), "MAX\nLV.24");
    // Only one of the two amounts is shown: below the top level 999 is ignored, and at the top
    // level the 35 is shown and the first amount ignored.
    EXPECT_EQ(PlayerStatusUI::EXPText(false, 120, 999), "NEXT 120 EXP");
    EXPECT_EQ(PlayerStatusUI::EXPText(true, 0, 35), "35 ExEXP");
    // The experience still to go is spoken in the player's language.
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    // The number stands last here but in the middle in English, so its place has to come from the
    // translated phrase and not from the code.
    EXPECT_EQ(PlayerStatusUI::EXPText(false, 9, 0), "次のLVまで 9");
    Engine::Localization::SetCurrent(Engine::Language::English);
}

TEST(PlayerStatusTexts, ExperienceLabelShowsTheSignOfTheGain) {
    // The sign is written for every amount: zero gets a plus, and a loss keeps its single minus,
    // -5 and not +-5.
    for (auto [exp, ex, text] :
         {std::tuple{12, false, "EXP +12"}, {3, true, "EX EXP +3"}, {-5, false, "EXP -5"}, {0, true, "EX EXP +0"}})
        EXPECT_EQ(UI::GetEXPText::EXPGainText(exp, ex), text) << exp;
}

TEST(GameClock, DateLineNamesTheSeasonAndTheWeekDayInTheLanguage) {
    Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
    GameTime::DateInfo d;
    d.year = 3, d.month = 4, d.day = 5, d.hour = 7, d.minute = 8, d.sec = 30;
    d.seaon = GameTime::Season::spring;
    d.week = GameTime::Week::light_day;
    Engine::Localization::SetCurrent(Engine::Language::English);
    // Month, day, hour and minute are padded to two digits, the year is not: year 3, month 4 and
    // day 5 give 3/04/05.
    EXPECT_EQ(GameTimeUI::DateText(d), "3/04/05 Spring\nLight Day  07:08");
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    EXPECT_EQ(GameTimeUI::DateText(d), "3/04/05 春\n光の日  07:08");
    Engine::Localization::SetCurrent(Engine::Language::English);

    // The seconds count although they are not shown: the line is redrawn when only they move.
    GameTime::DateInfo later = d;
    later.sec = 31;
    EXPECT_TRUE(GameTimeUI::Same(d, d));
    EXPECT_FALSE(GameTimeUI::Same(d, later));
}

TEST(GameClock, WallClockHasTwoDigitsEach) {
    EXPECT_EQ(UIManager::WallClockText(7, 5, 9), "07:05:09");
    EXPECT_EQ(UIManager::WallClockText(23, 59, 0), "23:59:00");
}

TEST(PinchZoom, FingersMovedFromTheirStartChangeTheViewWithinItsLimits) {
    // Fingers 100 units closer than at the start widen the view by 0.2 degrees each frame.
    EXPECT_FLOAT_EQ(TouchManager::ZoomedFieldOfView(60, 400, 300), 60.2f);
    // The same distance the other way narrows the view by the same 0.2 degrees.
    EXPECT_FLOAT_EQ(TouchManager::ZoomedFieldOfView(60, 300, 400), 59.8f);
    EXPECT_FLOAT_EQ(TouchManager::ZoomedFieldOfView(60, 300, 300), 60);
    float fov = 12;
    // 800 units apart take off 1.6 degrees a frame: 12 becomes 10.4, and the next step would give
    // 8.8 but stops at 10. The remaining frames show that it stays there.
    for (int frame = 0; frame < 100; ++frame) fov = TouchManager::ZoomedFieldOfView(fov, 100, 900);
    EXPECT_FLOAT_EQ(fov, 10) << "apart: down to 10 and no further";
    fov = 88;
    // The mirror case: 88 becomes 89.6, and the next step would give 91.2 but stops at 90.
    for (int frame = 0; frame < 100; ++frame) fov = TouchManager::ZoomedFieldOfView(fov, 900, 100);
    EXPECT_FLOAT_EQ(fov, 90) << "together: up to 90";
}

TEST(MapHud, DebugButtonOnlyForTheDevelopersNickname) {
    // The names must be equal and not empty. The third case matters most: two unset names are
    // equal, and without the second condition every player would count as the developer.
    for (auto [nickname, developer, shown] : {std::tuple{"Mira", "Mira", true},
                                              {"Mira", "Jon", false},
                                              {"", "", false},
                                              {"Mira", "", false},
                                              {"", "Mira", false}})
        EXPECT_EQ(MapCanvas::IsDeveloper(nickname, developer), shown) << nickname << " / " << developer;
}

TEST(MapHud, SpeedInWholeKilometresAnHour) {
    EXPECT_EQ(MapCanvas::SpeedText(1.4f), "5 km/h");
    EXPECT_EQ(MapCanvas::SpeedText(0.0f), "0 km/h");
    // 2.7 * 3.6 = 9.72 is shown as 9: the fraction is cut off, not rounded. 1.4 gives 5.04 and
    // could not tell the two apart.
    EXPECT_EQ(MapCanvas::SpeedText(2.7f), "9 km/h");
}

TEST(EntityLabels, ShowWithinTheirRangeOrWithLongSight) {
    // Both limits belong to the range: 300 on the map and 6 in the field still show, 301 and 6.1
    // do not. Long sight overrides either limit, as the last two cases show.
    for (auto [distance, field, longSight, shown] : {std::tuple{299.0f, false, false, true},
                                                     {300.0f, false, false, true},
                                                     {301.0f, false, false, false},
                                                     {6.0f, true, false, true},
                                                     {6.1f, true, false, false},
                                                     {5000.0f, false, true, true},
                                                     {50.0f, true, true, true}})
        EXPECT_EQ(EntityHUD::InRange(distance, field, longSight), shown) << distance << (field ? " field" : " map");
}

TEST(EntityLabels, StandAboveTheEntityOrOutOfSightBehindTheCamera) {
    // The third coordinate is the depth in front of the camera. While it is positive the label
    // stands 15 units higher, 200 + 15 = 215; a negative depth sends it out of sight.
    EXPECT_EQ(EntityHUD::LabelPosition({100, 200, 5}), glm::vec3(100, 215, 5));
    EXPECT_EQ(EntityHUD::LabelPosition({100, 200, -1}), glm::vec3(-1000, -1000, 0));
    EXPECT_FLOAT_EQ(EntityHUD::NextHue(0.5f), 0.51f);
    // A step adds 0.01, and 0.995 + 0.01 = 1.005 passes the end. The cycle restarts at exactly 0
    // and does not carry the 0.005 over.
    EXPECT_FLOAT_EQ(EntityHUD::NextHue(0.995f), 0.0f) << "past 1 the cycle starts again";
}

// A label is made as soon as its text is set, which may be frames before its entity is first placed on screen.
TEST(EntityLabels, ANewLabelStaysOutOfSightUntilItIsPlaced) {
    Engine::World::Get().Reset();
    // A bare label is enough as a template, but it must be registered before SetText, which
    // creates the label from it.
    Engine::Templates::Register(EntityHUD::kTextPath, [](Engine::Object& o) { o.AddComponent<Engine::Ui::Label>(); });
    auto& hud = Engine::Object::Create("Enemy").AddComponent<EntityHUD>();
    hud.SetText("Mouse Soldier LV.2");
    ASSERT_NE(hud.TextObject(), nullptr);
    // No frame has run yet, so this is the position given at creation. Without it the label could
    // flash at a wrong place.
    EXPECT_EQ(Engine::Ui::Widget::Of(*hud.TextObject()).AnchoredPosition(), glm::vec2(-1000, -1000));
    Engine::World::Get().Reset();
    // Registered templates outlast the world's reset, so they are cleared separately.
    Engine::Templates::Clear();
}

TEST(ItemNamePopUp, CountAndRarityColour) {
    EXPECT_EQ(Quarn::UI::PopUpItemNameGen(3, "Potion", std::nullopt, 5).GenItemNameWithItemNum(), "Potion * 5");
    // The count is added only from 2 upwards; 1 and 0 both leave the bare name.
    EXPECT_EQ(Quarn::UI::PopUpItemNameGen(3, "Potion", std::nullopt, 1).GenItemNameWithItemNum(), "Potion");
    EXPECT_EQ(Quarn::UI::PopUpItemNameGen(3, "Potion", std::nullopt, 0).GenItemNameWithItemNum(), "Potion");
    using Quarn::UI::RarityColor;
    EXPECT_EQ(RarityColor::GetItemNameColor(3), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(RarityColor::GetItemNameColor(4), ItemNodeTextColor::Blue);
    EXPECT_EQ(RarityColor::GetItemNameColor(5), ItemNodeTextColor::Magenta);
    // Rarity 0 has a colour of its own and does not fall back to the white of rarity 3.
    EXPECT_EQ(RarityColor::GetItemNameColor(0), ItemNodeTextColor::Orange);
    EXPECT_EQ(Quarn::UI::InventoryCounterUI::CountText(37, 100), "37/100");
}

}  // namespace
