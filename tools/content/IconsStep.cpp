/*
 * Gathers the icon lists, checks their entries and writes an SVG file for each one that passes.
 * Run collects the YAML files and hands their entries to BuildIcon, which validates the name, the
 * colour and the SET:NAME reference, gets the set's parsed JSON from IconSet and has IconSvg
 * compose the document. Parsed sets stay in sets_ for the life of the step, so many entries of one
 * set cost one parse. A failed check is reported on its entry, and BuildIcon returns without
 * writing.
 */
#include "IconsStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/io/Files.h"

namespace Content {

namespace {

// White, so that the game can still tint an icon by multiplying its colour.
constexpr const char* kDefaultColor = "#ffffff";

// Sizes 4 and 7 are '#' plus three or six hex digits: '#fff' and '#a0b1c2' pass, '#ffff' and 'red'
// do not.
bool IsColor(std::string_view text) {
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#') return false;
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Names become file names: no folders, no hidden files, nothing that a shell or another system reads differently.
bool IsFileName(std::string_view name) {
    // A leading '-' could be taken for an option on a command line.
    if (name.empty() || name[0] == '-') return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would find it at every
// position and never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// The set must hold an object "icons". An empty result is the sign for "no such icon", which
// BuildIcon turns into a problem.
std::string IconSvg(const nlohmann::json& set, const std::string& icon, const std::string& color) {
    const auto& icons = set["icons"];
    const nlohmann::json* aliases = set.contains("aliases") ? &set["aliases"] : nullptr;
    // An alias names a parent icon and may mirror or turn it; chains are short, but a loop must not hang the build.
    std::string name = icon;
    bool hFlip = false;
    bool vFlip = false;
    int quarterTurns = 0;
    for (int depth = 0; !icons.contains(name); ++depth) {
        // Depth 0 to 8 allows nine steps from alias to parent; a name still unresolved after them
        // counts as missing, as does one that is in neither table.
        if (depth > 8 || !aliases || !aliases->contains(name)) return {};
        const auto& alias = (*aliases)[name];
        // Flips toggle along the chain: a mirrored alias of a mirrored alias shows the parent as
        // drawn. Quarter turns add up instead.
        hFlip ^= alias.value("hFlip", false);
        vFlip ^= alias.value("vFlip", false);
        quarterTurns += alias.value("rotate", 0);
        name = alias.value("parent", "");
    }
    const auto& data = icons[name];
    // An icon's own box wins over the set's default, and 0, 0, 16, 16 apply when neither gives a
    // value.
    int left = data.value("left", set.value("left", 0));
    int top = data.value("top", set.value("top", 0));
    int width = data.value("width", set.value("width", 16));
    int height = data.value("height", set.value("height", 16));
    std::string body = data.value("body", "");
    ReplaceAll(body, "currentColor", color);

    // SVG applies a transform list from right to left, so the body is mirrored first and then
    // turned about the centre of its box. Whole turns drop out: a sum of 5 quarter turns gives 90
    // degrees, a sum of 4 gives no rotation.
    std::string transform;
    if (quarterTurns % 4 != 0)
        transform += fmt::format("rotate({} {} {}) ", (quarterTurns % 4) * 90, left + width / 2.0, top + height / 2.0);
    // Scaling by -1 mirrors about x = 0, and the shift brings the box back to its place: with left
    // 2 and width 10 the shift is 14, so 2 lands on 12 and 12 on 2.
    if (hFlip) transform += fmt::format("translate({} 0) scale(-1 1) ", 2 * left + width);
    if (vFlip) transform += fmt::format("translate(0 {}) scale(1 -1) ", 2 * top + height);
    if (!transform.empty()) {
        transform.pop_back();
        body = fmt::format("<g transform=\"{}\">{}</g>", transform, body);
    }
    return fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{2}\" height=\"{3}\" viewBox=\"{0} {1} {2} "
        "{3}\">{4}</svg>\n",
        left, top, width, height, body);
}

// Defined here and not in the header, because destroying the unique_ptr values of sets_ needs the
// complete JSON type, which the header only forward-declares.
IconsStep::IconsStep() = default;
IconsStep::~IconsStep() = default;

const nlohmann::json* IconsStep::IconSet(BuildContext& context, const std::string& set) {
    // A set that is not installed is stored too, as a null pointer, so its file is looked for
    // once. The returned pointer stays valid while the step lives, since nothing is removed from
    // sets_.
    auto it = sets_.find(set);
    if (it == sets_.end()) {
        auto file = context.PackagesDir() / "@iconify-json" / set / "icons.json";
        std::unique_ptr<nlohmann::json> data;
        if (Engine::Files::Exists(file))
            data = std::make_unique<nlohmann::json>(nlohmann::json::parse(Engine::Files::Read(file)));
        it = sets_.emplace(set, std::move(data)).first;
    }
    return it->second.get();
}

void IconsStep::BuildIcon(BuildContext& context, Entry& entry) {
    auto icon = entry.Text("icon", true);
    auto color = entry.Text("color", false);
    if (!IsFileName(entry.Name())) {
        entry.Problem("an icon name may hold only letters, digits, '_' and '-'");
        return;
    }
    // Declared before the colour and the icon are checked, so the name is registered even when the
    // entry fails further down.
    context.Names().Declare(context.Problems(), "icon", entry.Name(), entry.Where());
    if (color && !IsColor(*color)) {
        entry.Problem(fmt::format("field 'color' must be #rgb or #rrggbb, not '{}'", *color));
        return;
    }
    if (!icon) return;
    // The first colon splits the text: 'game-icons:broadsword' gives the set 'game-icons' and the
    // icon 'broadsword'. A colon at either end would leave one part empty and is refused.
    auto colon = icon->find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == icon->size()) {
        entry.Problem(fmt::format("field 'icon' must be SET:NAME, not '{}'", *icon));
        return;
    }
    std::string setName = icon->substr(0, colon);
    std::string iconName = icon->substr(colon + 1);
    const nlohmann::json* set = IconSet(context, setName);
    if (!set) {
        entry.Problem(fmt::format("icon set '{}' is not installed", setName));
        return;
    }
    std::string svg = IconSvg(*set, iconName, color.value_or(kDefaultColor));
    if (svg.empty()) {
        entry.Problem(fmt::format("icon set '{}' has no icon '{}'", setName, iconName));
        return;
    }
    // A colour on a set drawn in its own colours would silently do nothing.
    if (color && svg.find(*color) == std::string::npos) {
        entry.Problem(fmt::format("field 'color' has no effect: '{}' is drawn in its own colours", *icon));
        return;
    }
    context.Write(std::filesystem::path("Icons") / (entry.Name() + ".svg"), svg);
}

void IconsStep::Run(BuildContext& context) {
    // The main list, then one list per theme under icons/ (items, skills, ...), in name order; a name may be declared
    // in only one of them.
    std::vector<std::filesystem::path> files;
    if (auto main = context.ContentDir() / "icons.yaml"; Engine::Files::Exists(main)) files.push_back(main);
    if (auto folder = context.ContentDir() / "icons"; std::filesystem::is_directory(folder)) {
        std::vector<std::filesystem::path> themed;
        for (const auto& file : std::filesystem::directory_iterator(folder))
            if (file.path().extension() == ".yaml") themed.push_back(file.path());
        // A directory iterator gives no fixed order. The themed files are sorted apart from the
        // main list, which therefore stays first.
        std::sort(themed.begin(), themed.end());
        files.insert(files.end(), themed.begin(), themed.end());
    }
    for (const auto& file : files) {
        context.Consume(file);
        ForEachEntry(context.Problems(), context.Shown(file), file, [&](Entry& entry) { BuildIcon(context, entry); });
    }
}

}  // namespace Content
