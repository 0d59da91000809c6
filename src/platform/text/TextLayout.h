#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/text/RichText.h"

namespace Engine {

class Font;

enum class TextOverflow {
    Clip,      // lay out everything; the widget clips to its box
    Ellipsis,  // cut the last line that fits and end it with "…"
    Shrink,    // scale everything down until it fits, no further than minScale, then clip
};

struct TextLayoutOptions {
    float size = 40.0f;   // canvas units
    float width = 0.0f;   // box width; 0 is unbounded (no wrapping, no cutting)
    float height = 0.0f;  // box height; 0 is unbounded
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f;  // times the font's line height
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Clip;
    float minScale = 0.25f;  // for Shrink
};

// Coordinates of a layout are canvas units relative to the top left corner of the box, x to the right and y up as on
// the canvas: lines run downwards from y = 0, so everything drawn has y <= 0. A widget adds the top left of its box
// and draws each glyph as the sprite {font.Texture(), region} in its rect, tinted with its colour.
struct GlyphQuad {
    Rect rect;        // where to draw
    Rect region;      // texels of the font's atlas
    glm::vec4 color;  // from the markup
};

struct SpriteQuad {
    Rect rect;
    Sprite sprite;
    glm::vec4 tint{1.0f};
};

struct LineMetrics {
    float x = 0;         // left end of the line after alignment
    float baseline = 0;  // y of the baseline (negative)
    float width = 0;     // without blanks that hang at a wrap
    float ascent = 0;
    float descent = 0;
    float height = 0;  // distance to the next line's top
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<SpriteQuad> sprites;
    std::vector<LineMetrics> lines;
    glm::vec2 size{0.0f};  // width of the widest line, height from the top of the first line to the bottom of the last
    float scale = 1.0f;    // what Shrink settled on
    bool overflowed = false;  // something lies outside the box (after Ellipsis: something was cut)
};

// A function of its inputs; the font rasterises the glyphs it places on first use. Blanks keep their width, but those
// right after an inline picture: they fold into one narrow gap, and the picture stays on the line of the word after
// it, so that an icon reads with its value.
TextLayout LayoutText(const std::vector<TextRun>& runs, Font& font, const TextLayoutOptions& options);

}  // namespace Engine
