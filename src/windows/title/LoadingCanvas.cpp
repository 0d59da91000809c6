/*
 * Describes the loading screen as one tree and registers it for the scene change to use. A shade
 * is stretched over the whole canvas, with the tip panel at the bottom centre and the loading sign
 * in the bottom right corner. The changing parts are left to two components, RandomTips on the tip
 * label and TextMeshRotation on the spinner.
 */
#include "windows/title/LoadingCanvas.h"

#include "app/config/ScreenLayers.h"
#include "app/registry/SceneChangeService.h"
#include "platform/core/Templates.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "windows/title/RandomTips.h"
#include "windows/title/TextMeshRotation.h"

// The tip panel's colours and the spinner's sprite are fetched while the tree is being described,
// not when the screen is shown, so the theme and icon loading have to be ready before this call.
void RegisterLoadingCanvas() {
    namespace Build = Engine::Build;
    namespace Ui = Engine::Ui;
    const Ui::Theme& theme = Ui::Theme::Get();
    // Above every window, and blocking: nothing may be tapped while the next scene loads.
    Engine::Templates::Register(
        Quarn::Scene::SceneChangeService::kLoadingCanvasPath,
        Build::Empty("LoadingCanvas")
            .With([](Engine::Object& o) {
                // The root starts as an empty object, so it gets its canvas here.
                auto& canvas = o.AddComponent<Ui::Canvas>();
                canvas.SetSortOrder(Quarn::Layer::kSceneLoading);
                canvas.SetBlocksBelow(true);
            })
            .Children({
                Build::Image("Shade").Stretch().Color("slateDark"),
                Build::Column("TipPanel")
                    .Box({theme.Color("slate"), theme.Color("goldDark"), 3, theme.cornerRadius})
                    .Padding(Ui::Padding{40, 40, 28, 32})
                    .Spacing(16)
                    .StretchChildren()
                    .Fit(false, true)
                    .Anchors({0.5f, 0}, {0.5f, 0})
                    .Pivot({0.5f, 0})
                    .Position(0, 240)
                    .Size(920, 0)
                    .Children({
                        Build::Label("TipHeading").Term("etc/tip").Color("gold").FontSize(40),
                        Build::Label("Tip").Color("parchment").LineSpacing(1.2f).With([](Engine::Object& o) {
                            // RandomTips looks for a label on its own object, so it has to sit on
                            // this one and not on the panel. The label is given no words here and
                            // stays blank if there are no tips.
                            o.AddComponent<RandomTips>();
                        }),
                    }),
                Build::Row("NowLoading")
                    .Spacing(20)
                    .Fit(true, true)
                    .Anchors({1, 0}, {1, 0})
                    .Pivot({1, 0})
                    .Position(-64, 64)
                    .Children({
                        Build::Image("Spinner")
                            .Sprite(Engine::LoadIconSprite("loading", 96))
                            .Size(72, 72)
                            .PassPointers()
                            .With([](Engine::Object& o) { o.AddComponent<TextMeshRotation>(); }),
                        Build::Label("Text").Term("etc/now_loading").Color("parchment").Wrap(false),
                    }),
            }));
}
