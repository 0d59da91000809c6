/*
 * Decides which addresses written in a page may become files, and which may go to the browser.
 * JoinLink turns a link into a path relative to the folder by text alone; ResolveInside then asks
 * the file system where such a path really ends. Both cut the query and fragment and decode
 * escapes before testing anything, and answer with nothing on refusal.
 */
#include "platform/html/SafePath.h"

#include <algorithm>
#include <cctype>

namespace Engine::Html {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view WithoutSuffix(std::string_view path) {
    // A mark that isn't found gives npos, the largest value, so the earlier mark wins and a path
    // with neither stays whole.
    return path.substr(0, std::min(path.find('?'), path.find('#')));
}

bool HasScheme(std::string_view path) {
    auto colon = path.find(':');
    // Only a colon before the first slash counts: "mailto:x" has a scheme, "a/b:c" has none.
    return colon != std::string_view::npos && colon < path.find('/');
}

// The prefix must be in lower case, as only the text's letters are lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char expected, char c) { return std::tolower(static_cast<unsigned char>(c)) == expected; });
}

}  // namespace

std::optional<std::string> DecodePercent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        int high = HexDigit(text[i + 1]);
        int low = HexDigit(text[i + 2]);
        // "%2F" gives 2 * 16 + 15 = 47, a slash. "%00" is refused, since a null would end the path
        // early wherever it is read as a C string.
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder, std::string_view relative) {
    std::optional<std::string> decoded = DecodePercent(WithoutSuffix(relative));
    if (!decoded || decoded->empty() || HasScheme(*decoded)) return std::nullopt;
    if (decoded->find('\\') != std::string::npos || decoded->front() == '/') return std::nullopt;
    std::filesystem::path path(*decoded);
    if (path.is_absolute() || path.has_root_name()) return std::nullopt;
    // Runs on the decoded path, so "%2e%2e" is caught as well.
    for (const auto& part : path)
        if (part == "..") return std::nullopt;
    std::error_code error;
    auto root = std::filesystem::weakly_canonical(folder, error);
    if (error) return std::nullopt;
    auto full = std::filesystem::weakly_canonical(root / path, error);
    if (error) return std::nullopt;
    // A link inside the folder may point out of it: what counts is where the path ends up.
    auto [end, rest] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (end != root.end()) return std::nullopt;
    return full;
}

std::optional<std::string> JoinLink(std::string_view pagePath, std::string_view href) {
    std::optional<std::string> decoded = DecodePercent(WithoutSuffix(href));
    if (!decoded || decoded->empty() || HasScheme(*decoded) || decoded->front() == '/' ||
        decoded->find('\\') != std::string::npos)
        return std::nullopt;
    // From "en/help/index.html", "../img/a.png" gives "en/img/a.png". Steps that climb past the
    // top remain in front after normalising, which the next test refuses.
    std::filesystem::path joined =
        (std::filesystem::path(std::string(pagePath)).parent_path() / *decoded).lexically_normal();
    if (joined.empty() || joined.is_absolute() || *joined.begin() == "..") return std::nullopt;
    return joined.generic_string();
}

bool IsWebAddress(std::string_view url) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
    std::size_t host = url.find("//") + 2;
    if (host >= url.size()) return false;
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7F; });
}

}  // namespace Engine::Html
