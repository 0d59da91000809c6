#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class SeedInfo;

namespace Quarn::Dev {

// What a developer wants to see of the world map at a glance while in debug mode: the map area under the device,
// the device position, the server's world seeds and how many map objects stand in the scene. It stays out of the
// way of the HUD's buttons and takes no taps. The debug mode switch of the debug panel shows and hides it.
class DebugInfoWindow final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/DebugInfoWindow";
    static constexpr float kRefreshSec = 1.0f;

    static void RegisterTemplate();
    // Shows or hides the window of the scene; nothing where there is none.
    static void Show(bool on);

    static std::string PositionText(double latitude, double longitude);
    static std::string SeedText(const std::vector<SeedInfo>& seeds, std::int64_t now);
    static std::string MapObjectText(int count);
    // The lines below the area's, as they stand now.
    void Refresh();

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    Engine::Routine Loop();
    bool mapLoadingShown_ = false;
};

}  // namespace Quarn::Dev
