#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "worldmap/seeds/SeedInfo.h"

// Keeps the server's current world seeds for the whole run and fetches them again when one has expired. Everything
// that must stand at the same place for every player grows out of these seeds, so a failed download is retried for
// ever; until the first one lands the list is empty and the map spawns nothing. There is at most one.
class GameSeedGetter : public Engine::Component {
  public:
    // The seed address of the configured game server.
    static std::string SeedURL();

    // The one getter: the cached one, else the one in the loaded scenes, else a new one on an object that outlives
    // scene changes.
    static GameSeedGetter* Instance();

    // The live list, in the order of the answer's lines. Readers copy what they need.
    const std::vector<SeedInfo>& SeedInfoList() const { return seedInfoList_; }

    // Starts a download and returns true, unless one is running, or `force` is false and the list holds seeds of which
    // none has expired at the current Unix time.
    bool QueryUpdateSeedInfo(bool force);
    bool HasExpiredSeedInfo(std::int64_t currentTime) const;

    bool IsBusy() const { return isBusy_; }
    int RetryCount() const { return retryCount_; }

    // The scene object whose label shows each answer of the server as it came, where there is one.
    static constexpr const char* kDebugTextName = "DebugSeedInfo";
    const std::string& SeedInfoText() const { return seedInfoText_; }

    // Takes in one answer of the server, as a finished download does.
    void ApplySeedText(const std::string& body);

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    Engine::Routine Download();

    std::vector<SeedInfo> seedInfoList_;
    int retryCount_ = 0;
    bool isBusy_ = false;
    std::string seedInfoText_;
    std::string oldSeedInfoText_;
};
