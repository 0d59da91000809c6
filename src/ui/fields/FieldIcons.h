#pragma once

#include <string>

#include "platform/render/Painter.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"

namespace Quarn::UI::Fields {

// An icon of content/icons, drawn square at that many pixels.
inline Engine::Sprite FieldIcon(const std::string& name, int pixels = 96) {
    return Engine::LoadIconSprite(name, pixels);
}

// A square icon centred over a window's body, which would otherwise stretch it across.
inline Engine::Build::GroupNode<Engine::Ui::Row> CenteredIcon(std::string name, const std::string& icon, int pixels) {
    return Engine::Build::Row(name + "Row")
        .Align(Engine::Ui::Align::Center)
        .Fit(false, true)
        .Child(Engine::Build::Image(name)
                   .Sprite(FieldIcon(icon, pixels))
                   .Preferred(static_cast<float>(pixels), static_cast<float>(pixels)));
}

}  // namespace Quarn::UI::Fields
