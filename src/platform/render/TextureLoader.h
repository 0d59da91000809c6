#pragma once

#include <string_view>

#include "platform/render/Painter.h"

namespace Engine {

// Image files as textures, each loaded once per path (and per size for SVG). A relative path is read from the
// content folder. A missing or unreadable file is reported as a missing image and gives a placeholder (magenta and
// black squares), so that the gap shows and nothing fails. Without a graphics device the result is empty, but a
// missing file is still reported.
SharedTexture LoadTexture(std::string_view path, bool smooth = true);
SharedTexture LoadSvgTexture(std::string_view path, int width, int height);
// An icon of the content's "Icons" folder as a square sprite, drawn from its vector file at `pixels` a side.
Sprite LoadIconSprite(std::string_view name, int pixels);

// A 1 x 1 white texture: sprites without an image, meshes without a texture.
SharedTexture WhiteTexture();
SharedTexture PlaceholderTexture();

// Forgets every cached texture (tests, and the device going away).
void ClearTextureCache();

}  // namespace Engine
