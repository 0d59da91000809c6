#pragma once

#include <string_view>

#include "platform/render/Painter.h"

namespace Hollowmere {

// An icon of content/icons.yaml as a sprite, drawn from its vector file at `pixels` a side (once per size).
Engine::Sprite IconSprite(std::string_view name, int pixels = 96);

// Lets rich text show icons inline: <sprite name=coin> is the icon "coin".
void InstallInlineIcons();

}  // namespace Hollowmere
