/*
 * Turns a relative path into a regular file below the root, or says why not. Find judges the
 * path's text first, then resolves links on disk and judges the result again; Read goes through
 * Find and so follows the same rules.
 */
#include "server/ServerData.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/io/Files.h"

namespace Server {
namespace {

bool IsPlainRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The <= lets the empty part after a trailing slash be seen: "a/" has size 2 and start reaches
    // 2, so it is refused.
    while (start <= relative.size()) {
        auto end = std::min(relative.find('/', start), relative.size());
        std::string_view part = relative.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    // Compares whole components, so "/data2" does not count as inside "/data". The root itself
    // does not count either.
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end() && pathAt != path.end();
}

}  // namespace

ServerData::ServerData(std::filesystem::path root) : root_(std::move(root)) {}

ServerData::Result ServerData::Find(std::string_view relative) const {
    if (!IsPlainRelative(relative)) return {Lookup::Refused, {}};
    std::error_code error;
    // The root is resolved too; otherwise a root that is reached through a link would not match
    // the resolved paths.
    auto root = std::filesystem::canonical(root_, error);
    if (error) return {Lookup::Missing, {}};
    auto path = std::filesystem::weakly_canonical(root / std::filesystem::path(std::string(relative)), error);
    if (error) return {Lookup::Missing, {}};
    // A link inside the folder may point out of it.
    if (!IsInside(path, root)) return {Lookup::Refused, {}};
    if (!std::filesystem::is_regular_file(path, error)) return {Lookup::Missing, {}};
    return {Lookup::Found, path};
}

std::optional<std::string> ServerData::Read(std::string_view relative) const {
    Result found = Find(relative);
    if (found.lookup != Lookup::Found) return std::nullopt;
    try {
        return Engine::Files::Read(found.path);
    } catch (const Engine::Files::FileError& e) {
        throw DataError(e.what());
    }
}

}  // namespace Server
