#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>

#include "platform/ui/LayoutGroup.h"

namespace Engine::Ui {

struct TextStyle {
    float fontSize = 40;
    glm::vec4 color{1.0f};
    bool bold = false;
};

struct BoxStyle {
    glm::vec4 fill{1.0f};
    glm::vec4 outline{0.0f};
    float outlineWidth = 0;
    float cornerRadius = 0;
};

struct ButtonStyle {
    BoxStyle box;
    TextStyle text;
    glm::vec2 size{320, 112};
    glm::vec4 pressedTint{1.0f};
    glm::vec4 disabledTint{1.0f};
};

struct SliderStyle {
    BoxStyle track;
    BoxStyle fill;
    BoxStyle handle;
    float height = 96;  // the touch area; the track is drawn thinner inside it
    float trackHeight = 20;
    float handleSize = 64;
};

struct InputStyle {
    BoxStyle box;
    TextStyle text;
    TextStyle placeholder;
    float height = 112;
};

struct ListRowStyle {
    BoxStyle box;
    glm::vec4 selectedFill{1.0f};
    TextStyle text;
    float height = 120;
};

// The one look of every window: dark slate panels, parchment text, gold accents, rounded corners, even spacing and
// touch targets of at least 96 canvas units. Windows take their colours and sizes from here and never spell them out.
class Theme {
  public:
    static const Theme& Get();

    // A colour by name; an unknown name is reported as a missing resource and shows as magenta.
    glm::vec4 Color(std::string_view name) const;

    float spacing = 24;
    float padding = 32;
    float cornerRadius = 24;
    float touchTarget = 96;

    BoxStyle panel;
    BoxStyle backdrop;  // the shade over what a dialog covers
    BoxStyle titleBar;
    TextStyle title;
    TextStyle body;
    TextStyle caption;
    ButtonStyle primaryButton;
    ButtonStyle secondaryButton;
    ButtonStyle closeButton;
    ListRowStyle listRow;
    SliderStyle slider;
    InputStyle input;
    BoxStyle toggleBox;
    BoxStyle toggleMark;
    BoxStyle scrollBackground;

  private:
    Theme();
    std::map<std::string, glm::vec4, std::less<>> colors_;
};

// A colour from 0xRRGGBB and an alpha.
constexpr glm::vec4 Rgb(unsigned rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

}  // namespace Engine::Ui
