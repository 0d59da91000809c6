#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/location/GeoFrame.h"
#include "platform/map/TileMesher.h"
#include "platform/map/TileSource.h"

namespace Engine::Map {

// Fetches, decodes and builds tiles on a thread of its own, one at a time in the order asked, so that the main
// loop only places what is ready. A tile that a source must download comes back asking for its bytes; handing them
// over with Provide finishes it.
class TileLoader {
  public:
    struct Result {
        TileMeshes meshes;
        std::optional<std::string> download;  // an address to fetch on the main loop first
    };

    TileLoader(std::shared_ptr<ITileSource> source, GeoFrame frame);
    ~TileLoader();
    TileLoader(const TileLoader&) = delete;
    TileLoader& operator=(const TileLoader&) = delete;

    void Request(const TileId& id);
    // Bytes downloaded for a tile (nothing: it could not be had, and shows plain ground).
    void Provide(const TileId& id, std::optional<std::string> bytes);
    // The next finished tile, if any.
    std::optional<Result> TakeResult();

    // Tiles decoded and built on the loading thread since the start; the main loop never does either.
    int TilesBuilt() const;

    // Waits until every loader of the process has built all it was asked for (or the time is up: false). The driver
    // waits here, so that when a tile comes depends on the frames alone, not on how busy the machine is.
    static bool WaitAllIdle(double seconds);

  private:
    struct Job {
        TileId id;
        std::optional<std::string> bytes;  // given: skip the source
        bool provided = false;
    };
    void Run();
    Result Work(Job job);

    std::shared_ptr<ITileSource> source_;
    GeoFrame frame_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Result> results_;
    std::condition_variable idle_;
    bool working_ = false;
    int built_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace Engine::Map
