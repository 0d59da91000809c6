#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace Engine::Map {

class TileMap;

// The credit of the map's data as a small label under `parent` (a canvas or a panel of one): one line in the
// bottom right corner, faint, that takes no taps. The caller may move it; it shows nothing for a map without
// tiles. Returns the label's object.
Object& MakeAttributionLabel(Object& parent, const TileMap& map);

}  // namespace Engine::Map
