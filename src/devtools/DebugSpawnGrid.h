#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/PositionOverride.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace Quarn::Dev {

// The developer's look at the map's spawn grid: the cells around the device whose own seed (without the server's)
// rolls a six get a glowing test orb labelled with the cell's coordinates. The cell seeds are those the map's
// spawner adds to each server seed, so the orbs show how evenly the grid's digits spread.
class DebugSpawnGrid {
  public:
    static constexpr std::string_view kOrbTemplatePath = "Prefabs/Debug/RandomMObjectTestSphere";
    static constexpr std::string_view kOrbTag = "RandomMObjectTestPrefab";
    static constexpr float kOrbHeight = 1.0f;
    // The unit of the logged grid: one step of the cell digits.
    static constexpr double kUnit = 0.0001;

    static void RegisterTemplate();

    // Where the development seed server answers: the setting "developer.seed_server", or the game server's own seed
    // address when it is empty.
    static std::string SeedServerUrl();
    // When a seed of that label stops: start + 5 minutes, an hour or a day for "5M", "1H" and "1D", start + the
    // period for a label that is a period in seconds (as the game server writes them), else -1.
    static std::int64_t SeedExpiry(std::string_view label, std::int64_t start);
    // The expiry of each "label,seed,start" line of an answer, in order; a line that is not three fields with a whole
    // start gives no expiry and is logged.
    static std::vector<std::int64_t> SeedExpiries(std::string_view body);
    // Asks the seed server and logs each seed's expiry; a failed request is logged.
    static Engine::Routine LogServerSeeds();

    // The cell's seed: the last four digits of its latitude and of its longitude at four decimals, a + 10000 x b.
    static std::int32_t CellSeed(double cellLat, double cellLon);
    // The cells that get an orb around `position`, each with the colour the orb takes; the shared generator is
    // reseeded for every cell.
    struct Orb {
        double latitude;
        double longitude;
        float r, g, b;
    };
    static std::vector<Orb> DrawOrbs(Engine::GeoPosition position);
    // Removes the orbs of an earlier run and places those of `position`; logs the grid's origin. The orbs placed.
    static std::vector<Engine::Object*> PlaceOrbs(Engine::GeoPosition position);
};

}  // namespace Quarn::Dev
