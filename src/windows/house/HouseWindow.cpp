/*
 * Builds the house scene's hub, a panel along the bottom edge with two rows of tiles and a row of
 * two ways out, and registers it together with the storage and shop windows. The buttons are tied
 * to HouseUI by member pointer, so this code holds layout and wiring and none of the behaviour.
 * Once the tree stands, a last step adds HouseUI to the root, fills its handles and template paths
 * and creates the hidden sleep fade. Object names link the tree to those handles.
 */
#include "app/config/ScreenLayers.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "ui/hud/MapCanvas.h"
#include "windows/house/HouseStorageCounter.h"
#include "windows/house/HouseUI.h"
#include "windows/shops/ExEXPShopUI.h"
#include "windows/shops/HeartCoinShop.h"
#include "windows/shops/RSShopUI.h"

namespace {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

constexpr float kMargin = 24;
// Side of a square tile. It is the preferred size and the least height; the width may shrink to
// 140 and grow with the row.
constexpr float kTile = 188;

// One of the hub's buttons: its icon over its words, as on the map's bar.
Build::Node Tile(std::string name, const std::string& icon, const std::string& term, void (HouseUI::*action)()) {
    auto tile = Build::SecondaryButton(std::move(name), "")
                    .Size(kTile, kTile)
                    .Preferred(kTile, kTile)
                    .MinSize(140, kTile)
                    .Flexible(1, 0)
                    .OnClick(action);
    // The sleep button passes an empty term: its words are left to HouseUI, which gets that label
    // as sleepTextObj.
    if (!term.empty()) tile.Term(term);
    return tile
        .Child(Build::Image("Icon")
                   .Sprite(Engine::LoadIconSprite(icon, 96))
                   .Size(84, 84)
                   .Dock(Ui::Align::Top, 16)
                   .PassPointers())
        .After([](Object& o) {
            // The icon starts 16 below the top and is 84 high, so it ends at 100. Keeping the
            // words 110 from the top leaves a gap of 10, and 188 - 110 - 10 = 68 units of height
            // for them in a tile.
            Ui::Widget::Of(*o.Find("Text")).Stretch(6, 10, 6, 110);
            o.Find("Text")->GetComponent<Ui::Label>()->SetFontSize(32);
        });
}

// A row of tiles that share its width, whichever of them are shown.
Build::Node TileRow(std::string name, std::initializer_list<Build::Node> tiles) {
    return Build::Row(std::move(name)).Spacing(14).Fit(false, true).Children(tiles);
}

Build::Node WayOut(std::string name, const std::string& icon, const std::string& term, void (HouseUI::*action)()) {
    return Build::Button(std::move(name), "")
        .Term(term)
        .Icon(Engine::LoadIconSprite(icon, 72))
        .OnClick(action)
        .Flexible(1, 0)
        .PreferredHeight(132);
}

// The black that covers the room while the player sleeps; over every window, and it takes every tap meanwhile.
Object& MakeSleepFade() {
    // Made without a parent, so it stands apart from the house canvas with a sort order of its
    // own. The panel's colour starts at alpha 0, so switching the object on darkens nothing until
    // the alpha is raised.
    return Build::Empty("SleepFadeCanvas")
        .Stretch()
        .With([](Object& o) {
            auto& canvas = o.AddComponent<Ui::Canvas>();
            canvas.SetSortOrder(Quarn::Layer::kSleepFade);
            canvas.SetBlocksBelow(true);
        })
        .Child(Build::Image("FadePanel").Color(glm::vec4(0.02f, 0.02f, 0.05f, 0.0f)).Stretch())
        .Make(nullptr);
}

// Registered as a function, so the theme and the icons are read when it is called and not at
// registration. The panel spans the width between its anchors; its size of -2 * 24 = -48 leaves 24
// free at each side, and its position lifts it 24 from the bottom.
void BuildHouseCanvas(Object& root) {
    const Ui::Theme& theme = Ui::Theme::Get();
    Build::Empty("HouseCanvas")
        .Stretch()
        .With([](Object& o) {
            auto& canvas = o.AddComponent<Ui::Canvas>();
            canvas.SetSortOrder(Quarn::Layer::kHud);
            canvas.SetBlocksBelow(false);
        })
        .Child(Build::Column("HubPanel")
                   .Box(theme.panel)
                   .Padding(Ui::Padding{22, 22, 22, 22})
                   .Spacing(16)
                   .StretchChildren()
                   .Anchors({0, 0}, {1, 0})
                   .Pivot({0.5f, 0})
                   .Size(-2 * kMargin, 0)
                   .Position(0, kMargin)
                   .Children({
                       TileRow("Rooms",
                               {
                                   Tile("SleepButton", "house_sleep", "", &HouseUI::OnSleepButton),
                                   Tile("StorageButton", "house_storage", "house/storage", &HouseUI::OnStorageButton),
                                   Tile("CraftButton", "house_workbench", "house/workbench", &HouseUI::OnCraftButton),
                                   Tile("ManaCombineButton", "house_mana_combiner", "house/mana_combiner",
                                        &HouseUI::OnManaCombineButton),
                               }),
                       // Four tiles at the most to a row, so that the longest words still fit in either language.
                       TileRow("Shops",
                               {
                                   Tile("NoteButton", "hud_notebook", "hud/notebook", &HouseUI::OnNoteButton),
                                   Tile("RSShopButton", "hud_rare_stone", "house/rare_stone_shop",
                                        &HouseUI::OnRSShopButton),
                                   Tile("ExEXPShopButton", "house_exexp_shop", "house/exexp_shop",
                                        &HouseUI::OnExEXPShopButton),
                                   Tile("HeartShopButton", "house_heart_shop", "house/heart_shop",
                                        &HouseUI::OnHeartShopButton),
                               }),
                       Build::Row("WaysOut")
                           .Spacing(16)
                           .Fit(false, true)
                           .StretchChildren()
                           .Children({
                               WayOut("GoFarmButton", "field_farm", "house/go_farm", &HouseUI::OnGoFarmButton),
                               WayOut("BackButton", "field_world", "etc/back_to_worldmap", &HouseUI::OnBackButton),
                           }),
                   }))
        .After([](Object& o) {
            auto& house = o.AddComponent<HouseUI>();
            // The lookups go by name, so a tile renamed above must be renamed here as well.
            house.sleepTextObj =
                Engine::Handle<Ui::Label>(o.FindDeep("SleepButton")->Find("Text")->GetComponent<Ui::Label>());
            house.houseStorageButton = Engine::Handle<Object>(o.FindDeep("StorageButton"));
            house.manaCombineButton = Engine::Handle<Object>(o.FindDeep("ManaCombineButton"));
            house.exEXPShopButton = Engine::Handle<Object>(o.FindDeep("ExEXPShopButton"));
            house.rsShopPrefab = RSShopUI::PrefabPath;
            house.exEXPShopPrefab = ExEXPShopUI::PrefabPath;
            house.houseHUDPrefab = MapCanvas::kTemplatePath;
            Object& fade = MakeSleepFade();
            // Kept inactive until a sleep, since an active fade canvas blocks the taps below it
            // even while it is transparent.
            fade.SetActive(false);
            house.fadePanelObj = Engine::Handle<Object>(fade);
        })(root);
}

}  // namespace

// HouseUI holds paths, not windows, so this must have run before the house is made or one of its
// buttons asks for a shop.
void RegisterHouseWindows() {
    Engine::Templates::Register(HouseUI::kTemplatePath, BuildHouseCanvas);
    RegisterHouseStorageWindow();
    RegisterRSShopWindow();
    RegisterExEXPShopWindow();
    Quarn::Shops::RegisterHeartCoinShopWindow();
}
