#pragma once

#include "worldmap/light/AbstractLightManager.h"

// The light of the world map. Its lights are the four below the scene object "LightGroup": the sun first, then three
// that fill in by day. In a snowfield's snow the snow sky stands in for the morning and day skies.
class MapLightManager : public AbstractLightManager {
  public:
    static constexpr const char* kLightGroupName = "LightGroup";
    static constexpr Intensities kDayIntensities{1.3f, 1.3f, 1.3f, 1.3f};
    static constexpr Intensities kDuskIntensities{1.3f, 0.0f, 0.0f, 0.0f};

    std::optional<Engine::SkyLook> snowSky;

    // The scene's four lights below a new "LightGroup": a sun that shines as the sky says at intensity 1.3, and
    // three softer fills from the other sides.
    static Engine::Object& MakeLightGroup();
    // Shows the sky again when the weather has changed: snow brings its own sky.
    static void OnClimateChanged();

  protected:
    void Awake() override;
    Engine::Object* GetLightGroup() override;
    void SetLightsIntensityByTimePeriod(TimePeriod timePeriod) override;
    void SetLightsColorByTimePeriod(TimePeriod timePeriod) override;
    void ChangeSkyTintColorByTimePeriod(TimePeriod timePeriod) override;
    void ChangeFogColorByTimePeriod(TimePeriod timePeriod) override;
    Engine::SkyLook SkyOf(TimePeriod timePeriod) const override;
};
