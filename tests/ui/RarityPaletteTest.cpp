#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "items/ItemNodeTextColor.h"
#include "platform/ui/Theme.h"
#include "ui/inventory/ScrollInventory.h"
#include "ui/labels/PopUpItemName.h"
#include "windows/shop/ShopUI.h"

namespace {

// The contrast of two colours as screens are judged: 1 for the same, 21 for black on white.
float Contrast(glm::vec4 a, glm::vec4 b) {
    auto luminance = [](glm::vec4 c) {
        auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Every rarity's name reads on every dark surface it is drawn on: the panels, the list rows, the buttons.
TEST(RarityPalette, EveryRarityReadsOnTheDarkPanels) {
    const Engine::Ui::Theme& theme = Engine::Ui::Theme::Get();
    const glm::vec4 surfaces[] = {theme.panel.fill, theme.listRow.box.fill, theme.Color("slateDark")};
    for (int rarity : {0, 1, 2, 3, 4, 5, 100}) {
        const glm::vec4 colours[] = {ItemNodeTextColor::GetColor(rarity),
                                     Quarn::UI::RarityColor::GetItemNameColor(rarity),
                                     Quarn::UI::ScrollInventory::RarityTextColour(rarity),
                                     ShopUI::RarityColor(rarity).value_or(theme.Color("parchment"))};
        for (const glm::vec4& colour : colours)
            for (const glm::vec4& surface : surfaces) EXPECT_GE(Contrast(colour, surface), 4.5f) << "rarity " << rarity;
    }
    // The rare ones stand apart from the common white and from one another.
    EXPECT_NE(ItemNodeTextColor::GetColor(4), ItemNodeTextColor::GetColor(1));
    EXPECT_NE(ItemNodeTextColor::GetColor(5), ItemNodeTextColor::GetColor(4));
    EXPECT_NE(ItemNodeTextColor::GetColor(0), ItemNodeTextColor::GetColor(1));
}

}  // namespace
