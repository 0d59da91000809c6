#pragma once

#include <string>

#include "platform/ui/Builder.h"

namespace Quarn::Dev {

// Developer screens share one frame: a panel of the theme, as wide as a phone held upright allows, titled by a term,
// above the list of screens, and destroyed by its close button.
inline constexpr float kDevPanelWidth = 940.0f;
inline constexpr float kDevButtonHeight = 112.0f;

Engine::Build::WindowNode DevWindow(std::string name, std::string titleTerm, int sortOrder);

// A label whose words are the term's, in the theme's caption colour.
Engine::Build::LabelNode DevCaption(std::string name, std::string term);

}  // namespace Quarn::Dev
