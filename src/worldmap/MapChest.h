#pragma once

#include <cstdint>
#include <string>

#include "worldmap/MapObject.h"

// A chest on the world map. Its loot comes from its map seed and rarity, so everyone who opens it gets the same.
class MapChest : public MapObject {
  public:
    std::int32_t seed = 0;
    // 1 to 5, or 100.
    std::int32_t rarity = 1;

    // Whether the opening animation has been played.
    bool Opened() const { return opened_; }
    // TODO(worldmap): the lid's animation, the tap handler, reach and locks.
    void PlayOpenAnimation() { opened_ = true; }

    int difficulty = 0;
    std::string trap = "notrap";
    // Grown from a planted chest seed rather than spawned.
    bool grown = false;

    // Set-up from the row; the time limit is not used.
    // TODO(world map): the label, the tap and the expiry watch.
    void Init(std::int64_t id, std::int32_t timeLimit, int rarity, float lat, float lon, bool isOpen, int difficulty,
              const std::string& trap, std::int32_t seed, std::int32_t expireTime, bool grown);

  private:
    bool opened_ = false;
};
