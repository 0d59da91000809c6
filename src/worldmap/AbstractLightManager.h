#pragma once

// The light of the world map by the hour and the land.
class AbstractLightManager {
  public:
    // TODO(world map): the exposure of the scene's sky material; until the sky exists only the value is kept.
    static void ChangeSkyExposure(float value) { skyExposure = value; }
    static inline float skyExposure = 1.0f;
};
