#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Engine::Testing {

// The installed tile package: its numbered fixtures and the real tiles of the sample map.
inline std::filesystem::path TilePackage() {
    return std::filesystem::path(HM_SOURCE_DIR) / "build" / "deps" / "npm" / "node_modules" / "@mapbox" /
           "mvt-fixtures";
}

inline std::filesystem::path SampleTiles() {
    return TilePackage() / "real-world" / "sanfrancisco";
}

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace Engine::Testing
