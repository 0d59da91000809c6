/*
 * Builds the one shared set of named colours and the window styles made from them. The constructor
 * runs once, on the first Get, and fills the colour map before the styles, which look their
 * colours up by name. From then on callers only get a const reference.
 */
#include "platform/ui/Theme.h"

#include "platform/core/Templates.h"

namespace Engine::Ui {

const Theme& Theme::Get() {
    static const Theme theme;
    return theme;
}

Theme::Theme() {
    // This has to come before the styles: a name looked up too early would be reported missing and
    // come back magenta. Gold, 0xD9A93F, is stored as 217, 169 and 63 over 255, about (0.85, 0.66,
    // 0.25).
    colors_ = {
        {"slate", Rgb(0x2B3440)},       {"slateDark", Rgb(0x1D232C)},   {"slateLight", Rgb(0x3C4756)},
        {"slateEdge", Rgb(0x56647A)},   {"parchment", Rgb(0xEFE4C8)},   {"parchmentDim", Rgb(0xB9AE93)},
        {"gold", Rgb(0xD9A93F)},        {"goldLight", Rgb(0xF0C865)},   {"goldDark", Rgb(0x8E6A22)},
        {"ink", Rgb(0x1F1A12)},         {"danger", Rgb(0xC0503F)},      {"success", Rgb(0x6FA45A)},
        {"shade", Rgb(0x0B0E12, 0.6f)}, {"clear", Rgb(0x000000, 0.0f)},
    };
    auto c = [this](std::string_view name) { return Color(name); };

    // Boxes list fill, outline, outline width and corner radius. The member cornerRadius already
    // holds its default of 24 when the constructor body runs.
    panel = {c("slate"), c("slateEdge"), 3, cornerRadius};
    backdrop = {c("shade"), {}, 0, 0};
    titleBar = {c("slateDark"), c("gold"), 2, cornerRadius};
    title = {56, c("goldLight"), true};
    body = {40, c("parchment"), false};
    caption = {32, c("parchmentDim"), false};

    primaryButton.box = {c("gold"), c("goldLight"), 2, 20};
    primaryButton.text = {44, c("ink"), true};
    primaryButton.size = {360, 112};
    primaryButton.pressedTint = {0.8f, 0.8f, 0.8f, 1};
    primaryButton.disabledTint = {0.55f, 0.55f, 0.55f, 0.6f};

    secondaryButton.box = {c("slateLight"), c("gold"), 2, 20};
    secondaryButton.text = {44, c("parchment"), false};
    secondaryButton.size = {360, 112};
    secondaryButton.pressedTint = {0.8f, 0.8f, 0.8f, 1};
    secondaryButton.disabledTint = {0.6f, 0.6f, 0.6f, 0.6f};

    // The radius of 48 is half the 96-unit side, which makes the button a circle.
    closeButton.box = {c("slateDark"), c("gold"), 2, 48};
    closeButton.text = {48, c("goldLight"), true};
    closeButton.size = {96, 96};
    closeButton.pressedTint = {0.8f, 0.8f, 0.8f, 1};
    closeButton.disabledTint = {0.6f, 0.6f, 0.6f, 0.6f};

    listRow.box = {c("slateLight"), c("slateEdge"), 1, 16};
    listRow.selectedFill = c("goldDark");
    listRow.text = {40, c("parchment"), false};
    listRow.height = 120;

    // The sizes stay at the defaults of SliderStyle and the radii match them: 10 is half the track
    // height of 20, and 32 is half the handle size of 64.
    slider.track = {c("slateDark"), c("slateEdge"), 2, 10};
    slider.fill = {c("gold"), {}, 0, 10};
    slider.handle = {c("goldLight"), c("ink"), 3, 32};

    input.box = {c("slateDark"), c("gold"), 2, 16};
    input.text = {40, c("parchment"), false};
    input.placeholder = {40, c("parchmentDim"), false};

    toggleBox = {c("slateDark"), c("gold"), 3, 12};
    toggleMark = {c("gold"), {}, 0, 8};
    scrollBackground = {c("slateDark"), {}, 0, 16};
}

glm::vec4 Theme::Color(std::string_view name) const {
    // The map's transparent comparison lets find take the string_view without building a
    // std::string.
    if (auto it = colors_.find(name); it != colors_.end()) return it->second;
    ReportMissing("colour", name);
    return {1, 0, 1, 1};
}

}  // namespace Engine::Ui
