/*
 * Turns one answer of the driver into a snapshot that the lookups then search in the order the
 * answer listed things, so the first match wins. The lookups that return a pointer point into the
 * snapshot's own widgets: keep the Screen in a variable while using one, and leave its list
 * unchanged.
 */
#include "tools/bot/Screen.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace Bot {

std::optional<Screen> Screen::Parse(std::string_view answer) {
    const auto json = nlohmann::json::parse(answer, nullptr, false);
    if (!json.is_object() || !json.value("ok", false) || !json.contains("widgets")) return std::nullopt;
    Screen s;
    s.scene = json.value("scene", "");
    for (const auto& w : json["widgets"])
        s.widgets.push_back(
            {w.value("name", ""), w.value("text", ""), w.value("x", 0), w.value("y", 0), w.value("tappable", false)});
    for (const auto& o : json["objects"])
        s.things.push_back(
            {o.value("name", ""), o.value("kind", ""), o.value("x", 0), o.value("y", 0), o.value("distance", 0.0)});
    // Without a dialogue in the answer, talking stays false and the options empty.
    if (json.contains("dialogue")) {
        const auto& d = json["dialogue"];
        s.talking = d.value("waiting", false);
        if (d.contains("options"))
            for (const auto& o : d["options"]) s.options.push_back(o.get<std::string>());
    }
    return s;
}

const Widget* Screen::Named(std::string_view name) const {
    for (const Widget& w : widgets)
        if (w.tappable && w.name == name) return &w;
    return nullptr;
}

// The whole text must match, where Saying takes a part of it.
const Widget* Screen::Showing(std::string_view text) const {
    for (const Widget& w : widgets)
        if (w.tappable && w.text == text) return &w;
    return nullptr;
}

const Widget* Screen::Saying(std::string_view words) const {
    for (const Widget& w : widgets)
        if (w.text.find(words) != std::string::npos) return &w;
    return nullptr;
}

const Widget* Screen::Shown(std::string_view name) const {
    for (const Widget& w : widgets)
        if (w.name == name) return &w;
    return nullptr;
}

// Copies, so the rows stay valid after the Screen is gone.
std::vector<Widget> Screen::Rows(std::string_view name) const {
    std::vector<Widget> rows;
    for (const Widget& w : widgets)
        if (w.tappable && w.name == name) rows.push_back(w);
    return rows;
}

std::optional<int> Screen::Number(std::string_view name, std::string_view prefix) const {
    for (const Widget& w : widgets) {
        if (w.name != name || !w.text.starts_with(prefix)) continue;
        const char* digits = w.text.c_str() + prefix.size();
        char* end = nullptr;
        const long value = std::strtol(digits, &end, 10);
        // When no digit follows the prefix, strtol leaves end where it began and the search goes
        // on: with prefix "LV.", "LV.4" gives 4 and "LV.MAX" is passed over.
        if (end != digits) return static_cast<int>(value);
    }
    return std::nullopt;
}

}  // namespace Bot
