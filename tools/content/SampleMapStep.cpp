#include "SampleMapStep.h"

#include <algorithm>

#include "platform/io/Files.h"

namespace Content {

void SampleMapStep::Run(BuildContext& context) {
    auto folder = context.PackagesDir() / "@mapbox" / "mvt-fixtures" / "real-world" / "sanfrancisco";
    // A build without the package (the builder's own tests) has no sample map; the map then shows plain ground.
    if (!std::filesystem::is_directory(folder)) return;
    std::vector<std::filesystem::path> tiles;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".mvt") tiles.push_back(entry.path());
    std::sort(tiles.begin(), tiles.end());
    if (static_cast<int>(tiles.size()) != kTiles) {
        context.Problems().Problem({folder.string(), 0, "sample map"},
                                   "the tile package is not installed as set up: the sample map needs its nine tiles");
        return;
    }
    for (const auto& tile : tiles)
        context.Write(std::filesystem::path("map") / "sample" / tile.filename(), Engine::Files::Read(tile));
}

}  // namespace Content
