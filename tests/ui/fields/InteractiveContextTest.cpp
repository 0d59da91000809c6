/*
 * Checks the menu of actions that appears for a tapped field object. GenButtons makes one button
 * per interact type, and a pressed button passes its type to the field manager, which acts on the
 * object last given to its tap handler. The icon map is static and so shared between menus, while
 * each menu also carries its own icons. Buttons and menus that are removed go away after a frame,
 * so tests run a little before they look again.
 */
#include <gtest/gtest.h>

#include "field/FieldInterfaces.h"
#include "field/FieldManager.h"
#include "field/tap/FieldTapHandler.h"
#include "items/loot/LootTest.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/UIManager.h"
#include "ui/fields/InteractiveContextUI.h"

namespace {

using Engine::Object;
using IT = Quarn::Field::FieldObject::InteractType;

class InteractiveContextTest : public LootTest {
  protected:
    // The window templates have to be registered before the menu can be instantiated. The field
    // manager must exist too, as the buttons hand their type to it.
    void SetUp() override {
        LootTest::SetUp();
        UIManager::RegisterTemplates();
        field_ = &Object::Create("FieldManager").AddComponent<Quarn::Field::FieldManager>();
        menu_ = Engine::Templates::Instantiate(InteractiveContextUI::PrefabPath)->GetComponent<InteractiveContextUI>();
    }
    // Inactive buttons are listed as well, but destroyed ones are skipped, since they can stay
    // among the children until the next frame.
    std::vector<IT> Shown() const {
        std::vector<IT> types;
        for (auto* b : menu_->gridPanel->GetComponentsInChildren<InteractContextButton>(true))
            if (!b->Owner().IsDestroyed()) types.push_back(b->Type());
        return types;
    }

    Quarn::Field::FieldManager* field_ = nullptr;
    InteractiveContextUI* menu_ = nullptr;
};

TEST_F(InteractiveContextTest, ButtonsKeepTheListsOrderAndHandTheirTypeToTheFieldManager) {
    // The list is taken as it is: water appears twice and gets two buttons. The flag tells whether
    // the old buttons go first; false adds to them, true replaces them.
    menu_->GenButtons({IT::harvest, IT::water, IT::water, IT::unlock}, false);
    EXPECT_EQ(Shown(), (std::vector<IT>{IT::harvest, IT::water, IT::water, IT::unlock}));
    auto buttons = menu_->gridPanel->GetComponentsInChildren<InteractContextButton>(true);
    // Every button shows its type's icon.
    for (auto* b : buttons)
        EXPECT_TRUE(b->Owner().Find("Foreground/Icon")->GetComponent<Engine::Ui::Image>()->GetSprite().has_value());
    // Every type but none needs an icon, so a new InteractType without one is caught here.
    EXPECT_EQ(InteractiveContextUI::InteractIconDict.size(), Engine::EnumCount<IT>() - 1);

    // The menu's object is the tapped one: its check runs at once.
    struct Checked final : Engine::Component, Quarn::Field::IFieldInteract {
        int checks = 0;
        // The object reports that it is within reach, so the check doesn't have to wait for the
        // player to walk there.
        bool IsReach(const glm::vec3&) override { return true; }
        void Check() override { ++checks; }
        std::vector<IT> GetInteractTypeList() override { return {IT::check}; }
    };
    Object& well = Object::Create("Well");
    auto& checked = well.AddComponent<Checked>();
    field_->TapHandler().SetClickedObject(&well);
    menu_->GenButtons({IT::check}, true);
    // The run lets the four earlier buttons disappear. Without it, the first button found could
    // still be the one for harvest, and the click would not run the check.
    Run(0.1);
    menu_->gridPanel->GetComponentInChildren<InteractContextButton>()
        ->Owner()
        .GetComponent<Engine::Ui::Button>()
        ->Clicked();
    EXPECT_EQ(checked.checks, 1);
    EXPECT_TRUE(menu_->Owner().ActiveSelf());

    menu_->GenButtons({IT::talk}, true);
    Run(0.1);
    EXPECT_EQ(Shown(), std::vector<IT>{IT::talk});
    // With false the talk button stays, and move is added after it.
    menu_->GenButtons({IT::move}, false);
    EXPECT_EQ(Shown(), (std::vector<IT>{IT::talk, IT::move}));
}

// A map of icons left from an earlier start of the game is not drawn: the menu's own icons are.
TEST_F(InteractiveContextTest, ButtonsDrawTheMenusOwnIcons) {
    // The width of 999 marks the stale sprite, so a button that still draws it is recognised by
    // its region. The static map is filled with it before the buttons are made, as if it came from
    // an earlier menu.
    const Engine::Sprite stale{nullptr, {7, 7, 999, 999}};
    InteractiveContextUI::InteractIconDict = {{IT::battle, stale}, {IT::move, stale}};
    menu_->GenButtons({IT::move, IT::battle}, false);
    for (auto* b : menu_->gridPanel->GetComponentsInChildren<InteractContextButton>(true)) {
        const auto sprite = b->Owner().Find("Foreground/Icon")->GetComponent<Engine::Ui::Image>()->GetSprite();
        ASSERT_TRUE(sprite.has_value());
        EXPECT_NE(sprite->region.w, stale.region.w);
        EXPECT_EQ(sprite->region.w, menu_->icons.at(b->Type()).region.w);
    }
}

TEST_F(InteractiveContextTest, NoneHasNoIconAndAnEmptyTitleHidesTheHeaderButNotTheCloseButton) {
    // The lookup of a missing icon throws instead of making a button without a picture.
    EXPECT_THROW(menu_->GenButtons({IT::none}, false), std::out_of_range);
    auto* bar = menu_->titleHeaderImage->GetComponent<Engine::Ui::Image>();
    Object* close = menu_->Owner().FindDeep("CloseButton");
    ASSERT_NE(close, nullptr);
    menu_->SetTitle("Old well");
    EXPECT_TRUE(bar->Enabled());
    EXPECT_EQ(menu_->titleText->GetText(), "Old well");
    menu_->SetTitle("");
    // An empty title switches off the bar's image but leaves its object active, because the close
    // button must stay visible and usable.
    EXPECT_FALSE(bar->Enabled());
    EXPECT_EQ(menu_->titleText->GetText(), "");
    EXPECT_TRUE(close->ActiveInHierarchy());
}

TEST_F(InteractiveContextTest, ClosingPlaysTheCancelSoundAndRemovesTheMenu) {
    // A handle is taken because menu_ points to a destroyed component once the menu has closed.
    Engine::Handle<Object> menu(menu_->Owner());
    menu_->OnCloseButton();
    Run(0.1);
    EXPECT_FALSE(menu);
    EXPECT_FALSE(speaker_.sounds.empty());
}

}  // namespace
