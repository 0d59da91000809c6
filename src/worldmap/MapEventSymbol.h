#pragma once

#include <cstdint>
#include <string>

// A story symbol on the world map: tapping it plays a mini event drawn from its seed.
// TODO(world map): the component, its placement and its tap.
class MapEventSymbol {
  public:
    // The row's JSON: {"isDeleted", "eventID" -1, "rarity"}, the rarity drawn from the seed after six dry draws.
    static std::string MakeJson4Create(std::int32_t seed, bool isDeleted);
};
