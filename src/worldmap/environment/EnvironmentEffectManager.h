#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

namespace Quarn::EnvironmentEffect {

class ClimateManager {
  public:
    ENGINE_NESTED_ENUM(Climate, int, none, clear, snow, rain, storm, snowstorm, typhoon)
};

// A climate that a battle forces on the map for a while, over what the area and the season would give.
class MapEffectOverwriter {
  public:
    using Climate = ClimateManager::Climate;
    // Ignored while a climate is held, unless forced; otherwise holds the climate and locks.
    void Set(Climate climate, bool force) {
        if (locked_ && !force) return;
        currentClimate_ = climate;
        locked_ = true;
    }
    void Clear() {
        currentClimate_.reset();
        locked_ = false;
    }
    bool Locked() const { return locked_; }
    std::optional<Climate> CurrentClimate() const { return currentClimate_; }

  private:
    bool locked_ = false;
    std::optional<Climate> currentClimate_;
};

// The world map's weather.
class EnvironmentEffectManager : public Engine::Component {
  public:
    // TODO(world map): the climate of the season and the day, the weather effect that shows it, and the
    // overwriter's climate in place of both while it holds one.
    ClimateManager::Climate currentClimate = ClimateManager::Climate::none;
    MapEffectOverwriter& MyMapEffectOverwrite() { return overwriter_; }

  private:
    MapEffectOverwriter overwriter_;
};

}  // namespace Quarn::EnvironmentEffect
