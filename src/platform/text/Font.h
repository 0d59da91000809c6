#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/Painter.h"

namespace Engine {

// Vertical metrics of a font at one size, in canvas units; ascent and descent are both positive.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;  // baseline to baseline
};

// A rasterised glyph: where it sits in the font's atlas and where to draw it relative to the pen.
struct GlyphImage {
    Rect region;  // texels of the atlas, origin at the top left; empty for blanks
    Rect box;     // canvas units, relative to the pen on the baseline, y up
};

// What text layout needs of a font. Sizes are the em height in canvas units. Layout measures with Advance and
// Metrics, which are linear in the size, and asks for images only of the glyphs it places.
class Font {
  public:
    virtual ~Font() = default;

    virtual FontMetrics Metrics(float size) const = 0;
    virtual float Advance(char32_t c, float size, bool bold) = 0;
    virtual bool HasGlyph(char32_t c) const = 0;
    virtual GlyphImage Glyph(char32_t c, float size, bool bold) = 0;

    // The atlas on the GPU, brought up to date with every glyph rasterised so far; nothing without a graphics device.
    // Fetch it when drawing: it is replaced when the atlas grows.
    SharedTexture Texture();
    // The atlas on the CPU: white glyphs whose alpha is their coverage, so that a tint colours them.
    const Image& Atlas() const { return atlas_; }

    // The game's font, opened on first use from the path setting or else found in the system's font folders;
    // nothing when neither has it (logged once).
    static Font* Default();
    // The regular face's file; a Bold face beside it with the same name is used for bold. Takes effect for the next
    // Default() after ResetDefault().
    static void SetDefaultPath(std::filesystem::path regular);
    static void ResetDefault();

  protected:
    // Rows [top, bottom) of the atlas changed; a change of its height re-creates the texture.
    void MarkAtlasDirty(int top, int bottom);

    Image atlas_;

  private:
    SharedTexture texture_;
    int textureHeight_ = 0;
    int dirtyTop_ = 0;
    int dirtyBottom_ = 0;
};

// Opens a TrueType font: the regular face and, when the path is not empty, a bold face (otherwise bold is drawn by
// emboldening the regular one). Nothing when the regular face cannot be read.
std::unique_ptr<Font> OpenTrueTypeFont(const std::filesystem::path& regular, const std::filesystem::path& bold = {});

// Searches the standard font folders (the user's first, then the system's; no font service) for a file of that name.
std::filesystem::path FindSystemFont(std::string_view fileName);

}  // namespace Engine
