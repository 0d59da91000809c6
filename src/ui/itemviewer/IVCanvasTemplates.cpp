/*
 * Describes the list screen and the item window as builder trees and registers them under the
 * paths that IVCanvas instantiates from. The object names given here are a contract: IVCanvas and
 * the preview code find the parts by these names and paths, and most lookups quietly skip a part
 * they cannot find. Sizes are first laid out for a grid of two filter rows, and IVCanvas corrects
 * them each time the list is enabled. Click handlers look up the current IVCanvas when they fire,
 * so a template holds no pointer to a particular screen.
 */
#include "app/config/ScreenLayers.h"
#include "items/ItemDictExtractService.h"
#include "platform/core/Templates.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/IVCanvas.h"
#include "ui/inventory/ScrollInventory.h"
#include "ui/itemviewer/InventoryFilterGrid.h"
#include "ui/weaponslot/WeaponSlotSelectUI.h"

// The inventory screen's two templates: the list with its filter grid, and the item window.

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;
using Quarn::UI::ScrollInventory;
using namespace Quarn::UI::InventoryFilterGrid;

namespace {

// One filter button under the list: its icon above a short caption.
Build::Node FilterButton(const char* name, const char* icon, const char* term, void (ScrollInventory::*filter)()) {
    // One builder serves all the filters: the member function pointer says which ScrollInventory
    // method a button calls. The caption is built blank and gets its term afterwards, so that it
    // goes through localization.
    const Ui::Theme& theme = Ui::Theme::Get();
    // The preferred size repeats the cell size in InventoryFilterGrid, so the two should change
    // together. Of the 132 units of height, the icon takes 14 to 78 from the top; the caption,
    // inset by 84 above and 6 below, gets the 42 that remain under it.
    return Build::SecondaryButton(name, "")
        .Preferred(160, 132)
        .After([](Object& o) {
            // The caption sits under the icon instead of across the button.
            Ui::Widget::Of(*o.Find("Text")).Stretch(4, 6, 4, 84);
        })
        .Child(Build::Image("Icon")
                   .Sprite(Quarn::Item::ItemIconLoader(std::string("Icons/") + icon).Load().value_or(Engine::Sprite{}))
                   .Size(64, 64)
                   .Dock(Ui::Align::Top, 14)
                   .PassPointers())
        .After([term, filter, &theme](Object& o) {
            auto* label = o.Find("Text")->GetComponent<Ui::Label>();
            label->SetTerm(term);
            label->SetFontSize(28);
            label->SetColor(theme.Color("parchment"));
            // The screen and its list are found at the time of the click and both may be null, in
            // which case the click does nothing. Only the method pointer is captured, so the
            // handler does not depend on any object's lifetime.
            o.GetComponent<Ui::Button>()->Clicked.Add([filter] {
                if (auto* canvas = IVCanvas::Instance())
                    if (auto* list = canvas->List()) (list->*filter)();
            });
        });
}

// Builds the header, the list, the text for an empty list and the filter grid. The grid holds 13
// buttons, of which dungeonButton is hidden outside a dungeon; PlaceFilterButtons finds it by name
// and counts the grid's children, so another button added here is taken into account there without
// further change.
void RegisterListScreen() {
    const Ui::Theme& theme = Ui::Theme::Get();
    // With two rows the grid is 2 * 132 + 12 = 276 high, so the list begins at 32 + 276 + 28 = 336
    // from the bottom. The header is anchored across the full width, and its width of -48 leaves
    // 24 on each side. The empty text shares the list's bottom edge but starts 64 lower at the
    // top.
    Engine::Templates::Register(
        IVCanvas::kTemplatePath,
        Build::Empty("IVCanvas")
            .With([](Object& o) {
                auto& canvas = o.AddComponent<Ui::Canvas>();
                // The order comes from the shared layer constants, as the item window's does, so
                // which of the two lies on top is decided there.
                canvas.SetSortOrder(Quarn::Layer::kInventoryList);
                canvas.SetBlocksBelow(true);
            })
            .Children({
                Build::Image("ivBackGround").Color("slateDark").Stretch(),
                Build::Row("Header")
                    .Box(theme.titleBar)
                    .Padding(Ui::Padding{32, 12, 16, 12})
                    .Fit(false, false)
                    .Anchors({0, 1}, {1, 1})
                    .Pivot({0.5f, 1})
                    .Size(-48, 128)
                    .Position(0, -24)
                    .Children({
                        Build::Image("BagIcon")
                            .Sprite(Quarn::Item::ItemIconLoader("Icons/backpack").Load().value_or(Engine::Sprite{}))
                            .Size(72, 72),
                        Build::Label("Title")
                            .Term("inventory/title")
                            .Style(theme.title)
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                        Build::Label("InventoryCount")
                            .Color("parchmentDim")
                            .Align(Ui::Align::Right)
                            .Wrap(false)
                            .PreferredWidth(220),
                        Build::CloseButton("IVCloseButton").OnClick(&IVCanvas::OnIVCloseButton),
                    }),
                Build::ScrollView("ivScrollView", Build::Empty("Rows"))
                    .Stretch(24, kFilterBottom + FilterGridHeight(2) + 28, 24, 24 + 128 + 16),
                // Shown over the list when a filter leaves nothing in it.
                Build::Label("EmptyListText")
                    .Term("inventory/empty")
                    .Color("parchmentDim")
                    .Align(Ui::Align::Top)
                    .Wrap(true)
                    .Stretch(72, kFilterBottom + FilterGridHeight(2) + 28, 72, 24 + 128 + 16 + 64)
                    .Active(false),
                Build::Grid("belowButtons")
                    .Columns(kFilterColumns)
                    .Cell(kFilterCellWidth, kFilterCellHeight)
                    .Spacing(kFilterGap)
                    .Anchors({0, 0}, {1, 0})
                    .Pivot({0.5f, 0})
                    .Size(-48, FilterGridHeight(2))
                    .Position(0, kFilterBottom)
                    .Children({
                        FilterButton("AllButton", "filter_all", "inventory/all", &ScrollInventory::OnAllSelectButton),
                        FilterButton("WeaponButton", "sword", "inventory/weapon",
                                     &ScrollInventory::OnWeaponSelectButton),
                        FilterButton("RingButton", "filter_ring", "inventory/ring",
                                     &ScrollInventory::OnRingSelectButton),
                        FilterButton("PotionButton", "potion", "inventory/potion", &ScrollInventory::OnPotionButton),
                        FilterButton("FoodButton", "apple", "inventory/food", &ScrollInventory::OnFoodSelectButton),
                        FilterButton("AgricultureButton", "seed", "inventory/agriculture",
                                     &ScrollInventory::OnAgricultureButton),
                        FilterButton("MaterialButton", "filter_material", "inventory/material",
                                     &ScrollInventory::OnMaterialSelectButton),
                        FilterButton("UpgradeButton", "filter_upgrade", "inventory/upgrade",
                                     &ScrollInventory::OnWeaponUpgradeItemButton),
                        FilterButton("ToolButton", "filter_tool", "inventory/tool", &ScrollInventory::OnToolButton),
                        FilterButton("PuttableButton", "filter_puttable", "inventory/puttable",
                                     &ScrollInventory::OnPuttableItemButton),
                        FilterButton("EtcButton", "filter_etc", "inventory/etc", &ScrollInventory::OnEtcItemButton),
                        FilterButton("ArtifactButton", "filter_artifact", "inventory/artifact",
                                     &ScrollInventory::OnArtifactButton),
                        // Only in a dungeon, where it lists what the dungeon's bag holds (placed by OnEnable).
                        FilterButton("dungeonButton", "filter_dungeon", "inventory/dungeon",
                                     &ScrollInventory::OnDungeonButton),
                    }),
            })
            .After([](Object& o) {
                // The list component goes on before IVCanvas, so that List() can find it from the
                // moment the screen component exists.
                o.Find("ivScrollView")->AddComponent<ScrollInventory>();
                o.AddComponent<IVCanvas>();
            }));
}

// The preview frame holds both a 3D node and a flat image, and ShowPreview turns on the one that
// suits the item. The title is blank here because ShowItemWindow2 fills it for each item. In the
// button row the share button prefers a width of 210, while the other three prefer none and have
// equal flexible shares, so they divide what is left evenly.
void RegisterItemWindow() {
    const Ui::Theme& theme = Ui::Theme::Get();
    // The text under the preview scrolls inside a view with a preferred height of 440, so a long
    // description does not push the buttons down.
    Engine::Templates::Register(
        IVCanvas::kItemWindowPath,
        Build::Window("ItemWindowCanvas")
            .SortOrder(Quarn::Layer::kItemWindow)
            .PanelSize(960, 0)
            .Title("")
            .Closable([](Object&) {
                // Closing goes through CloseItemWindow instead of just hiding the window, because
                // that also removes the preview rig and refreshes the item count.
                if (auto* canvas = IVCanvas::Instance()) canvas->CloseItemWindow(true);
            })
            .Children({
                Build::Image("PreviewFrame")
                    .Box(Ui::BoxStyle{theme.Color("slate"), theme.Color("goldDark"), 4, theme.cornerRadius})
                    .PreferredHeight(640)
                    .Children({
                        Build::Empty("item3DImage").Stretch(8, 8, 8, 8),
                        Build::Image("item2DImage").Size(360, 360).Dock(Ui::Align::Center).PassPointers(),
                        Build::Label("DragHint")
                            .Term("inventory/drag_to_turn")
                            .Style(theme.caption)
                            .Align(Ui::Align::Right)
                            .Dock(Ui::Align::BottomRight, 20)
                            .Size(600, 40),
                    }),
                Build::ScrollView(
                    "itemInfoWindow",
                    Build::Column()
                        .Padding(Ui::Padding{24, 24, 16, 16})
                        .StretchChildren()
                        .Child(Build::Label("itemDetailText").Rich(true).LineSpacing(1.2f).Align(Ui::Align::TopLeft)))
                    .PreferredHeight(440),
                Build::Row("Buttons")
                    .Spacing(theme.spacing)
                    .Fit(false, true)
                    .Children({
                        Build::SecondaryButton("TweetButton", "")
                            .Term("ItemBtn/share")
                            .Icon(Engine::LoadIconSprite("share", 64))
                            .PreferredWidth(210),
                        Build::Button("PutButton", "").Term("ItemBtn/put_here").Flexible(1, 0).PreferredWidth(0),
                        Build::SecondaryButton("itemWindowButtonA", "").Flexible(1, 0).PreferredWidth(0),
                        Build::Button("itemWindowButtonB", "").Flexible(1, 0).PreferredWidth(0),
                    }),
            })
            .After([](Object& o) {
                // Both buttons get the same component; what each one does is decided per item when
                // the window is shown. IVCanvas::Button reaches them by these names under
                // "Buttons".
                for (const char* name : {"itemWindowButtonA", "itemWindowButtonB"}) {
                    Object* b = o.FindDeep(name);
                    auto& button = b->AddComponent<ItemWindowButton>();
                    // The reference is to a component on the same object as the clicked button, so
                    // the handler and its target belong together.
                    b->GetComponent<Ui::Button>()->Clicked.Add([&button] { button.Click(); });
                }
                auto* title = o.FindDeep("Title")->GetComponent<Ui::Label>();
                title->SetRichText(true);
                // Wrapping is needed for a name to take a second line at all; the overflow rule
                // below deals with what still does not fit.
                title->SetWrap(true);
                // A rare weapon's two-line name shrinks into the title bar.
                title->SetOverflow(Ui::Overflow::Shrink);
                // The window starts hidden, so Awake can build it ahead of time without anything
                // appearing and IsViewingItem stays false until ShowItemWindow2 turns it on.
                o.SetActive(false);
            }));
}

}  // namespace

// Has to run before the screen is used. MakeItemWindow checks for the window's template and makes
// nothing without it, and ShowItemWindow2 then returns before showing the item. The list's and the
// weapon slot's own templates are registered along with these two.
void IVCanvas::RegisterTemplates() {
    ScrollInventory::RegisterTemplates();
    Quarn::UI::WeaponSlot::WeaponSlotSelectUI::RegisterTemplate();
    RegisterListScreen();
    RegisterItemWindow();
}
