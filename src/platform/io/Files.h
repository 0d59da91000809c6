#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::Files {

// A file that could not be read or written. The message names the path and the reason, so that it can be shown or
// logged as it stands.
class FileError : public std::runtime_error {
  public:
    FileError(std::filesystem::path path, const std::string& message)
        : std::runtime_error(message), path_(std::move(path)) {}
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// The whole file as bytes. Throws FileError when it is missing or unreadable.
std::string Read(const std::filesystem::path& path);

// Replaces the file with the given bytes: they go to a temporary file in the same folder, which is flushed to the disk
// and then renamed over the old one. A kill at any moment leaves either the old file or the new one, never a part; a
// full disk or an unwritable folder throws FileError and leaves the old file as it was.
void Replace(const std::filesystem::path& path, std::string_view bytes);
// Replace for secrets: the new file can be read and written by its owner alone (mode 0600), from the moment it
// exists.
void ReplacePrivate(const std::filesystem::path& path, std::string_view bytes);

bool Exists(const std::filesystem::path& path);

// Removes the file if it exists; a file that cannot be removed throws FileError.
void Remove(const std::filesystem::path& path);

// Creates the folder and its parents when missing; throws FileError when that fails or a file stands in the way.
void CreateFolder(const std::filesystem::path& path);

}  // namespace Engine::Files
