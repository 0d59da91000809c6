#pragma once

// The name label that floats over an entity of the map.
class EntityHUD {
  public:
    // While true every entity's name label shows at any distance.
    static inline bool isLongSight = false;
    // TODO(worldmap): the label itself and its distance rule.
};
