#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

namespace Quarn::WorldMap::Areas {
enum class AreaType : int;
}

namespace Quarn::Item::Artifacts {

// The orbs that turn the world-map area the player stands in into snowfield or plane for a week. Usable only on the
// world map; one orb is used up.
class AreaOverwriteItem {
  public:
    static constexpr std::string_view SnowMountainOrb = "snow_mountain_orb";
    static constexpr std::string_view PlainOrb = "plain_orb";
    static constexpr std::int64_t OneWeekSeconds = 604800;
    // The area type each orb makes.
    static const std::map<std::string_view, Quarn::WorldMap::Areas::AreaType>& _orbAreaTypes();

    // Overwrites the area under the player until the given Unix time; the world map's service, installed at start.
    static inline std::function<void(Quarn::WorldMap::Areas::AreaType, std::int64_t)> overwriteCurrentArea;

    explicit AreaOverwriteItem(std::int64_t itemID) : ItemID(itemID) {}
    void Use();

    std::int64_t ItemID;
    bool Complete = false;
};

}  // namespace Quarn::Item::Artifacts
