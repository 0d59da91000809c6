#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Painter.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };

// A stretch of text with one style, or one inline sprite. Text holds code points; '\n' ends a line.
struct TextRun {
    std::u32string text;
    glm::vec4 color{1.0f};
    bool bold = false;
    // The size is `size` times the layout's size when relative (1 is the layout's size), else canvas units.
    float size = 1.0f;
    bool sizeRelative = true;
    std::optional<TextAlign> align;  // from an <align> tag; lines without one use the layout's alignment
    std::string sprite;              // not empty: an icon of that name, sized to the line, in place of text
};

// The style that text without tags has.
struct TextStyle {
    glm::vec4 color{1.0f};
    bool bold = false;
};

// Reads the markup of labels:
//   <color=red> <color="#ff8000"> <color=#rrggbbaa> ... </color>   colours nest; an unclosed one runs to the end
//   <b> </b>   <br>   <size=40> <size=150%> </size>   <align=left|center|right> </align>
//   <sprite name=fire> <sprite name="fire">
// Tag names are read without regard to case. A tag that is unknown or malformed is kept as text, exactly as written.
// Blanks are kept as they are; malformed UTF-8 turns into U+FFFD.
std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& style = {});

// The same text without any markup (plain runs), for text that must show tags literally.
std::vector<TextRun> PlainText(std::string_view text, const TextStyle& style = {});

// Colours known by name in <color=...>, or nothing.
std::optional<glm::vec4> NamedColor(std::string_view name);
// "#rrggbb" or "#rrggbbaa", or nothing.
std::optional<glm::vec4> ParseHexColor(std::string_view text);

// Inline sprites are looked up by name through a callback that the interface installs. A name that the callback
// does not know is reported missing once and takes no room.
using InlineSpriteLookup = std::function<std::optional<Sprite>(std::string_view name)>;
void SetInlineSpriteLookup(InlineSpriteLookup lookup);
std::optional<Sprite> FindInlineSprite(std::string_view name);

}  // namespace Engine
