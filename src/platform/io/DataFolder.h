#pragma once

#include <filesystem>
#include <string>

#include "platform/io/Files.h"

namespace Engine {

// The player's data folder when none is given: $XDG_DATA_HOME/hollowmere, or ~/.local/share/hollowmere when that
// variable is unset or not absolute.
std::filesystem::path DefaultDataFolder();

// Keeps a second copy of the game out of a data folder while this one uses it: two copies writing the same databases
// and save files would lose the player's progress. The lock is an flock on a file in the folder, so it is released by
// the system when the process ends, however it ends.
class DataFolderLock {
  public:
    // Creates the folder when missing and locks it; throws Files::FileError with a message for the player when
    // another copy holds it or the folder cannot be used.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

  private:
    // Temporary files of saves that a kill interrupted. Only the holder of the lock writes here, so none is in use.
    static void RemoveLeftovers(const std::filesystem::path& folder);
    int fd_ = -1;
};

}  // namespace Engine
