/*
 * Builds two UI templates, one for a row of the merchant's list and one for the window around it,
 * and registers each under the path that ShopUI names. The layout is declared first; the After
 * callbacks then run on the built objects to attach click handling and hand ShopUI its handles.
 * Rows are not placed in the window here: it starts with an empty scrolling column, and ShopUI
 * holds a handle to that content. Object names tie the two halves together, so a renamed child
 * must be renamed in the lookups too.
 */
#include "app/config/ScreenLayers.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "windows/shop/ShopUI.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace {

constexpr float kIconLeft = 16;
constexpr float kIconSize = 88;
constexpr float kIconGap = 20;
constexpr float kDetailSize = 96;
constexpr float kListHeight = 1060;
constexpr float kRowPadding = 8;
constexpr float kRowHeight = 136;
// The text starts where the icon and its gap end: 16 + 88 + 20 = 124. Changing the icon's size or
// margin moves the text along with it.
constexpr float kTextLeft = kIconLeft + kIconSize + kIconGap;
// The detail button is docked 14 from the right edge and is 96 wide, so it covers 110. An inset of
// 96 + 28 = 124 leaves another 14 between text and button, and matches the left inset.
constexpr float kTextRight = kDetailSize + 28;

// A good: its icon on the left, its name, extras and price, and a button on the right that shows its details.
Build::GroupNode<Ui::Column> ItemNode() {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Column("ShopItemNode")
        .Box(theme.listRow.box)
        .Fit(false, true)
        .With([](Object& o) {
            // Both components must be on the row before the After step, which fetches the Button
            // to hook up its click.
            o.AddComponent<Ui::Button>();
            o.AddComponent<ShopItemNode>();
        })
        .Children({
            // The row's height; everything else lies over it.
            Build::Empty("Height").PreferredHeight(kRowHeight),
            Build::Image("ItemIcon")
                .IgnoreLayout()
                .Dock(Ui::Align::Left, kIconLeft)
                .Size(kIconSize, kIconSize)
                .PassPointers(),
            // Over the whole row between icon and button, so that one line or two sit in the middle; a longer
            // text shrinks to fit.
            Build::Label("Text")
                .Rich(true)
                .Wrap(true)
                .Align(Ui::Align::Left)
                .Overflow(Ui::Overflow::Shrink)
                .IgnoreLayout()
                .Stretch(kTextLeft, kRowPadding, kTextRight, kRowPadding),
            Build::SecondaryButton("DetailButton", "?")
                .IgnoreLayout()
                .Dock(Ui::Align::Right, 14)
                .Size(kDetailSize, kDetailSize)
                .OnClick(&ShopItemNode::OnDetailButton),
        })
        .After([](Object& o) {
            // The whole row acts as a button, so its click is wired by hand instead of through a
            // builder's OnClick. The ShopItemNode is looked up at each click, and a row without
            // one ignores the press.
            o.GetComponent<Ui::Button>()->Clicked.Add([&o] {
                if (auto* row = o.GetComponent<ShopItemNode>()) row->ClickItem();
            });
        });
}

}  // namespace

void RegisterShopWindow() {
    const Ui::Theme& theme = Ui::Theme::Get();
    // ShopUI::itemNode defaults to this same path, so the row has to be registered under it for
    // the list to find its template.
    Engine::Templates::Register(ShopUI::kNodePath, ItemNode());
    auto rows = Build::Column("Rows").Spacing(12).Padding(12).StretchChildren();
    // In the footer the trade button asks for a width of 420, while the balance column asks for
    // none and flexes into what remains, so a long balance does not push the button aside. The
    // shortage notice starts inactive.
    Engine::Templates::Register(
        ShopUI::kTemplatePath,
        Build::Window("ShopCanvas")
            .Title("")
            .PanelSize(960, 0)
            .SortOrder(Quarn::Layer::kShop)
            .Closable([](Object& window) {
                if (auto* ui = window.GetComponent<ShopUI>()) ui->OnCloseButton();
            })
            .Children({
                Build::ScrollView("Scroll", rows).PreferredHeight(kListHeight),
                Build::Row("Footer")
                    .Fit(false, true)
                    .Children({
                        Build::Column("Balance")
                            .Fit(false, true)
                            .Spacing(4)
                            .Flexible(1, 0)
                            .PreferredWidth(0)
                            .StretchChildren()
                            .Children({
                                Build::Label("BalanceText", "0G").FontSize(52).Bold().Align(Ui::Align::Left),
                                Build::Label("PurseText").Style(theme.caption).Align(Ui::Align::Left),
                                Build::Label("NotEnoughMoney")
                                    .Term("etc/shop_short_of_gold")
                                    .Style(theme.caption)
                                    .Color("gold")
                                    .Align(Ui::Align::Left)
                                    .Active(false),
                            }),
                        Build::Button("TradeButton", "")
                            .PreferredWidth(420)
                            .PreferredHeight(120)
                            .OnClick(&ShopUI::TradeButton),
                    }),
            })
            .After([](Object& root) {
                // The rows have a child called "Text" as well, so the button's caption gets a name
                // of its own that a deep search can tell apart from theirs.
                if (Object* text = root.FindDeep("TradeButton")->Find("Text")) text->SetName("TradeText");
                auto& ui = root.AddComponent<ShopUI>();
                // "Title" is not among the children declared above; the window builder supplies
                // it, and its text starts empty.
                ui.titleText = Engine::Handle<Object>(root.FindDeep("Title"));
                // The handle points at the scroll view's content, not the view itself, so rows
                // added to it scroll. The results for "Scroll" and "TradeButton" are dereferenced
                // at once, so both names must exist in the tree.
                ui.itemGrid = Engine::Handle<Object>(root.FindDeep("Scroll")->Find("Content"));
                ui.balanceText = Engine::Handle<Object>(root.FindDeep("BalanceText"));
                ui.purseText = Engine::Handle<Object>(root.FindDeep("PurseText"));
                ui.notEnoughMoneyObj = Engine::Handle<Object>(root.FindDeep("NotEnoughMoney"));
                ui.tradeButton = Engine::Handle<Object>(root.FindDeep("TradeButton"));
            }));
}
