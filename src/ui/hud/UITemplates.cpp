/*
 * Registers the HUD's templates under the paths by which other code instantiates them.
 * RegisterHudTemplates is the single entry point: it runs the registrations for the player panel,
 * map canvas and compass, then adds the label templates defined here. Each template is a callback
 * that receives a root object and applies a chain of builder calls to it.
 */
#include "ui/hud/UITemplates.h"

#include <string>

#include "app/config/ScreenLayers.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "ui/EntityHUD.h"
#include "ui/hud/HudParts.h"
#include "ui/labels/PopUpItemName.h"

namespace Quarn::UI {
namespace {

using namespace HudParts;

void RegisterLabels() {
    Engine::Templates::Register(kEntityHUDCanvasPath, [](Object& root) {
        HudCanvas("EntityHUDCanvas", Quarn::Layer::kEntityLabels).With([](Object& o) {
            o.AddComponent<EntityHUDCanvas>();
        })(root);
    });
    Engine::Templates::Register(EntityHUD::kTextPath, [](Object& root) {
        // The theme is fetched inside the callback, so the label takes the colours in force when
        // the callback runs.
        const Ui::Theme& theme = Ui::Theme::Get();
        Build::Label("HUDText", "")
            .FontSize(32)
            .Bold()
            .Color(theme.Color("parchment"))
            .Rich(true)
            .Wrap(false)
            .Align(Ui::Align::Center)
            .Pivot({0.5f, 0})
            .Size(480, 96)(root);
    });
    Engine::Templates::Register(PopUpItemNameUI::kTemplatePath, [](Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        // A canvas of its own above the HUD, so that the buttons beside the inventory's never cover it.
        HudCanvas("PopUpItemName", Quarn::Layer::kItemNamePopUp)
            .Child(Build::Row("Panel")
                       .Box({theme.Color("slate"), theme.Color("gold"), 2, 20})
                       .Padding(Ui::Padding{16, 24, 8, 8})
                       .Spacing(12)
                       .Fit(true, true)
                       .Anchors({0, 0}, {0, 0})
                       .Pivot({0, 0})
                       .Position(kMargin, kBarHeight + 2 * kMargin)
                       .Children({
                           Build::Image("ItemIcon").Size(64, 64).Preferred(64, 64).PassPointers(),
                           Build::Label("ItemName", "").Bold().Wrap(false),
                       }))
            .After([](Object& o) {
                // The component's handles are bound in the After step because they are looked up
                // by name among the children. Renaming "Panel", "ItemName" or "ItemIcon" above
                // means changing these lookups too.
                auto& ui = o.AddComponent<PopUpItemNameUI>();
                ui.panel = Engine::Handle<Object>(o.Find("Panel"));
                ui.itemNameText = Engine::Handle<Ui::Label>(LabelOf(o, "ItemName"));
                ui.itemImage = Engine::Handle<Ui::Image>(o.FindDeep("ItemIcon")->GetComponent<Ui::Image>());
                ui.backgroundImage = Engine::Handle<Ui::Image>(o.Find("Panel")->GetComponent<Ui::Image>());
                o.AddComponent<JustDestroy>();
            })(root);
    });
}

}  // namespace

void RegisterHudTemplates() {
    HudParts::RegisterPlayerStatus();
    HudParts::RegisterMapCanvas();
    HudParts::RegisterCompass();
    RegisterLabels();
}

}  // namespace Quarn::UI
