/*
 * Turns the command line's words into the list of items to draw, in two steps. ParseArguments
 * reads the options, checks their ranges and keeps the things as plain text; Expand then matches
 * that text against the model and icon names its caller supplies. Both return nothing on failure
 * and leave the reason in `error`.
 */
#include "SheetRequest.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Engine::Sheet {
namespace {

// True only if the whole text is one number: "12px" fails because characters are left over, and so
// do an empty text, a leading space and a plus sign. `out` may have been written even then, as 12
// is for "12px", so use it only on success.
template <typename T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [at, problem] = std::from_chars(text.data(), end, out);
    return problem == std::errc() && at == end;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "models:*" is every model, "models:item_*" every model whose name starts with item_; likewise for icons.
bool Pattern(const std::string& thing, std::string_view kind, std::string& prefix) {
    // "models:item_*" has 13 characters and its kind 7, which leaves the 5 of "item_" as prefix.
    // "models:*" leaves an empty prefix, which every name starts with.
    if (!thing.starts_with(kind) || !thing.ends_with("*") || thing.size() < kind.size() + 1) return false;
    prefix = thing.substr(kind.size(), thing.size() - kind.size() - 1);
    return true;
}

}  // namespace

const char* const kUsage =
    "usage: hm-contact-sheet [--state NAME] [--time T] [--cell PIXELS] [--columns N] [--content DIR] [-o FILE.png] "
    "THING...\n"
    "  THING: a model (knight, Models/knight), every model (models:*), an icon (icon:sword) or every icon (icons:*);\n"
    "         models:item_* and icons:item_* are those whose names start so\n";

std::optional<Request> ParseArguments(const std::vector<std::string>& args, std::string& error) {
    Request request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps `i` on to the value, so the loop doesn't read it again as an option or a thing.
        // The next word is taken whatever it looks like, even with a leading dash.
        auto value = [&]() -> const std::string* {
            if (i + 1 < args.size()) return &args[++i];
            error = arg + " needs a value";
            return nullptr;
        };
        if (arg == "--state") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            request.state = *v;
        } else if (arg == "--time") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!Number(*v, request.time) || request.time < 0.0f) {
                error = "--time wants a number from 0 up, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--cell") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            // The range is looked at only once the number has parsed.
            if (!Number(*v, request.cell) || request.cell < 32 || request.cell > 2048) {
                error = "--cell wants a whole number of pixels from 32 to 2048, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--columns") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!Number(*v, request.columns) || request.columns < 1 || request.columns > 64) {
                error = "--columns wants a whole number from 1 to 64, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--content") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            request.content = *v;
        } else if (arg == "-o" || arg == "--out") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            request.out = *v;
        } else if (arg.starts_with("-")) {
            // Comes after all the known options, so whatever still starts with a dash ends here
            // and can't be a thing.
            error = "unknown option " + arg;
            return std::nullopt;
        } else {
            request.things.push_back(arg);
        }
    }
    if (request.things.empty()) {
        error = "name at least one model or icon";
        return std::nullopt;
    }
    return request;
}

// Items come out in the order of `things`, and those of one pattern in the order of the name list.
// The first single name that isn't in its list ends the whole request.
std::optional<std::vector<Item>> Expand(const std::vector<std::string>& things, const std::vector<std::string>& models,
                                        const std::vector<std::string>& icons, std::string& error) {
    std::vector<Item> items;
    // A repeat is dropped and the first place kept: "knight models:*" gives the knight once, at
    // the front.
    auto add = [&](ItemKind kind, const std::string& name) {
        Item item{kind, name};
        if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(std::move(item));
    };
    std::string prefix;
    for (const std::string& thing : things) {
        // Patterns go first, since the last branch takes whatever is left for a model's name. One
        // that matches nothing adds nothing and is no error by itself.
        if (Pattern(thing, "models:", prefix)) {
            for (const auto& name : models)
                if (name.starts_with(prefix)) add(ItemKind::Model, name);
        } else if (Pattern(thing, "icons:", prefix)) {
            for (const auto& name : icons)
                if (name.starts_with(prefix)) add(ItemKind::Icon, name);
        } else if (thing.starts_with("icon:")) {
            std::string name = thing.substr(5);
            if (!Contains(icons, name)) {
                error = "no icon named '" + name + "'";
                return std::nullopt;
            }
            add(ItemKind::Icon, name);
        } else {
            // Both spellings come down to the bare name, so "knight" and "Models/knight" count as
            // the same item.
            std::string name = thing.starts_with("Models/") ? thing.substr(7) : thing;
            if (!Contains(models, name)) {
                error = "no model named '" + name + "'";
                return std::nullopt;
            }
            add(ItemKind::Model, name);
        }
    }
    // A single name has either added its item or returned by now, so the list is empty only if no
    // pattern matched or `things` was empty.
    if (items.empty()) error = "nothing to draw: there are no models or icons of that kind";
    if (items.empty()) return std::nullopt;
    return items;
}

}  // namespace Engine::Sheet
