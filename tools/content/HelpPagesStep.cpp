/*
 * Finds the href and src addresses in the help pages by regular expression and sorts them into web
 * addresses and in-page anchors, which are skipped, icons, and plain files. Plain files are
 * checked on disk at once. Icons become references for the build's final name check and are
 * gathered in a set, so that after the last page each is copied once.
 */
#include "HelpPagesStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <set>

#include "platform/html/SafePath.h"
#include "platform/io/Files.h"

namespace Content {
namespace {

// Group 2 is the address. Just double-quoted values match, so a single-quoted link goes unchecked.
const std::regex kReference(R"re(\b(href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
const std::regex kIcon(R"(icons/([A-Za-z0-9_-]+)\.svg)");

int LineAt(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

}  // namespace

void HelpPagesStep::Run(BuildContext& context) {
    std::filesystem::path help = context.ContentDir() / "help";
    if (!std::filesystem::is_directory(help)) return;
    std::vector<std::filesystem::path> pages;
    for (auto& item : std::filesystem::recursive_directory_iterator(help))
        if (item.is_regular_file() && item.path().extension() == ".html") pages.push_back(item.path());
    std::sort(pages.begin(), pages.end());
    std::set<std::string> icons;
    for (const auto& page : pages) {
        std::string shown = context.Shown(page);
        std::string text = Engine::Files::Read(page);
        // Relative to the help folder, so that a link is resolved from its own page's place, such
        // as combat/basics.html.
        std::string pagePath = page.lexically_relative(help).generic_string();
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kReference); it != std::sregex_iterator(); ++it) {
            std::string address = (*it)[2].str();
            Place where{shown, LineAt(text, static_cast<std::size_t>(it->position(2))), ""};
            if (Engine::Html::IsWebAddress(address) || address.starts_with('#')) continue;
            std::optional<std::string> inside = Engine::Html::JoinLink(pagePath, address);
            if (!inside) {
                context.Problems().Problem(where, fmt::format("'{}' leads out of the help folder", address));
                continue;
            }
            std::smatch icon;
            // Tested before the file check below, because these icons are built and need not exist
            // in the content's help folder. The whole path must match: icons/sword.svg gives
            // sword, while icons/a/b.svg is treated as a plain file.
            if (std::regex_match(*inside, icon, kIcon)) {
                context.Names().Refer("icon", icon[1].str(), where);
                icons.insert(icon[1].str());
                continue;
            }
            if (!std::filesystem::is_regular_file(help / *inside))
                context.Problems().Problem(where, fmt::format("'{}' names no file of the help folder", address));
        }
    }
    for (const std::string& name : icons) {
        // Read from the output folder, so the step that writes Icons has to run before this one.
        std::filesystem::path built = context.OutputDir() / "Icons" / (name + ".svg");
        // An unknown icon is reported by the reference check.
        if (std::filesystem::is_regular_file(built))
            context.Write(std::filesystem::path("help") / "icons" / (name + ".svg"), Engine::Files::Read(built));
    }
}

}  // namespace Content
