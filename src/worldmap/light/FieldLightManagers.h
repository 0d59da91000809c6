#pragma once

#include "worldmap/light/AbstractLightManager.h"

// The light of the farm: its four lights are below the object that carries the manager.
class FarmLightManager : public AbstractLightManager {
  public:
    static constexpr Intensities kDayIntensities{0.8f, 0.8f, 0.8f, 0.8f};
    static constexpr Intensities kDuskIntensities{1.3f, 0.0f, 0.0f, 0.0f};

  protected:
    Engine::Object* GetLightGroup() override { return &Owner(); }
    void SetLightsIntensityByTimePeriod(TimePeriod timePeriod) override;
    void SetLightsColorByTimePeriod(TimePeriod timePeriod) override;
    void ChangeSkyTintColorByTimePeriod(TimePeriod timePeriod) override;
    void ChangeFogColorByTimePeriod(TimePeriod timePeriod) override;
};

// The light of the snow-mountain dungeon: the snow itself lights its night sky, and a floor without managed light
// puts every light out.
class SnowMountainLightManager : public AbstractLightManager {
  public:
    static constexpr Intensities kDayIntensities{0.8f, 0.8f, 0.8f, 0.8f};
    static constexpr Intensities kDuskIntensities{1.3f, 0.0f, 0.0f, 0.0f};

    // Puts the lights out as if the field player stood on a floor whose light the manager does not drive; the floor
    // nearest the player is asked as well.
    static inline bool onUnlitFloor = false;
    static bool OnUnlitFloor();

  protected:
    void Start() override;
    Engine::Object* GetLightGroup() override { return &Owner(); }
    void SetLightsIntensityByTimePeriod(TimePeriod timePeriod) override;
    void SetLightsColorByTimePeriod(TimePeriod timePeriod) override;
    void ChangeSkyTintColorByTimePeriod(TimePeriod timePeriod) override;
    void ChangeFogColorByTimePeriod(TimePeriod timePeriod) override;

  private:
    Engine::Handle<Engine::Object> fieldPlayer;
};
