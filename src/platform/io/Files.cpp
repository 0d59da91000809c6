/*
 * Reads, replaces and removes whole files through POSIX calls and reports failures as FileError
 * with a readable reason. A replacement is written to a temporary file beside the target, flushed,
 * closed and renamed over it, so a reader finds either the old content or the new. The order of
 * those steps is what keeps that promise.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine::Files {
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

// Takes the error number by value, so building the message cannot disturb it.
[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view what, int error) {
    throw FileError(path, fmt::format("cannot {} {}: {}", what, path.string(), Reason(error)));
}

// Closes a descriptor on every path out of Replace, and removes the temporary file unless it was renamed.
class TemporaryFile {
  public:
    TemporaryFile(std::filesystem::path path, mode_t mode) : path_(std::move(path)) {
        // O_EXCL refuses a name that already exists rather than writing into that file. On failure
        // fd_ is negative, which the caller must check.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Fd() const { return fd_; }
    const std::filesystem::path& Path() const { return path_; }
    // Closing reports the last write errors on some file systems, so it is checked.
    int Close() {
        int result = ::close(fd_);
        // Cleared even when close fails, so the destructor does not close the same number twice.
        fd_ = -1;
        return result;
    }
    void Keep() { kept_ = true; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    bool kept_ = false;
};

// Hidden, and unique across processes and threads. DataFolderLock removes those a kill left behind by this pattern.
std::filesystem::path TemporaryName(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    auto name = path.filename().string();
    // In the target's own folder, because rename works only within one file system. The process id
    // separates processes and the counter separates calls within one: ".save.db.123-0.tmp", then
    // ".save.db.123-1.tmp".
    return path.parent_path() / fmt::format(".{}.{}-{}.tmp", name, ::getpid(), counter.fetch_add(1));
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The rename has happened; a folder that cannot be flushed is no reason to report a failed save.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string Read(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail(path, "read", errno);
    std::string bytes;
    struct stat info {};
    // Errors are collected here and thrown after the close, so no path leaks the descriptor.
    int error = 0;
    if (::fstat(fd, &info) != 0) {
        error = errno;
    } else if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
    } else {
        char buffer[65536];
        for (;;) {
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            // A signal interrupted the call before any data came; try again.
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) error = errno;
            if (got <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    if (error != 0) Fail(path, "read", error);
    return bytes;
}

namespace {

void ReplaceWithMode(const std::filesystem::path& path, std::string_view bytes, mode_t mode) {
    TemporaryFile temp(TemporaryName(path), mode);
    if (temp.Fd() < 0) Fail(path, "write", errno);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(temp.Fd(), data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(path, "write", errno);
        }
        // write may take only part: of 100 bytes it may accept 60, and the next round sends the
        // other 40.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // Must come before the rename, or a power cut could leave the final name pointing at
    // incomplete content.
    if (::fsync(temp.Fd()) != 0) Fail(path, "write", errno);
    if (temp.Close() != 0) Fail(path, "write", errno);
    if (::rename(temp.Path().c_str(), path.c_str()) != 0) Fail(path, "replace", errno);
    // The temporary name is gone after the rename, so there is nothing left to unlink.
    temp.Keep();
    SyncFolder(path.parent_path());
}

}  // namespace

void Replace(const std::filesystem::path& path, std::string_view bytes) {
    // The umask narrows this further: 022 gives 0644. The new file does not inherit the old one's
    // mode.
    ReplaceWithMode(path, bytes, 0666);
}

void ReplacePrivate(const std::filesystem::path& path, std::string_view bytes) {
    ReplaceWithMode(path, bytes, 0600);
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // False for a folder, and also when the path cannot be examined.
    return std::filesystem::is_regular_file(path, ec);
}

void Remove(const std::filesystem::path& path) {
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail(path, "remove", errno);
}

void CreateFolder(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw FileError(path, fmt::format("cannot create folder {}: {}", path.string(), ec.message()));
    if (!std::filesystem::is_directory(path, ec)) Fail(path, "create folder", ENOTDIR);
}

}  // namespace Engine::Files
