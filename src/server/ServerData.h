#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Server {

// A data file that is there but cannot be used: the message names the file and what is wrong, for the log.
class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The folder the server publishes from: its schedule rules, notices, pages and mail. Paths come from requests, so a
// path is taken only as a relative one that stays inside the folder, also after links are followed.
class ServerData {
  public:
    enum class Lookup { Found, Missing, Refused };
    struct Result {
        Lookup lookup = Lookup::Missing;
        std::filesystem::path path;  // when found
    };

    explicit ServerData(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    // A regular file at this relative path ("en/info/notice.html"). Refused for an absolute path, a ".." or an empty
    // component, a back slash or a NUL, and for anything that leads outside the folder.
    Result Find(std::string_view relative) const;
    // The file's text, or nothing when it is missing; a refused path is missing too. Throws DataError when it cannot
    // be read.
    std::optional<std::string> Read(std::string_view relative) const;

  private:
    std::filesystem::path root_;
};

}  // namespace Server
