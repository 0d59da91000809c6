/*
 * Builds the templates of the crafting rows and of the four crafting windows, and registers them
 * under the paths the windows are made from. CraftWindow lays out one shared stage, with the
 * recipe list and the panels that cover it, then adds the window's own component and fills its
 * handles by looking the parts up by name. The names given in the layout and those looked up
 * afterwards must therefore stay the same. Registration also gives the level-up notice its source
 * of new recipes.
 */
#include "windows/craft/CraftWindows.h"

#include <type_traits>

#include "app/config/ScreenLayers.h"
#include "app/flags/Flag.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/PlayerEXP.h"
#include "windows/craft/AlchemyCraftUI.h"
#include "windows/craft/CraftUI.h"
#include "windows/craft/StationCraftUI.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace {

// The stage under the title: the recipe list, and the panels that cover it.
constexpr float kStageHeight = 1240;
// Less than half of the stage, which leaves room in the same panel for the title, the caption, the
// alchemy lines and the buttons.
constexpr float kNeedListHeight = 560;
// Above the device windows (50) that open the alchemy list, below the item window (60) that shows what was made.

template <class T>
Engine::Handle<T> Part(Object& root, std::string_view name) {
    // A name that isn't found gives an empty handle instead of failing, so a renamed part shows up
    // only as a text or icon that is never filled.
    Object* o = root.FindDeep(name);
    return o ? Engine::Handle<T>(o->GetComponent<T>()) : Engine::Handle<T>();
}

// A scroll view renames its content "Content".
Engine::Handle<Object> ScrollContent(Object& root, std::string_view scroll) {
    // Both scroll views of a window hold a child called "Content", so the view is found by its own
    // name first and only its direct child is taken.
    Object* view = root.FindDeep(scroll);
    Object* content = view ? view->Find("Content") : nullptr;
    return content ? Engine::Handle<Object>(*content) : Engine::Handle<Object>();
}

// Like Part, for pieces that are switched on and off as whole objects and not used through one
// component.
Engine::Handle<Object> PartObject(Object& root, std::string_view name) {
    Object* o = root.FindDeep(name);
    return o ? Engine::Handle<Object>(*o) : Engine::Handle<Object>();
}

Build::GroupNode<Ui::Row> RecipeNode() {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Row("CraftRecipeNode")
        .Box(theme.listRow.box)
        .Padding(Ui::Padding{16, 24, 12, 12})
        .Fit(false, true)
        .MinSize(0, theme.listRow.height)
        .With([](Object& o) { o.AddComponent<Ui::Button>(); })
        .Children({
            Build::Image("Icon").Size(88, 88).PassPointers(),
            Build::Label("Label")
                .Align(Ui::Align::Left)
                .Overflow(Ui::Overflow::Shrink)
                .Flexible(1, 0)
                .PreferredWidth(0),
            Build::Label("Arrow", "\xE2\x96\xB6").Color("gold").Wrap(false),
        })
        .After([](Object& o) {
            // The node is added once the children exist, since Part searches them. Init fills the
            // label and icon later through these handles.
            auto& node = o.AddComponent<CraftRecipeNode>();
            node.label = Part<Ui::Label>(o, "Label");
            node.icon = Part<Ui::Image>(o, "Icon");
            // The button was added in With above, and this line relies on it without a test. The
            // node is looked up at the tap, and the listener belongs to a button on the very
            // object it captures.
            o.GetComponent<Ui::Button>()->Clicked.Add([&o] {
                if (auto* n = o.GetComponent<CraftRecipeNode>()) n->OnClick();
            });
        });
}

// Same pattern as the recipe button: the children are named in the layout, then bound by those
// names. The count has a fixed preferred width, while the name takes the remaining space and
// shrinks its text to fit.
Build::GroupNode<Ui::Row> NeedItemNode() {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Row("CraftNeedItemNode")
        .Box(theme.listRow.box)
        .Padding(Ui::Padding{16, 24, 8, 8})
        .Fit(false, true)
        .MinSize(0, 104)
        .With([](Object& o) { o.AddComponent<Ui::Button>(); })
        .Children({
            Build::Image("ItemIcon").Size(80, 80).PassPointers(),
            Build::Label("NameText")
                .Align(Ui::Align::Left)
                .Overflow(Ui::Overflow::Shrink)
                .Flexible(1, 0)
                .PreferredWidth(0),
            Build::Label("CountText").Align(Ui::Align::Right).Wrap(false).PreferredWidth(180),
            Build::Image("CheckMark").Size(48, 48).Color("gold").PassPointers().Active(false),
        })
        .After([](Object& o) {
            auto& node = o.AddComponent<CraftNeedItemNode>();
            node.nameText = Part<Ui::Label>(o, "NameText");
            node.countText = Part<Ui::Label>(o, "CountText");
            node.itemIcon = Part<Ui::Image>(o, "ItemIcon");
            node.checkMark = PartObject(o, "CheckMark");
            o.GetComponent<Ui::Button>()->Clicked.Add([&o] {
                if (auto* n = o.GetComponent<CraftNeedItemNode>()) n->OnClick();
            });
        });
}

