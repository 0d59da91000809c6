#pragma once

namespace Quarn::UI {

// The HUD's canvases and labels: the player's panel and its pop-ups, the world map's panel and main buttons, the
// canvas of the floating entity labels, their label and the got-item pop-up.
inline constexpr const char* kEntityHUDCanvasPath = "Prefabs/UI/EntityHUDCanvas";
void RegisterHudTemplates();

}  // namespace Quarn::UI
