#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "SheetRequest.h"

namespace Engine {
class Renderer;
class RenderTarget;
}  // namespace Engine

namespace Engine::Sheet {

struct SheetOptions {
    std::string state;  // empty: each model as it is made
    float time = 0.0f;  // normalised through the state
    int cell = 256;     // pixels of a cell's picture
    int columns = 0;    // cells a row at most; 0 for six
};

// The size of the sheet in pixels for that many cells.
glm::ivec2 SheetSize(std::size_t count, const SheetOptions& options);

// Draws every item into a cell of one picture, in rows from the top left: each model posed and framed by its bounds
// from three-quarters in front, each icon at the size of the cell, on a warm grey with a soft shadow beneath, its
// name printed below. Models come from the model library and icons from Icons/NAME.svg in the content folder.
// Leaves the world as it found it. `notes` gets a line for each model that lacks the state asked for.
std::unique_ptr<RenderTarget> DrawSheet(Renderer& renderer, const std::vector<Item>& items, const SheetOptions& options,
                                        std::vector<std::string>& notes);

}  // namespace Engine::Sheet
