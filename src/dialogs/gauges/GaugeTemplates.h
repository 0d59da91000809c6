#pragma once

#include <string>

#include "platform/ui/Builder.h"

namespace Quarn::UI {

// The gauges as templates: "Prefabs/UI/GeneralGauge" (a bar with its number), "Prefabs/UI/HungerGauge" (a bar) and
// "Prefabs/UI/SlicedGauge" (a bar that grows in width). Each is a rounded slate trough with the bar inside.
inline constexpr const char* kGeneralGaugePath = "Prefabs/UI/GeneralGauge";
inline constexpr const char* kHungerGaugePath = "Prefabs/UI/HungerGauge";
inline constexpr const char* kSlicedGaugePath = "Prefabs/UI/SlicedGauge";
void RegisterGaugeTemplates();

// A bar in its rounded slate trough, `height` tall and as wide as its row gives it, filled from the left by its
// animator (an image named "Gauge" inside).
Engine::Build::Node GaugeBar(std::string name, float height);

}  // namespace Quarn::UI
