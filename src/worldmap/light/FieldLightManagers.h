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

    // Whether the field player stands on a floor whose light the manager does not drive.
    // TODO(fields): read from the field player's floor; until then set by the floor's callers and tests.
    static inline bool onUnlitFloor = false;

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
