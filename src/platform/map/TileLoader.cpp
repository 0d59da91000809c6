/*
 * Runs one worker thread per loader between two queues under one mutex: Request and Provide add
 * jobs, Run takes them through Work, and TakeResult hands the outcome to the main loop. A tile may
 * pass twice, first as a request that comes back with an address, then as a job carrying the
 * downloaded bytes. Tiles that are missing or unreadable come back as plain ground with an error
 * text.
 */
#include "platform/map/TileLoader.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/map/Tessellator.h"

namespace Engine::Map {

namespace {

// The loaders alive, made and destroyed on the main loop only.
std::vector<TileLoader*>& Loaders() {
    static std::vector<TileLoader*> loaders;
    return loaders;
}

}  // namespace

// The thread starts in the initialiser list and uses the mutex, queues and flags at once, so
// thread_ has to stay the last member declared.
TileLoader::TileLoader(std::shared_ptr<ITileSource> source, GeoFrame frame)
    : source_(std::move(source)), frame_(frame), thread_([this] { Run(); }) {
    Loaders().push_back(this);
}

TileLoader::~TileLoader() {
    std::erase(Loaders(), this);
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // Waits for the tile in hand; jobs still queued are dropped, as Run looks at stop_ first.
    thread_.join();
}

void TileLoader::Request(const TileId& id) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::nullopt, false});
    }
    wake_.notify_one();
}

void TileLoader::Provide(const TileId& id, std::optional<std::string> bytes) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(bytes), true});
    }
    wake_.notify_one();
}

std::optional<TileLoader::Result> TileLoader::TakeResult() {
    std::lock_guard lock(mutex_);
    if (results_.empty()) return std::nullopt;
    Result r = std::move(results_.front());
    results_.pop_front();
    return r;
}

int TileLoader::TilesBuilt() const {
    std::lock_guard lock(mutex_);
    return built_;
}

bool TileLoader::WaitAllIdle(double seconds) {
    // One deadline for all loaders together, not a fresh span for each.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (TileLoader* loader : Loaders()) {
        std::unique_lock lock(loader->mutex_);
        // A tile whose bytes are still being downloaded leaves its loader idle and is not waited
        // for here.
        if (!loader->idle_.wait_until(lock, until, [&] { return loader->jobs_.empty() && !loader->working_; }))
            return false;
    }
    return true;
}

void TileLoader::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
            if (stop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so WaitAllIdle cannot take an empty queue for
            // idleness while a tile is in hand.
            working_ = true;
        }
        Result result;
        try {
            result = Work(std::move(job));
        } catch (const std::exception& e) {
            // A tile that cannot be built shows plain ground, like a missing one; the main loop logs why.
            Tessellator tessellator;
            // The job was moved into Work, but its id is plain numbers and survives that. The
            // tessellator in Work may have been left in mid-polygon by the exception, so it is not
            // used here.
            result = {BuildTileMeshes(job.id, nullptr, frame_, tessellator), std::nullopt};
            result.meshes.error = e.what();
        }
        {
            std::lock_guard lock(mutex_);
            // Plain ground counts as built too; a request for a download does not.
            if (!result.download) ++built_;
            results_.push_back(std::move(result));
            working_ = false;
        }
        idle_.notify_all();
    }
}

TileLoader::Result TileLoader::Work(Job job) {
    static thread_local Tessellator tessellator;
    std::optional<std::string> bytes = std::move(job.bytes);
    if (!job.provided) {
        TileFetch fetch = source_->Fetch(job.id);
        if (fetch.kind == TileFetch::Kind::Download) {
            Result r;
            r.meshes.id = job.id;
            r.download = std::move(fetch.url);
            return r;
        }
        if (fetch.kind == TileFetch::Kind::Found) bytes = std::move(fetch.bytes);
    }
    if (!bytes) {
        TileMeshes meshes = BuildTileMeshes(job.id, nullptr, frame_, tessellator);
        meshes.error = "missing";
        return {std::move(meshes), std::nullopt};
    }
    std::string raw;
    if (!Inflate(*bytes, raw)) {
        TileMeshes meshes = BuildTileMeshes(job.id, nullptr, frame_, tessellator);
        meshes.error = "a broken compressed stream";
        return {std::move(meshes), std::nullopt};
    }
    DecodedTile decoded = DecodeTile(raw);
    TileMeshes meshes = BuildTileMeshes(job.id, decoded.Ok() ? &decoded.tile : nullptr, frame_, tessellator);
    meshes.error = decoded.error;
    // A download is kept only once it has been read, so that a broken answer is asked for again next time.
    if (job.provided && decoded.Ok()) source_->Keep(job.id, *bytes);
    return {std::move(meshes), std::nullopt};
}

}  // namespace Engine::Map
