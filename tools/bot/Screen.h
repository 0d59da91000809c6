#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bot {

// What the driver's `look` shows: the widgets on the screen, the objects in view and a story dialogue.
struct Widget {
    std::string name;
    std::string text;
    int x = 0;
    int y = 0;
    bool tappable = false;
};

struct Thing {
    std::string name;
    std::string kind;
    int x = 0;
    int y = 0;
    double distance = 0.0;  // metres from the camera
};

struct Screen {
    std::string scene;
    std::vector<Widget> widgets;
    std::vector<Thing> things;
    std::vector<std::string> options;  // the choices of a story dialogue
    bool talking = false;              // a story line waits for a tap

    // Reads one answer of `look`; nothing when the answer is not one.
    static std::optional<Screen> Parse(std::string_view answer);

    // A widget that a tap reaches, by its name or by the text it shows.
    const Widget* Named(std::string_view name) const;
    const Widget* Showing(std::string_view text) const;
    // A widget whose text holds these words, tappable or not.
    const Widget* Saying(std::string_view words) const;
    // A widget of that name, tappable or not, such as a label.
    const Widget* Shown(std::string_view name) const;
    // The rows of a list that a tap reaches, by their name, top to bottom as the look gives them.
    std::vector<Widget> Rows(std::string_view name) const;
    // The number that a widget of that name shows after the prefix, such as the level in "LV.4".
    std::optional<int> Number(std::string_view name, std::string_view prefix) const;
};

}  // namespace Bot
