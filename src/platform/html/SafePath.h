#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Html {

// Undoes %XX escapes; nothing for a malformed escape or one that makes a NUL.
std::optional<std::string> DecodePercent(std::string_view text);

// The file at `relative` inside `folder`, or nothing when the path could reach outside it: empty, absolute, with a
// scheme, a backslash or a ".." part (also when escaped as %2e%2e), or resolving outside the folder through a link.
// A query or fragment after '?' or '#' is dropped. Whether the file exists is the caller's business.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder, std::string_view relative);

// Where a link on the page at `pagePath` leads, as a path inside the same folder ("en/help/map.html"); ".." may
// climb while it stays inside. Nothing for a link that leaves the folder or has a scheme.
std::optional<std::string> JoinLink(std::string_view pagePath, std::string_view href);

// Whether the address is a web address that the system browser may open: http or https, no blanks or control
// characters.
bool IsWebAddress(std::string_view url);

}  // namespace Engine::Html
