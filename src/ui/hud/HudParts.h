#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "ui/hud/PlayerStatusUI.h"

// What the HUD's template files share: the canvases' measures and the small helpers that build them.
namespace Quarn::UI::HudParts {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

// Canvas heights: the main buttons stand along the bottom, the player's panel along the top.
inline constexpr float kMargin = 24;
inline constexpr float kStatusHeight = PlayerStatusUI::kPanelHeight;
inline constexpr float kFiguresHeight = 88;
inline constexpr float kCompassSize = 132;
inline constexpr float kBarHeight = 232;
inline constexpr float kMainButton = 188;
inline constexpr float kSideButton = 128;

inline Engine::Sprite Icon(const std::string& name, int pixels = 96) {
    return Engine::LoadIconSprite(name, pixels);
}

inline Ui::Label* LabelOf(Object& root, std::string_view path) {
    Object* o = root.FindDeep(path);
    return o ? o->GetComponent<Ui::Label>() : nullptr;
}

inline Object* Part(Object& root, std::string_view name) {
    return root.FindDeep(name);
}

inline Build::Empty HudCanvas(std::string name, int order) {
    return Build::Empty(std::move(name)).Stretch().With([order](Object& o) {
        auto& canvas = o.AddComponent<Ui::Canvas>();
        canvas.SetSortOrder(order);
        canvas.SetBlocksBelow(false);
    });
}

// The templates of each part of the HUD, registered together by RegisterHudTemplates.
void RegisterPlayerStatus();
void RegisterMapCanvas();
void RegisterCompass();

}  // namespace Quarn::UI::HudParts
