#include "ui/itemlist/ItemListLooks.h"

#include "items/ItemNodeTextColor.h"
#include "platform/ui/Button.h"
#include "ui/inventory/ScrollInventory.h"

namespace Quarn::UI::ItemList::Looks {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

Build::GroupNode<Ui::Row> Row(std::string name) {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Row(std::move(name))
        .Box(theme.listRow.box)
        .Padding(Ui::Padding{16, 24, 12, 12})
        .Fit(false, true)
        .MinSize(0, theme.listRow.height)
        .With([](Object& o) { o.AddComponent<Ui::Button>(); })
        .Children({
            Build::Image("ItemIcon").Size(80, 80).PassPointers(),
            // Every row keeps the list's font size: a long line, a weapon's with its attack and attributes, wraps
            // and what its row cannot hold ends in an ellipsis.
            Build::Label("Text")
                .Rich(true)
                .Align(Ui::Align::Left)
                .Overflow(Ui::Overflow::Ellipsis)
                .Flexible(1, 0)
                .PreferredWidth(0),
        });
}

Build::GroupNode<Ui::Row> Stepper(std::string name) {
    return Build::Row(std::move(name))
        .Fit(false, true)
        .Align(Ui::Align::Center)
        .Children({
            Build::SecondaryButton("MinusButton", "\xE2\x88\x92").Size(120, 96),
            Build::Label("NumText", "1").Align(Ui::Align::Center).Wrap(false).PreferredWidth(200),
            Build::SecondaryButton("PlusButton", "+").Size(120, 96),
        });
}

Build::WindowNode Window(std::string name, Build::Node ok, float listHeight) {
    const Ui::Theme& theme = Ui::Theme::Get();
    auto scroll = Build::ScrollView("NodeScroll", Build::Column("nodeGrid").Spacing(12).Padding(12).StretchChildren())
                      .PreferredHeight(listHeight);
    return Build::Window(std::move(name))
        .PanelSize(960, 0)
        .Title("")
        .Children({
            Build::Label("infoPanel").Style(theme.caption).Align(Ui::Align::Center),
            scroll,
            std::move(ok),
        });
}

glm::vec4 RowTextColor(const glm::vec4& asked) {
    // The rarity whose table colour was asked for, drawn as the inventory draws it.
    for (int rarity : {1, 4, 5})
        if (asked == ItemNodeTextColor::GetColor(rarity)) return ScrollInventory::RarityTextColour(rarity);
    return asked;
}

glm::vec4 RowFill() {
    return Ui::Theme::Get().listRow.box.fill;
}

glm::vec4 SelectedFill(const glm::vec4& asked) {
    const Ui::Theme& theme = Ui::Theme::Get();
    if (asked == glm::vec4{0.0f, 1.0f, 0.0f, 1.0f}) return theme.listRow.selectedFill;
    // A row marked to be given up (sold, broken down) turns a deep red, dark enough that its name, in whatever
    // colour its rarity gives, still reads on it.
    if (asked == glm::vec4{1.0f, 0.0f, 0.0f, 1.0f}) {
        const glm::vec4 danger = theme.Color("danger");
        return {danger.r * 0.55f, danger.g * 0.55f, danger.b * 0.55f, danger.a};
    }
    return asked;
}

}  // namespace Quarn::UI::ItemList::Looks
