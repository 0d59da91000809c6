#pragma once

#include <filesystem>

namespace Engine::Paths {

// Where the built content is read from (models, icons, sounds, terms, catalogues).
const std::filesystem::path& ContentRoot();
void SetContentRoot(std::filesystem::path path);

// The player's data folder: databases, save files, settings.
const std::filesystem::path& DataDir();
void SetDataDir(std::filesystem::path path);

}  // namespace Engine::Paths
