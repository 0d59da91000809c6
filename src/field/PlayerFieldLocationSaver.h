#pragma once

#include <filesystem>

#include "platform/core/Paths.h"
#include "platform/io/Files.h"

namespace Quarn::Field {

// The player's saved place in a field, the file "location" of the data folder, from which the next start resumes.
// TODO(fields): saving and reading the position.
class PlayerFieldLocationSaver {
  public:
    static std::filesystem::path FilePath() { return Engine::Paths::DataDir() / "location"; }
    // Leaving a field: the next start begins on the world map.
    static void Delete() { Engine::Files::Remove(FilePath()); }
};

}  // namespace Quarn::Field