// A panel that covers the whole stage: it leaves the column's layout and stretches to all four
// edges with no margin. It starts hidden, so the recipe list is what shows until a window's method
// activates one.
Build::GroupNode<Ui::Column> Overlay(std::string name) {
    return Build::Column(std::move(name))
        .Fit(false, false)
        .Box(Ui::Theme::Get().panel)
        .Padding(32)
        .Spacing(20)
        .StretchChildren()
        .IgnoreLayout()
        .Stretch(0, 0, 0, 0)
        .Active(false);
}

// The text comes from the term, so the button is made with an empty one. A preferred width of zero
// with an equal flexible share makes buttons in a row equally wide, however long their
// translations are.
Build::ButtonNode PanelButton(std::string name, std::string term, bool primary) {
    auto button = primary ? Build::Button(std::move(name), "") : Build::SecondaryButton(std::move(name), "");
    return button.Term(std::move(term)).Flexible(1, 0).PreferredWidth(0);
}

// One crafting window: `T` is its component, `alchemy` adds the energy and time lines.
template <class T>
Build::WindowNode CraftWindow(std::string name, std::string titleTerm, bool alchemy) {
    // The panel of needs is put together in steps, because the alchemy lines belong between the
    // item list and the buttons. The order of these calls is the order on screen.
    const Ui::Theme& theme = Ui::Theme::Get();
    auto needPanel =
        Overlay("NeedItemPanel")
            .Children({
                Build::Label("NeedItemTitle").Style(theme.title).Color("goldLight").Align(Ui::Align::Center).Wrap(true),
                Build::Label("NeedsCaption").Term("craft_window/needs").Style(theme.caption).Align(Ui::Align::Left),
                Build::ScrollView("NeedScroll",
                                  Build::Column("NeedItemContent").Spacing(12).Padding(8).StretchChildren())
                    .PreferredHeight(kNeedListHeight),
            });
    // Must be true for AlchemyCraftUI, which looks up "CostText" and "TimeText" below; without
    // them its handles stay empty and the cost and time go unshown.
    if (alchemy)
        needPanel.Children({
            Build::Label("CostText").Align(Ui::Align::Left).Color("goldLight"),
            Build::Label("TimeText").Align(Ui::Align::Left).Color("goldLight"),
        });
    // Takes up the height left over and so keeps the buttons at the bottom, whether or not the
    // alchemy lines are there.
    needPanel.Child(Build::Empty("Gap").Flexible(0, 1));
    // The handlers name the base class, yet OnCraftButton is virtual, so the alchemy window's own
    // version runs for its button.
    needPanel.Child(
        Build::Row("NeedButtons")
            .Fit(false, true)
            .Children({
                PanelButton("BackButton", "craft_window/back", false).OnClick(&AbstractCraftUI::CloseNeedItemPanel),
                PanelButton("DetailButton", "craft_window/detail", false).OnClick(&AbstractCraftUI::OnDetailButton),
                PanelButton("CraftButton", "craft_window/craft", true).OnClick(&AbstractCraftUI::OnCraftButton),
            }));

    return Build::Window(std::move(name))
        .Title("")
        .PanelSize(960, 0)
        // Over the HUD and under the inventory, whose item viewer shows what a craft made.
        .SortOrder(Quarn::Layer::kCraftList)
        .Closable([](Object& window) {
            // Closing goes through the window's component, and CloseRecipeSelectPnael is virtual,
            // so each kind of window can decide what closing means.
            if (auto* ui = window.GetComponent<T>()) ui->CloseRecipeSelectPnael();
        })
        .Children({
            Build::Column("Stage")
                .Fit(false, false)
                .StretchChildren()
                .PreferredHeight(kStageHeight)
                .Children({
                    Build::Column("RecipeSelectPanel")
                        .Fit(false, false)
                        .StretchChildren()
                        .IgnoreLayout()
                        .Stretch(0, 0, 0, 0)
                        .Children({
                            Build::ScrollView("RecipeScroll",
                                              Build::Column("RecipeContent").Spacing(12).Padding(12).StretchChildren())
                                .PreferredHeight(kStageHeight),
                            Build::Label("EmptyText")
                                .Term("craft_window/no_recipe")
                                .LineSpacing(1.2f)
                                .Style(theme.caption)
                                .Align(Ui::Align::Center)
                                .Wrap(true)
                                .IgnoreLayout()
                                .Stretch(64, 0, 64, 0)
                                .Active(false),
                        }),
                    needPanel,
                    Overlay("FlagDetailPanel")
                        .Children({
                            Build::Label("FlagDetailText").Wrap(true).LineSpacing(1.2f).Align(Ui::Align::TopLeft),
                            Build::Empty("Gap").Flexible(0, 1),
                            PanelButton("FlagBackButton", "craft_window/back", false).After([](Object& o) {
                                // OpenFlagDetail takes an argument, so the button gets a lambda
                                // that passes false instead of a plain member pointer. The window
                                // is found among the parents at the time of the tap.
                                o.GetComponent<Ui::Button>()->Clicked.Add([&o] {
                                    if (auto* ui = o.GetComponentInParent<AbstractCraftUI>()) ui->OpenFlagDetail(false);
                                });
                            }),
                        }),
                    Overlay("ItemSelectPanel")
                        .Children({
                            Build::Empty("Gap").Flexible(0, 1),
                            PanelButton("ItemSelectClose", "craft_window/close", false)
                                .OnClick(&AbstractCraftUI::CloseItemSelectPanel),
                        }),
                }),
        })
        .After([titleTerm](Object& root) {
            // The title is built empty above and gets its term here. This needs an object named
            // "Title" with a label on it, as neither lookup is tested.
            root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm(titleTerm);
            auto& ui = root.AddComponent<T>();
            ui.recipeSelectPanel = PartObject(root, "RecipeSelectPanel");
            // The handle goes to the scroll view's content, where the rows belong, and not to the
            // view. It is found through "RecipeScroll", because the name "RecipeContent" is gone
            // by now.
            ui.recipeContent = ScrollContent(root, "RecipeScroll");
            ui.emptyText = PartObject(root, "EmptyText");
            ui.needItemPanel = PartObject(root, "NeedItemPanel");
            ui.needItemContent = ScrollContent(root, "NeedScroll");
            ui.needItemTitle = Part<Ui::Label>(root, "NeedItemTitle");
            ui.flagDetailPanel = PartObject(root, "FlagDetailPanel");
            ui.flagDetailText = Part<Ui::Label>(root, "FlagDetailText");
            ui.itemSelectPanel = PartObject(root, "ItemSelectPanel");
            // Decided at compile time: the other windows have no costText or timeText, and an
            // ordinary if would not compile for them.
            if constexpr (std::is_same_v<T, AlchemyCraftUI>) {
                ui.costText = Part<Ui::Label>(root, "CostText");
                ui.timeText = Part<Ui::Label>(root, "TimeText");
            }
        });
}

}  // namespace

