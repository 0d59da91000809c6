#pragma once

#include "platform/core/Component.h"
#include "platform/core/Enum.h"

namespace Quarn::EnvironmentEffect {

class ClimateManager {
  public:
    ENGINE_NESTED_ENUM(Climate, int, none, clear, snow, rain, storm, snowstorm, typhoon)
};

// The world map's weather.
class EnvironmentEffectManager : public Engine::Component {
  public:
    // TODO(world map): the climate of the season and the day, and the weather effect that shows it.
    ClimateManager::Climate currentClimate = ClimateManager::Climate::none;
};

}  // namespace Quarn::EnvironmentEffect
