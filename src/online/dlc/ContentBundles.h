#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/Speaker.h"
#include "platform/core/Routine.h"

namespace Quarn::QuarnDLC {

// One bundle the content server offers: a file with its length and SHA-256, the labels it belongs to and the keys
// it holds.
struct ContentBundle {
    std::string file;
    std::int64_t bytes = 0;
    std::string sha256;  // lower-case hex
    std::vector<std::string> labels;
    std::vector<std::string> keys;

    // The bundle is needed for that label or key.
    bool Serves(std::string_view labelOrKey) const;
};

// The game's content-bundle store. With no content address set, the content packaged with the game is all there is
// and everything counts as downloaded. With an address, the content server publishes "catalog.json" there:
//
//     {"bundles": [{"file": "bgm-1.pack", "bytes": 1234, "sha256": "…", "labels": ["BGM"], "keys": ["Field"]}]}
//
// and each bundle file beside it. Bundles are kept in the folder "content" of the data folder, under their file
// names, once their length and SHA-256 matched; a bundle whose file is there with the right length is cached.
class ContentBundles {
  public:
    // The asynchronous size query: done, then whether it succeeded and the bytes still to fetch.
    struct SizeOperation {
        bool done = false;
        bool success = false;
        std::int64_t bytes = 0;
        bool Ready() const { return done; }
    };
    // The asynchronous download: a share from 0 to 1 readable at any time, then whether it succeeded.
    struct DownloadOperation {
        bool done = false;
        bool success = false;
        float percent = 0;
        bool Ready() const { return done; }
    };

    static constexpr const char* kCatalogueName = "catalog.json";
    // Seconds one bundle may take to arrive.
    static constexpr double kBundleTimeoutSeconds = 900;

    // The "content.address" setting; empty for the packaged content.
    static std::string Address();
    static std::filesystem::path CacheFolder();

    // Throws std::invalid_argument for a catalogue that is not as above, or names a file that is not a plain name
    // (letters, digits, ".", "_", "-", not beginning with "."), so that no answer can write outside the cache.
    static std::vector<ContentBundle> ParseCatalogue(std::string_view json);
    // The bundles that the labels and keys need, each once; nothing when one of them is served by no bundle.
    static std::optional<std::vector<ContentBundle>> Select(const std::vector<ContentBundle>& catalogue,
                                                            const std::vector<std::string>& labelsOrKeys);
    static bool IsCached(const ContentBundle& bundle);
    static std::int64_t MissingBytes(const std::vector<ContentBundle>& bundles);
    static std::string Sha256Hex(std::string_view bytes);

    // The catalogue fetched last in this run, else the one stored with the cache; nothing when neither is there.
    static std::optional<std::vector<ContentBundle>> Known();

    // Bytes still to fetch for the labels or keys: 0 for the packaged content. Fails when the catalogue cannot be
    // fetched or a label or key is not offered.
    static Engine::Routine QuerySize(std::vector<std::string> labelsOrKeys, std::shared_ptr<SizeOperation> op);
    // Fetches every missing bundle, checks each against its length and SHA-256, and keeps them only when all are
    // sound: a damaged bundle fails the download and nothing of it stays on the disk.
    static Engine::Routine Download(std::vector<std::string> labelsOrKeys, std::shared_ptr<DownloadOperation> op);
    // Removes the cached bundles of the labels; true when none of them is left. The packaged content has none.
    static bool ClearCache(const std::vector<std::string>& labels);

    // Where the bundles stand with one key, for the music: packaged when no catalogue is known (no content address).
    static Speaker::BundledTune TuneState(std::string_view key);

    // Connects the start's per-label cache clearing once; later calls do nothing.
    static void ListenForLabelClears();
    // Forgets the catalogue fetched in this run (tests).
    static void Reset();
};

}  // namespace Quarn::QuarnDLC
