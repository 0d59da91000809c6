#include "app/registry/SceneChangeService.h"

#include <stdexcept>

#include "app/config/ScreenLayers.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"

namespace Quarn::Scene {

SceneChangeService::SceneChangeService(std::string destinationScene) : destinationScene_(std::move(destinationScene)) {
    if (destinationScene_.empty()) throw std::invalid_argument("scene name should not be null or  0 length");
}

void SceneChangeService::CahangeScene() const {
    Engine::Templates::Instantiate(kLoadingCanvasPath);
    Engine::World::Get().LoadScene(destinationScene_);
}

void RegisterLoadingCanvas() {
    namespace Build = Engine::Build;
    // Above every window, and blocking: nothing may be tapped while the next scene loads.
    Engine::Templates::Register(SceneChangeService::kLoadingCanvasPath,
                                Build::Empty("LoadingCanvas")
                                    .With([](Engine::Object& o) {
                                        auto& canvas = o.AddComponent<Engine::Ui::Canvas>();
                                        canvas.SetSortOrder(Quarn::Layer::kSceneLoading);
                                        canvas.SetBlocksBelow(true);
                                    })
                                    .Children({
                                        Build::Image("Shade").Stretch().Color("slateDark"),
                                        Build::Label("NowLoading")
                                            .Term("etc/now_loading")
                                            .Color("parchment")
                                            .Align(Engine::Ui::Align::Right)
                                            .Dock(Engine::Ui::Align::BottomRight, 64)
                                            .Size(700, 96),
                                    }));
}

}  // namespace Quarn::Scene
