#pragma once

#include <filesystem>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/location/Coordinates.h"

namespace Engine {
class LocationManager;
}

// Rewards the distance the player covered while the game was closed: the last known position is kept, enciphered,
// in the file "lastlocation" and saved every 20 s on the map; the first fresh fix after the map starts is measured
// against it, and every full 100 m gives 1 WP, up to the player's maximum WP.
class BackgrondMovementManager : public Engine::Component {
  public:
    static constexpr const char* kFileName = "lastlocation";
    static constexpr float kSaveSec = 20.0f;
    static constexpr float kCheckSec = 1.0f;
    static constexpr int kMetresPerWP = 100;

    static std::filesystem::path FilePath();
    // Saves the current position when there is one.
    void TryUpdateLastLocation();
    // The saved position; nothing when there is no file or it cannot be read.
    static std::optional<Engine::Coordinates> GetSavedLocationinfo();

    // The WP for a distance: nothing below 100 m, 1 for every full 100 m, at most the maximum.
    static int RewardWP(int metres, int maxWP);
    // Whole metres between two positions.
    static int MetresBetween(const Engine::Coordinates& from, const Engine::Coordinates& to);

    // Whether the reward check has ended, and what it gave.
    bool CheckDone() const { return checkDone_; }
    int RewardedWP() const { return rewardedWP_; }

  protected:
    void Start() override;

  private:
    Engine::Routine LastLocationUpdateLoop();
    Engine::Routine CheckDistance(Engine::Coordinates saved);

    Engine::Handle<Engine::LocationManager> location_;
    std::optional<Engine::Coordinates> saved_;  // what this run last wrote
    bool checkDone_ = false;
    int rewardedWP_ = 0;
};
