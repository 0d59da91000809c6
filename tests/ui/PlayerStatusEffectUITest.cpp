/*
 * Builds the status page's text directly, then the window itself, and checks what is written and
 * which button is lit. The fixture adds the UI templates to the loot test's set-up, so that the
 * window can be instantiated by its path. The tests press the page buttons by calling their
 * handlers, then read back the number of content pages, the index of the shown page and the fill
 * colours of the buttons.
 */
#include <gtest/gtest.h>

#include <array>

#include "dialogs/Dialogs.h"
#include "items/Storage.h"
#include "items/loot/LootTest.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Theme.h"
#include "ui/UIManager.h"
#include "ui/status/PlayerStatusEffectUI.h"

namespace {

class PlayerStatusEffectUITest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        UIManager::RegisterTemplates();
    }
};

TEST_F(PlayerStatusEffectUITest, TheBasicPageReadsTheWeaponInHandAndTheSlots) {
    std::string text = UI::PlayerStatusEffectUI::GenBasicStatusStr(*player_);
    EXPECT_NE(text.find("Attack 0\n"), std::string::npos) << "no weapon, no attack: " << text;
    EXPECT_NE(text.find("Weapon slots: 2\n"), std::string::npos) << "level 10";
    EXPECT_NE(text.find("Ring slots: 2\n"), std::string::npos);
    EXPECT_NE(text.find("<sprite name=electro>"), std::string::npos);

    // The text is taken once with no weapon in hand and again after the blade is equipped. The
    // attack of 37 in the JSON has to come out as "Attack 37".
    const auto id = Storage::AddItem2Inventory(
        "blade",
        R"({"name":"blade","description":"","weapon-type":"sword","type":"weapon","rarity":"2","attack":"37","level":"1","attribute_list":["slash"],"slash":"100"})",
        1, true);
    Quarn::Item::Weapons::usecase::WeaponSlotAccess slots;
    // Filling slot 0 is not the whole step: slot 0 is also made the current one, since the page
    // reads the weapon in hand.
    slots.SetItem(static_cast<int>(id), 0);
    slots.ChangeCurrentEquipSlot(0);
    text = UI::PlayerStatusEffectUI::GenBasicStatusStr(*player_);
    EXPECT_NE(text.find("Attack 37\n"), std::string::npos) << text;
}

TEST_F(PlayerStatusEffectUITest, SwitchingPagesKeepsOnlyTheLastPage) {
    Engine::Object* window = Engine::Templates::Instantiate(UI::PlayerStatusEffectUI::kTemplatePath);
    auto* ui = window->GetComponent<UI::PlayerStatusEffectUI>();
    EXPECT_EQ(ui->ContentCount(), 1u) << "the basic page shows at once";
    // The opening page plus three presses would count 4 if older pages stayed.
    ui->OnStatusChangesBtn();
    ui->OnFeatureBtn();
    ui->OnStatusBtn();
    EXPECT_EQ(ui->ContentCount(), 1u);
}

TEST_F(PlayerStatusEffectUITest, TheButtonOfThePageOnViewIsLit) {
    Engine::Object* window = Engine::Templates::Instantiate(UI::PlayerStatusEffectUI::kTemplatePath);
    auto* ui = window->GetComponent<UI::PlayerStatusEffectUI>();
    auto fill = [window](const char* button) {
        return window->FindDeep(button)->GetComponent<Engine::Ui::Image>()->Color();
    };
    const glm::vec4 lit = Engine::Ui::Theme::Get().Color("goldDark");
    // The position in both arrays is the page number that ShownPage returns, so a handler and its
    // button must keep the same index.
    const std::array<void (UI::PlayerStatusEffectUI::*)(), 3> pages{&UI::PlayerStatusEffectUI::OnStatusBtn,
                                                                    &UI::PlayerStatusEffectUI::OnStatusChangesBtn,
                                                                    &UI::PlayerStatusEffectUI::OnFeatureBtn};
    const std::array<const char*, 3> buttons{"StatusButton", "ChangesButton", "FeatureButton"};
    EXPECT_EQ(ui->ShownPage(), 0) << "the basic page on opening";
    // Starts with a page other than the one already open, then goes back to 0 and to 2 again, so a
    // button that was lit must also go dark.
    for (int page : {1, 2, 0, 2}) {
        (ui->*pages[page])();
        EXPECT_EQ(ui->ShownPage(), page);
        // Comparing the two booleans checks both ways: on page 2, button 2 must be lit and buttons
        // 0 and 1 must not.
        for (int b = 0; b < 3; ++b) EXPECT_EQ(fill(buttons[b]) == lit, b == page) << buttons[b] << " on page " << page;
    }
}

}  // namespace
