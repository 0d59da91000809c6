#pragma once

#include <string>

#include "platform/render/Painter.h"
#include "platform/render/TextureLoader.h"

namespace Quarn::UI::Fields {

// An icon of content/icons, drawn square at that many pixels.
inline Engine::Sprite FieldIcon(const std::string& name, int pixels = 96) {
    Engine::SharedTexture texture = Engine::LoadSvgTexture("Icons/" + name + ".svg", pixels, pixels);
    return {texture, {0, 0, static_cast<float>(pixels), static_cast<float>(pixels)}, glm::vec4(0.0f)};
}

}  // namespace Quarn::UI::Fields
