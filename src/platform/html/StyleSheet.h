#pragma once

#include <string>

namespace Engine::Html {

// The style every page starts from, since the layout library brings none: what each element is (block, list item,
// hidden) and the game's look, parchment text on slate with gold headings and links, in the theme's colours and at
// the canvas's sizes. A page's own styles apply on top.
const std::string& DefaultStyleSheet();

}  // namespace Engine::Html
