#pragma once

namespace Quarn::Dev {

inline constexpr const char* kFPSCanvasPath = "Prefabs/UI/FPSCanvas";
inline constexpr const char* kTurnDebugTextPath = "Prefabs/UI/TurnDebugText";

// The templates of the developer's overlays: the frame-rate counter, the battle's turn and the debug information
// window.
void RegisterOverlayTemplates();

// Sets the developer's overlays into the scene being built, and nothing outside the developer setting: the
// frame-rate counter in every scene, the turn read-out on the battle's bar where the scene has one, and on the world
// map's panel the debug information window, hidden until debug mode is on.
void PlaceOverlays(bool worldMap);

}  // namespace Quarn::Dev
