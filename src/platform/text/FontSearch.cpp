/*
 * Finds and opens the default font, and keeps it for the rest of the run. Default takes the set
 * path or searches the font folders in order, looks for a bold face next to the file, and
 * remembers the outcome, good or bad, until ResetDefault.
 */
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/text/Font.h"

namespace Engine {

namespace {

constexpr std::string_view kRegularFile = "BIZUDGothic-Regular.ttf";

struct DefaultFont {
    std::filesystem::path path;  // the setting; empty: search
    std::unique_ptr<Font> font;
    bool tried = false;
};

DefaultFont& D() {
    static DefaultFont d;
    return d;
}

// An unset variable and an empty one both come back as "", so callers have one case to test.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The folders the desktop's font conventions name, the user's first.
std::vector<std::filesystem::path> FontFolders() {
    std::vector<std::filesystem::path> folders;
    std::string home = Env("HOME");
    std::string dataHome = Env("XDG_DATA_HOME");
    if (dataHome.empty() && !home.empty()) dataHome = home + "/.local/share";
    if (!dataHome.empty()) folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
    if (!home.empty()) folders.emplace_back(std::filesystem::path(home) / ".fonts");
    std::string dataDirs = Env("XDG_DATA_DIRS");
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    // Splits at colons and skips empty parts: "/a::/b" gives "/a/fonts" and "/b/fonts". After the
    // last part `start` is size + 1, which ends the loop.
    for (std::size_t start = 0; start <= dataDirs.size();) {
        std::size_t end = dataDirs.find(':', start);
        if (end == std::string::npos) end = dataDirs.size();
        if (end > start) folders.emplace_back(std::filesystem::path(dataDirs.substr(start, end - start)) / "fonts");
        start = end + 1;
    }
    return folders;
}

// The bold face that sits beside a regular one: "Name-Regular.ttf" and "Name-Bold.ttf".
std::filesystem::path BoldBeside(const std::filesystem::path& regular) {
    std::string name = regular.filename().string();
    std::size_t at = name.find("-Regular");
    if (at == std::string::npos) return {};
    // 8 is the length of "-Regular". A name without it, or with no bold file beside it, gives an
    // empty path, and bold is then drawn by emboldening.
    name.replace(at, 8, "-Bold");
    std::filesystem::path bold = regular.parent_path() / name;
    std::error_code ec;
    return std::filesystem::is_regular_file(bold, ec) ? bold : std::filesystem::path{};
}

}  // namespace

std::filesystem::path FindSystemFont(std::string_view fileName) {
    for (const auto& folder : FontFolders()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) continue;
        auto options = std::filesystem::directory_options::skip_permission_denied;
        // An error ends the walk of this folder only, and the search goes on with the next one.
        // The first match wins, so a user's copy hides the system's.
        for (std::filesystem::recursive_directory_iterator it(folder, options, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

Font* Font::Default() {
    DefaultFont& d = D();
    if (d.tried) return d.font.get();
    // Set before the attempt, so that a failure is remembered too and later calls neither search
    // nor log again.
    d.tried = true;
    std::filesystem::path regular = d.path.empty() ? FindSystemFont(kRegularFile) : d.path;
    if (regular.empty()) {
        Log::Error("fonts: {} is in none of the font folders; set the font's path", kRegularFile);
        ReportMissing("font", kRegularFile);
        return nullptr;
    }
    // A path from the setting is used as it is; if it cannot be opened, the font folders are not
    // searched instead.
    d.font = OpenTrueTypeFont(regular, BoldBeside(regular));
    if (d.font)
        Log::Info("fonts: {}", regular.string());
    else
        ReportMissing("font", regular.string());
    return d.font.get();
}

void Font::SetDefaultPath(std::filesystem::path regular) {
    D().path = std::move(regular);
}

// Destroys the font, so pointers handed out by Default dangle from here on. The path setting is
// kept.
void Font::ResetDefault() {
    D().font.reset();
    D().tried = false;
}

}  // namespace Engine
