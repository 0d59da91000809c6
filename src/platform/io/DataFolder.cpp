/*
 * Chooses the default data folder and guards a folder with an flock held through an open
 * descriptor. The constructor creates the folder, takes the lock and only then sweeps up old
 * temporary files, because before that they could belong to a running copy.
 */
#include "platform/io/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Engine {

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "hollowmere";
    }
    std::filesystem::path home;
    if (const char* h = std::getenv("HOME"); h && *h) {
        // The user database is asked only when HOME is unset or empty. If that fails too, home
        // stays empty and the result is a relative path.
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    }
    return home / ".local" / "share" / "hollowmere";
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    Files::CreateFolder(folder);
    auto lockPath = folder / ".lock";
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        throw Files::FileError(folder,
                               fmt::format("cannot use the data folder {}: {}", folder.string(), std::strerror(errno)));
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for the other copy to quit.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno. The descriptor is closed here since a
        // constructor that throws gets no destructor call.
        int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            throw Files::FileError(
                folder, fmt::format("another copy of the game is already using the data folder {}", folder.string()));
        }
        throw Files::FileError(
            folder, fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(error)));
    }
    RemoveLeftovers(folder);
}

namespace {

// ".NAME.PID-COUNT.tmp", as Files::Replace names its temporary files.
bool IsLeftoverTemporary(const std::string& name) {
    if (name.size() < 8 || name[0] != '.' || !name.ends_with(".tmp")) return false;
    auto stem = std::string_view(name).substr(0, name.size() - 4);
    auto dot = stem.rfind('.');
    auto dash = stem.rfind('-');
    // For ".save.db.123-4.tmp" the stem's last dot is at 8 and its dash at 12, leaving the digits
    // 123 and 4. A dot at 0 means there is no name between the dots.
    if (dot == std::string_view::npos || dot == 0 || dash == std::string_view::npos || dash < dot + 2) return false;
    auto digits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(stem.substr(dot + 1, dash - dot - 1)) && digits(stem.substr(dash + 1));
}

}  // namespace

void DataFolderLock::RemoveLeftovers(const std::filesystem::path& folder) {
    std::error_code ec;
    for (auto& item : std::filesystem::directory_iterator(folder, ec)) {
        // A file that cannot be removed is passed over, and the next start tries again.
        if (item.is_regular_file(ec) && IsLeftoverTemporary(item.path().filename().string()))
            std::filesystem::remove(item.path(), ec);
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the lock; the .lock file itself stays behind.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace Engine
