#pragma once

#include <cstdint>
#include <string>

namespace Quarn::WorldMap {

class MapObjectService {
  public:
    // Gives a dungeon entrance's row a new readable name; false when the row has gone.
    static bool ChangeReadableName(std::int64_t mapObjectID, const std::string& newName);
};

}  // namespace Quarn::WorldMap
