/*
 * Sets or clears the weather manager's climate override, makes it re-check at once, and answers
 * with the climate the manager then reports, not the name passed in.
 */
#include <nlohmann/json.hpp>

#include "platform/core/Enum.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"
#include "worldmap/environment/EnvironmentEffectManager.h"

namespace Driver {

std::string ScriptRunner::Weather(const std::string& climate) {
    using Quarn::EnvironmentEffect::EnvironmentEffectManager;
    auto* weather = EnvironmentEffectManager::Instance();
    if (!weather || !weather->IsWorldMap()) return ErrorAnswer("the scene has no world-map weather");
    if (climate == "land") {
        weather->MyMapEffectOverwrite().Clear();
    } else {
        // An unknown name returns before Set, so an override set earlier stays as it was.
        auto forced = Engine::ParseEnum<EnvironmentEffectManager::Climate>(climate);
        if (!forced) return ErrorAnswer("no such climate");
        weather->MyMapEffectOverwrite().Set(*forced, true);
    }
    // Shown at once, as the next check would.
    weather->CheckMapClimate();
    // One frame of game time passes before the climate is read back.
    Advance(1);
    return OkAnswer({{"climate", std::string(Engine::EnumName(weather->CurrentClimate()))}});
}

}  // namespace Driver
