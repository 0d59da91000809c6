/*
 * Turns image files and raw pixels into GL textures and shares the results through one
 * process-wide cache. A load looks up its key, and on a miss resolves the path, decodes with
 * SDL_image, converts to tightly packed RGBA and uploads through CreateTexture. A failure on the
 * way ends in the shared placeholder, which is cached under the same key. The cache asks to be
 * told when the graphics device is lost and then drops its references.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/render/GlTexture.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/TextureLoader.h"

namespace Engine {
namespace {

// Files are keyed by path plus a suffix for the variant, such as "a.png#nearest" or "a.svg#32x32",
// so that one file can be held in several forms.
struct Cache {
    std::map<std::string, SharedTexture, std::less<>> files;
    SharedTexture white;
    SharedTexture placeholder;
    bool hooked = false;
};

Cache& TheCache() {
    static Cache cache;
    if (!cache.hooked) {
        // Set before registering, so that a call back into TheCache during registration would not
        // register a second time.
        cache.hooked = true;
        Detail::OnGraphicsDeviceLost([] { ClearTextureCache(); });
    }
    return cache;
}

std::filesystem::path Resolve(std::string_view path) {
    std::filesystem::path p(path);
    if (p.is_absolute() || Paths::ContentRoot().empty()) return p;
    return Paths::ContentRoot() / p;
}

// Takes over `loaded` and frees it whether or not the conversion works. A failed conversion gives
// an image of width 0, which Load tests for.
Image FromSurface(SDL_Surface* loaded) {
    Image image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while Image keeps
    // its rows without gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                    image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

SharedTexture Missing(std::string_view path, std::string_view reason) {
    ReportMissing("image", path);
    Log::Warning("image {}: {}", path, reason);
    return PlaceholderTexture();
}

// Loads through SDL_image; `svgSize` zero for the image's own size.
SharedTexture Load(std::string_view path, glm::ivec2 svgSize, bool smooth) {
    std::filesystem::path file = Resolve(path);
    std::error_code ec;
    // Tested before the device, so that a missing file is reported even when nothing can be
    // uploaded.
    if (!std::filesystem::is_regular_file(file, ec)) return Missing(path, "no such file");
    if (!HasGraphicsDevice()) return nullptr;
    SDL_Surface* surface = nullptr;
    if (svgSize.x > 0) {
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        if (rw) surface = IMG_LoadSizedSVG_RW(rw, svgSize.x, svgSize.y);
        // The sized SVG loader leaves the stream open, so it is closed here; IMG_Load opens and
        // closes its own.
        if (rw) SDL_RWclose(rw);
    } else {
        surface = IMG_Load(file.string().c_str());
    }
    if (!surface) return Missing(path, IMG_GetError());
    Image image = FromSurface(surface);
    if (image.width == 0) return Missing(path, "unreadable pixels");
    return CreateTexture(image, smooth);
}

}  // namespace

SharedTexture CreateTexture(const Image& image, bool smooth) {
    // The byte count is checked as well as the size, since glTexImage2D reads width * height * 4
    // bytes through a bare pointer. A 2 x 2 image needs 16.
    if (!HasGraphicsDevice() || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
        return nullptr;
    Gl::TextureName name = Gl::MakeTexture();
    glBindTexture(GL_TEXTURE_2D, name.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // GL's default minifying filter expects mipmaps. Only level 0 is uploaded, so without this
    // line the texture would be incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // Clamped, so that a sprite's edge does not pick up the far side; meshes switch their textures to repeat.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return std::make_shared<GlTexture>(std::move(name), image.width, image.height);
}

void UpdateTexture(Texture& texture, const Image& part, int x, int y) {
    // Only a GlTexture has a GL name to write to; for another kind of texture the call does
    // nothing.
    auto* gl = dynamic_cast<GlTexture*>(&texture);
    if (!gl || !HasGraphicsDevice() || part.width <= 0 || part.height <= 0) return;
    // A region outside the texture is a caller's fault; GL would reject it, and so do we, quietly clipped.
    if (x < 0 || y < 0 || x + part.width > gl->Width() || y + part.height > gl->Height()) {
        // The whole update is dropped, not trimmed: a part 10 wide at x = 60 in a texture 64 wide
        // changes no texel.
        Log::Error("texture update {} x {} at {}, {} lies outside {} x {}", part.width, part.height, x, y, gl->Width(),
                   gl->Height());
        return;
    }
    glBindTexture(GL_TEXTURE_2D, gl->Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, part.rgba.data());
}

SharedTexture LoadTexture(std::string_view path, bool smooth) {
    Cache& cache = TheCache();
    std::string key = std::string(path) + (smooth ? "" : "#nearest");
    if (auto it = cache.files.find(key); it != cache.files.end()) return it->second;
    SharedTexture texture = Load(path, {0, 0}, smooth);
    // Placeholders are stored too, so a missing file is looked for and reported once until the
    // cache is cleared.
    cache.files.emplace(std::move(key), texture);
    return texture;
}

Sprite LoadIconSprite(std::string_view name, int pixels) {
    SharedTexture texture = LoadSvgTexture("Icons/" + std::string(name) + ".svg", pixels, pixels);
    return {texture, {0, 0, static_cast<float>(pixels), static_cast<float>(pixels)}, glm::vec4(0.0f)};
}

SharedTexture LoadSvgTexture(std::string_view path, int width, int height) {
    Cache& cache = TheCache();
    std::string key = fmt::format("{}#{}x{}", path, width, height);
    if (auto it = cache.files.find(key); it != cache.files.end()) return it->second;
    // At least 1 a side, because Load takes a width of 0 to mean an ordinary image at its own
    // size.
    SharedTexture texture = Load(path, {std::max(1, width), std::max(1, height)}, true);
    cache.files.emplace(std::move(key), texture);
    return texture;
}

SharedTexture WhiteTexture() {
    Cache& cache = TheCache();
    // When no texture could be made the slot stays empty, and the next call tries again.
    if (!cache.white) cache.white = CreateTexture(Image{1, 1, {255, 255, 255, 255}}, false);
    return cache.white;
}

SharedTexture PlaceholderTexture() {
    Cache& cache = TheCache();
    if (!cache.placeholder) {
        Image image{8, 8, std::vector<std::uint8_t>(8 * 8 * 4)};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Squares of 4 x 4 pixels: (5, 2) gives 1 + 0, odd, so black; (5, 6) gives 1 + 1,
                // even, so magenta.
                const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
                std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * 8 + x) * 4];
                p[0] = magenta ? 255 : 0;
                p[1] = 0;
                p[2] = magenta ? 255 : 0;
                p[3] = 255;
            }
        cache.placeholder = CreateTexture(image, false);
    }
    return cache.placeholder;
}

// Drops only the cache's own references; a texture that is still held elsewhere lives until its
// last holder lets go.
void ClearTextureCache() {
    Cache& cache = TheCache();
    cache.files.clear();
    cache.white.reset();
    cache.placeholder.reset();
}

}  // namespace Engine
