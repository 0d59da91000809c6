#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/ui/Builder.h"

// The one look that every item list shares, whichever list code drives it: the list window, a row with its icon and
// text, and the amount stepper that goes under a selected row.
namespace Quarn::UI::ItemList::Looks {

// A row: a button with the list-row box, an image "ItemIcon" and a rich label "Text".
Engine::Build::GroupNode<Engine::Ui::Row> Row(std::string name);
// Minus and plus buttons around the label "NumText".
Engine::Build::GroupNode<Engine::Ui::Row> Stepper(std::string name);
// The list window: the line "infoPanel", the scrolled column of rows "NodeScroll" (its "Content") of that height,
// then `ok`; the panel fits them.
Engine::Build::WindowNode Window(std::string name, Engine::Build::Node ok, float listHeight);

// A row's text colour in the theme's shades: the plain white, blue and magenta of the rarity table read poorly on
// the slate rows, so they become parchment and the lighter blue and magenta of the inventory.
glm::vec4 RowTextColor(const glm::vec4& asked);
// The background of a row that is not selected.
glm::vec4 RowFill();
// The background of a selected row in the theme's colours: asked-for green is the gold of the theme, red its danger.
glm::vec4 SelectedFill(const glm::vec4& asked);

}  // namespace Quarn::UI::ItemList::Looks