// The paths come from AbstractCraftUI, so every kind of window shares the same two row templates.
void RegisterCraftNodes() {
    Engine::Templates::Register(AbstractCraftUI::kRecipeNodePath, RecipeNode());
    Engine::Templates::Register(AbstractCraftUI::kNeedItemNodePath, NeedItemNode());
}

// Each window's template is bound to its component type and title term; the last argument is true
// for alchemy alone. The row templates are registered along with them.
void RegisterCraftWindows() {
    RegisterCraftNodes();
    Engine::Templates::Register(CraftUI::kTemplatePath,
                                CraftWindow<CraftUI>("CraftCanvas", "craft_window/workbench_title", false));
    Engine::Templates::Register(AlchemyCraftUI::kTemplatePath,
                                CraftWindow<AlchemyCraftUI>("AlchemyCraftCanvas", "craft_window/alchemy_title", true));
    Engine::Templates::Register(
        CampfireCraftUI::kTemplatePath,
        CraftWindow<CampfireCraftUI>("CampfireCraftCanvas", "craft_window/campfire_title", false));
    Engine::Templates::Register(
        GeneralCraftUI::PrefabPath,
        CraftWindow<GeneralCraftUI>("GeneralCraftCanvas", "craft_window/big_workbench_title", false));
    // The level-up notice names the recipes a level brings and where each is made.
    Quarn::Player::PlayerEXP::newRecipesAtLevel = [](int level) {
        // Each entry holds the title, the method, which is empty for workbench recipes, and
        // whether the recipe is still locked. That last value is true only when a required flag is
        // named and not yet set: no flag gives false, an unset one true.
        std::vector<Quarn::Player::PlayerEXP::NewRecipe> recipes;
        for (const auto& recipe : CraftUI::GetRecipeInfosAtLevel(level))
            recipes.push_back({CraftUI::LocalizeRecipeName(recipe.name), recipe.method,
                               !recipe.requierFlag.empty() && !Flag::Check(recipe.requierFlag)});
        return recipes;
    };
}
