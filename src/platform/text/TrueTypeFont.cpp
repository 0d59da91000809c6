/*
 * Measures and draws characters with SDL_ttf and gathers the drawings in one RGBA atlas. Open must
 * succeed first: it starts the library, loads a metric face for each weight and sets up an empty
 * atlas. Advance and Metrics scale figures taken at one large size, while Glyph picks a raster
 * size, draws a character when it is first asked for and scales the box of the cached result.
 * Drawing reserves a cell through Allocate, writes coverage into the atlas and widens the range of
 * dirty rows.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/text/Font.h"

namespace Engine {

namespace {

// Measurements come from one large size and scale linearly, so a layout depends on its size only by a factor.
constexpr int kMetricSize = 128;
// Glyphs are drawn at the smallest of these that is not below the size asked, and scaled down to it.
constexpr std::array kRasterSizes{16, 24, 32, 48, 64, 96, 128};
constexpr int kAtlasWidth = 1024;
// The height doubles from 256 to 512, 1024, 2048 and 4096; the next step, 8192, would exceed this
// limit and is refused.
constexpr int kAtlasMaxHeight = 4096;
constexpr int kPadding = 1;  // empty texels around each glyph, so that smooth sampling never bleeds

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

struct SurfaceFreer {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFreer>;

bool EnsureTtf() {
    static bool ready = TTF_Init() == 0;
    if (!ready) Log::Error("fonts: cannot start the font renderer: {}", TTF_GetError());
    return ready;
}

FontHandle OpenFace(const std::filesystem::path& path, int size, bool embolden) {
    FontHandle font(TTF_OpenFont(path.string().c_str(), size));
    if (!font) return nullptr;
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (embolden) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    return font;
}

// Takes the first size that is large enough, so the table must stay in ascending order: 40 gives
// 48. Nothing is large enough for 200, which gives 128, and Glyph then enlarges the box by 200 /
// 128 = 1.5625.
int RasterSizeFor(float size) {
    for (int s : kRasterSizes)
        if (static_cast<float>(s) >= size) return s;
    return kRasterSizes.back();
}

class TrueTypeFont final : public Font {
  public:
    TrueTypeFont(std::filesystem::path regular, std::filesystem::path bold) : files_{regular, bold} {}

    bool Open() {
        if (!EnsureTtf()) return false;
        // Index 0 is the regular weight and 1 the bold, as in files_ and advances_. Both faces
        // must load, since Metrics and Advance use them without a check.
        for (int b = 0; b < 2; ++b) {
            metric_[b] = Face(kMetricSize, b == 1);
            if (!metric_[b]) return false;
        }
        atlas_.width = kAtlasWidth;
        atlas_.height = 256;
        atlas_.rgba.assign(static_cast<std::size_t>(atlas_.width * atlas_.height) * 4, 0);
        // The atlas is white everywhere, so that edges stay white when a sampler blends neighbouring texels.
        for (std::size_t i = 0; i < atlas_.rgba.size(); i += 4)
            atlas_.rgba[i] = atlas_.rgba[i + 1] = atlas_.rgba[i + 2] = 255;
        MarkAtlasDirty(0, atlas_.height);
        return true;
    }

    FontMetrics Metrics(float size) const override {
        TTF_Font* f = metric_[0].get();
        float k = size / kMetricSize;
        // SDL_ttf gives the descent as a negative number below the baseline; the sign is turned to
        // make it a distance.
        return {static_cast<float>(TTF_FontAscent(f)) * k, static_cast<float>(-TTF_FontDescent(f)) * k,
                static_cast<float>(TTF_FontLineSkip(f)) * k};
    }

    // The cache holds advances at the metric size, so one entry serves every size: 64 there
    // becomes 64 * 40 / 128 = 20 at size 40. A character that cannot be measured is stored with
    // advance 0.
    float Advance(char32_t c, float size, bool bold) override {
        auto& cache = advances_[bold ? 1 : 0];
        auto it = cache.find(c);
        if (it == cache.end()) {
            int minx, maxx, miny, maxy, advance = 0;
            if (TTF_GlyphMetrics32(metric_[bold ? 1 : 0].get(), c, &minx, &maxx, &miny, &maxy, &advance) != 0)
                advance = 0;
            it = cache.emplace(c, static_cast<float>(advance)).first;
        }
        return it->second * size / kMetricSize;
    }

    bool HasGlyph(char32_t c) const override { return TTF_GlyphIsProvided32(metric_[0].get(), c) != 0; }

    GlyphImage Glyph(char32_t c, float size, bool bold) override {
        int raster = RasterSizeFor(size);
        // The code point sits from bit 16 up, the raster size from bit 1 and the weight in bit 0.
        // The largest size, 128, shifts to 256 and stays clear of the code point.
        std::uint64_t key =
            (static_cast<std::uint64_t>(c) << 16) | static_cast<std::uint64_t>(raster << 1) | (bold ? 1 : 0);
        auto it = glyphs_.find(key);
        if (it == glyphs_.end()) it = glyphs_.emplace(key, Rasterise(c, raster, bold)).first;
        // Works on a copy, so the cached box stays in raster pixels. Only the box is scaled, by 40
        // / 48 at size 40; the region counts atlas texels. Empty results are cached too, so a
        // glyph that failed is not tried again.
        GlyphImage g = it->second;
        float k = size / static_cast<float>(raster);
        g.box = {g.box.x * k, g.box.y * k, g.box.w * k, g.box.h * k};
        return g;
    }

  private:
    FontHandle Face(int size, bool bold) const {
        // Uses the bold file when one was given; otherwise the regular file is opened and SDL_ttf
        // thickens it. A real bold face is therefore not emboldened on top.
        bool own = bold && !files_[1].empty();
        FontHandle f = OpenFace(own ? files_[1] : files_[0], size, bold && !own);
        if (!f) Log::Error("fonts: cannot open {}: {}", (own ? files_[1] : files_[0]).string(), TTF_GetError());
        return f;
    }

    TTF_Font* RasterFace(int size, bool bold) {
        // If the face fails to open, the slot stays empty and the next call tries again.
        auto& slot = raster_[{size, bold}];
        if (!slot) slot = Face(size, bold);
        return slot.get();
    }

    // The glyph at the raster size; its box is in pixels of that size.
    GlyphImage Rasterise(char32_t c, int size, bool bold) {
        GlyphImage g;
        TTF_Font* font = RasterFace(size, bold);
        if (!font || c < 0x20) return g;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
        SurfaceHandle drawn(TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255}));
        if (!drawn) return g;
        // RGBA32 fixes the byte order to R, G, B, A on every platform, so alpha can be read at
        // byte 3 below.
        SurfaceHandle rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return g;

        // The drawing starts at the pen, or further left for a glyph that reaches behind it; its top row is the
        // ascent line, or higher for a glyph that rises above it.
        int ascent = TTF_FontAscent(font);
        // The bitmap column of the pen. With minx = -3 it is 3, so a glyph whose first covered
        // column is 0 gets boxLeft = 0 - 3 = -3.
        int originX = std::max(0, -minx);
        int originY = std::max(0, maxy - ascent);

        // Crop to the covered texels.
        int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
        auto alpha = [&](int x, int y) {
            return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
        };
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (alpha(x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (right < 0) return g;  // a blank
        int w = right - left + 1, h = bottom - top + 1;
        auto place = Allocate(w + 2 * kPadding, h + 2 * kPadding);
        if (!place) return g;
        int ax = place->first + kPadding, ay = place->second + kPadding;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                atlas_.rgba[(static_cast<std::size_t>(ay + y) * static_cast<std::size_t>(atlas_.width) +
                             static_cast<std::size_t>(ax + x)) *
                                4 +
                            3] = alpha(left + x, top + y);
        MarkAtlasDirty(ay, ay + h);

        g.region = {static_cast<float>(ax), static_cast<float>(ay), static_cast<float>(w), static_cast<float>(h)};
        // From the pen on the baseline, y up: the bottom of the bitmap lies (bottom + 1) rows below its top row.
        float boxLeft = static_cast<float>(left - originX);
        // For example, ascent 40, originY 0, top 10 and h 30 give boxTop 30 and a box bottom of 0:
        // the glyph stands on the baseline.
        float boxTop = static_cast<float>(ascent + originY - top);
        g.box = {boxLeft, boxTop - static_cast<float>(h), static_cast<float>(w), static_cast<float>(h)};
        return g;
    }

    // A shelf packer: glyphs of a row share its top; the atlas grows downwards, so placed glyphs never move.
    std::optional<std::pair<int, int>> Allocate(int w, int h) {
        if (w > atlas_.width) return std::nullopt;
        // Starts a new row below the tallest cell of the current one when the width runs out: at
        // shelfX_ 1000 a cell of 30 would end at 1030, past 1024.
        if (shelfX_ + w > atlas_.width) {
            shelfY_ += shelfHeight_;
            shelfX_ = 0, shelfHeight_ = 0;
        }
        while (shelfY_ + h > atlas_.height) {
            if (atlas_.height * 2 > kAtlasMaxHeight) {
                if (!full_) Log::Error("fonts: the glyph atlas is full; further glyphs are not drawn");
                full_ = true;
                return std::nullopt;
            }
            std::size_t old = atlas_.rgba.size();
            atlas_.height *= 2;
            // The width is unchanged, so old texels keep their offsets and earlier regions stay
            // valid. New bytes start at 255 and the loop clears alpha, which gives transparent
            // white.
            atlas_.rgba.resize(old * 2, 255);
            for (std::size_t i = old + 3; i < atlas_.rgba.size(); i += 4) atlas_.rgba[i] = 0;
            MarkAtlasDirty(0, atlas_.height);
        }
        std::pair<int, int> at{shelfX_, shelfY_};
        shelfX_ += w;
        shelfHeight_ = std::max(shelfHeight_, h);
        return at;
    }

    struct RasterKey {
        int size;
        bool bold;
        bool operator==(const RasterKey&) const = default;
    };
    struct RasterHash {
        std::size_t operator()(const RasterKey& k) const { return std::hash<int>{}(k.size * 2 + (k.bold ? 1 : 0)); }
    };

    std::array<std::filesystem::path, 2> files_;
    std::array<FontHandle, 2> metric_;
    std::unordered_map<RasterKey, FontHandle, RasterHash> raster_;
    std::array<std::unordered_map<char32_t, float>, 2> advances_;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
};

}  // namespace

void Font::MarkAtlasDirty(int top, int bottom) {
    // The range is half open, and top >= bottom means that nothing is dirty. Otherwise both ranges
    // merge into one that includes the rows between them: 0 to 16 with 40 to 60 gives 0 to 60.
    if (dirtyTop_ >= dirtyBottom_) {
        dirtyTop_ = top, dirtyBottom_ = bottom;
    } else {
        dirtyTop_ = std::min(dirtyTop_, top), dirtyBottom_ = std::max(dirtyBottom_, bottom);
    }
}

std::unique_ptr<Font> OpenTrueTypeFont(const std::filesystem::path& regular, const std::filesystem::path& bold) {
    auto font = std::make_unique<TrueTypeFont>(regular, bold);
    if (!font->Open()) return nullptr;
    return font;
}

}  // namespace Engine
