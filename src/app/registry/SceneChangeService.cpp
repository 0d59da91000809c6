/*
 * Checks the destination name on construction, then changes scene on request by creating the
 * loading canvas before asking the world to load.
 */
#include "app/registry/SceneChangeService.h"

#include <stdexcept>

#include "platform/core/Templates.h"
#include "platform/core/World.h"

namespace Quarn::Scene {

SceneChangeService::SceneChangeService(std::string destinationScene) : destinationScene_(std::move(destinationScene)) {
    // Tests the member, because the parameter has already been moved from.
    if (destinationScene_.empty()) throw std::invalid_argument("scene name should not be null or  0 length");
}

void SceneChangeService::CahangeScene() const {
    Engine::Templates::Instantiate(kLoadingCanvasPath);
    Engine::World::Get().LoadScene(destinationScene_);
}

}  // namespace Quarn::Scene
