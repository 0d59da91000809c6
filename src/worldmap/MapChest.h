#pragma once

#include <cstdint>

#include "platform/core/Component.h"

// A chest on the world map. Its loot comes from its map seed and rarity, so everyone who opens it gets the same.
class MapChest : public Engine::Component {
  public:
    std::int32_t seed = 0;
    // 1 to 5, or 100.
    std::int32_t rarity = 1;

    // Whether the opening animation has been played.
    bool Opened() const { return opened_; }
    // TODO(worldmap): the lid's animation, the tap handler, reach and locks.
    void PlayOpenAnimation() { opened_ = true; }

  private:
    bool opened_ = false;
};
