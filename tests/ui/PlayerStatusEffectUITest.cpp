#include <gtest/gtest.h>

#include "dialogs/Dialogs.h"
#include "items/Storage.h"
#include "items/loot/LootTest.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Templates.h"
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

    const auto id = Storage::AddItem2Inventory(
        "blade",
        R"({"name":"blade","description":"","weapon-type":"sword","type":"weapon","rarity":"2","attack":"37","level":"1","attribute_list":["slash"],"slash":"100"})",
        1, true);
    Quarn::Item::Weapons::usecase::WeaponSlotAccess slots;
    slots.SetItem(static_cast<int>(id), 0);
    slots.ChangeCurrentEquipSlot(0);
    text = UI::PlayerStatusEffectUI::GenBasicStatusStr(*player_);
    EXPECT_NE(text.find("Attack 37\n"), std::string::npos) << text;
}

TEST_F(PlayerStatusEffectUITest, SwitchingPagesKeepsOnlyTheLastPage) {
    Engine::Object* window = Engine::Templates::Instantiate(UI::PlayerStatusEffectUI::kTemplatePath);
    auto* ui = window->GetComponent<UI::PlayerStatusEffectUI>();
    EXPECT_EQ(ui->ContentCount(), 1u) << "the basic page shows at once";
    ui->OnStatusChangesBtn();
    ui->OnFeatureBtn();
    ui->OnStatusBtn();
    EXPECT_EQ(ui->ContentCount(), 1u);
}

}  // namespace
