#pragma once

#include <string>

namespace Quarn::Scene {

// Changes to a named scene behind the loading screen (registered with the windows). The loading screen belongs to the
// old scene and ends with it.
class SceneChangeService {
  public:
    static constexpr const char* kLoadingCanvasPath = "Prefabs/UI/LoadingCanvas";

    // Throws std::invalid_argument for an empty name: nothing is loaded then.
    explicit SceneChangeService(std::string destinationScene);

    const std::string& DestinationScene() const { return destinationScene_; }

    // Shows the loading screen and asks for the scene; the load takes effect at the end of the frame.
    void CahangeScene() const;

  private:
    std::string destinationScene_;
};

}  // namespace Quarn::Scene
