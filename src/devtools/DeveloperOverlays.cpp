#include "devtools/DeveloperOverlays.h"

#include "app/config/ScreenLayers.h"
#include "app/util/Utility.h"
#include "devtools/DebugInfoWindow.h"
#include "devtools/FPSCount.h"
#include "devtools/TurnDebugText.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/BattleUI.h"
#include "ui/hud/MapCanvas.h"

namespace Quarn::Dev {

namespace {

using Engine::Object;
namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

constexpr float kTagHeight = 52;
constexpr float kTagFont = 28;

// A small slate tag that takes no taps, with its text on the label "Text".
Build::ImageNode Tag(const char* name, float width) {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Image(name)
        .Box(theme.panel)
        .PassPointers()
        .Size(width, kTagHeight)
        .Child(Build::Label("Text", "")
                   .FontSize(kTagFont)
                   .Color(theme.body.color)
                   .Wrap(false)
                   .Overflow(Ui::Overflow::Shrink)
                   .Align(Ui::Align::Center)
                   .Stretch(14, 4, 14, 4)
                   .With([](Object& o) { o.GetComponent<Ui::Label>()->SetRaycastTarget(false); }));
}

}  // namespace

void RegisterOverlayTemplates() {
    // The top right corner inside the player's panel, above the end of its first gauge: nothing there takes taps.
    Engine::Templates::Register(kFPSCanvasPath, [](Object& root) {
        Build::Empty("FPSCanvas")
            .Stretch()
            .With([](Object& o) {
                auto& canvas = o.AddComponent<Ui::Canvas>();
                // Over the HUD's panels, beneath every screen.
                canvas.SetSortOrder(Quarn::Layer::kPlayerStatus + 1);
                canvas.SetBlocksBelow(false);
            })
            .Child(Tag("FPSWindow", 220).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Position(-40, -36))
            .After([](Object& o) { o.FindDeep("FPSWindow")->Find("Text")->AddComponent<FPSCount>(); })(root);
    });
    // Under the enemy's panel on the right, across from the enemy's defences on the left.
    Engine::Templates::Register(kTurnDebugTextPath, [](Object& root) {
        Tag("TurnDebugWindow", 500).Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Position(-24, -700).After([](Object& o) {
            o.Find("Text")->AddComponent<TurnDebugText>();
        })(root);
    });
    DebugInfoWindow::RegisterTemplate();
}

void PlaceOverlays(bool worldMap) {
    if (!Utility::IsRunOnEditor()) return;
    Engine::Templates::Instantiate(kFPSCanvasPath);
    if (auto* battle = Engine::World::Get().FindObjectOfType<BattleUI>(true))
        Engine::Templates::Instantiate(kTurnDebugTextPath, &battle->Owner());
    // On the map's panel, so that it goes away with the panel during a battle.
    if (auto* map = worldMap ? Engine::World::Get().FindObjectOfType<MapCanvas>(true) : nullptr)
        Engine::Templates::Instantiate(DebugInfoWindow::kTemplatePath, &map->Owner());
}

}  // namespace Quarn::Dev
