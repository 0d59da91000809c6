#pragma once

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "app/time/GameTime.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/LookFiles.h"

namespace Engine {
class Light;
}

// What the sky shows: a set of sky colours, with the tint, exposure and turn that the hour and the land give it.
struct SkyMaterial {
    Engine::SkyLook look;
    glm::vec4 tint{0.5f, 0.5f, 0.5f, 1.0f};
    float exposure = 1.0f;
    float rotation = 0.0f;  // degrees about the up axis
};

// The light of an outdoor scene by the hour of the game day: its sky, the sky's tint, the fog and the scene's four
// lights follow the four periods of the day, and the sky turns once a game day. The scenes differ only in their
// choices, which the subclasses make.
class AbstractLightManager : public Engine::Component {
  public:
    using TimePeriod = GameTime::TimePeriod;
    using Intensities = std::array<float, 4>;

    static constexpr const char* SkyMatResourcetPath = "Materials/Sky/FluffballDay";
    static constexpr glm::vec4 DaySkyTintColor{0.492f, 0.498f, 0.5f, 1.0f};
    static constexpr glm::vec4 EveningSkyTintColor{0.613f, 0.273f, 0.1f, 1.0f};
    static constexpr glm::vec4 NightSkyTintColor{0.012f, 0.133f, 0.358f, 1.0f};
    static constexpr glm::vec4 DayFogColor{0.75f, 0.88f, 1.0f, 1.0f};
    static constexpr glm::vec4 EveningFogColor{0.969f, 0.494f, 0.192f, 1.0f};
    static constexpr glm::vec4 NightFogColor{0.0156f, 0.196f, 0.565f, 1.0f};
    static constexpr glm::vec4 EveningLightColor{1.0f, 0.54f, 0.014f, 1.0f};
    static constexpr glm::vec4 NightLightColor{0.0f, 0.56f, 1.0f, 1.0f};
    static constexpr float kCheckSec = 1.0f;
    static constexpr float kRotateSec = 0.25f;

    // The sky of each period, set with the scene; a period without one shows the fallback sky.
    std::optional<Engine::SkyLook> morningSky, daySky, eveningSky, nightSky;

    TimePeriod CurrentTimePeriod() const { return gCurrentTimePeriod; }
    Engine::Object* LightGroup() const { return lightGroup.Get(); }

    // The intensities of the current period again, for a floor or a field that has just changed.
    void UpdateLightIntensity();

    // The sky shown now, and its tint and exposure. They outlive the manager, as a shared material would.
    static SkyMaterial& CurrentSky();
    static void ChangeSkyExposure(float value);
    static void ChangeSkyTintColor(const glm::vec4& color);
    // The i-th light below the group gets the i-th value; the group holds no more lights than values.
    static void SetLightsIntensity(Engine::Object* lightGroup, const std::vector<float>& intensities);
    // Each listed light (by its place among the lights below the group) gets the colour.
    static void SetLightColor(Engine::Object* lightGroup, const glm::vec4& color, const std::vector<int>& indices);
    // The lights below the group, in the order the group lists its children.
    static std::vector<Engine::Light*> LightsOf(Engine::Object* lightGroup);
    // The sky's turn at that point of the game day: a full turn a day.
    static float SkyRotationAt(std::int64_t dayMilSec);
    // The fallback sky: the day sky of content/map/skies.yaml, read once.
    static const Engine::SkyLook& FallbackSky();

    // Kept for the land's darker skies until a sky is shown; the exposure of CurrentSky() after.
    static inline float skyExposure = 1.0f;

    // Applies the settings of a period at once, as the check does when the period changes.
    void ApplyPeriod(TimePeriod period);
    // One period check; true when the period had changed.
    bool CheckTimePeriod();

  protected:
    void Start() override;

    virtual Engine::Object* GetLightGroup() = 0;
    virtual void SetLightsIntensityByTimePeriod(TimePeriod timePeriod) = 0;
    virtual void SetLightsColorByTimePeriod(TimePeriod timePeriod) = 0;
    virtual void ChangeSkyTintColorByTimePeriod(TimePeriod timePeriod) = 0;
    virtual void ChangeFogColorByTimePeriod(TimePeriod timePeriod) = 0;
    // The sky of a period: its own when set, else the fallback.
    virtual Engine::SkyLook SkyOf(TimePeriod timePeriod) const;

    // The shared choices of every scene.
    static void SetFogColor(const glm::vec4& color);
    static void SetLightColorsByTimePeriod(Engine::Object* lightGroup, TimePeriod timePeriod);
    static void SetFogColorByTimePeriod(TimePeriod timePeriod);
    static void SetSkyMaterial(const Engine::SkyLook& look);
    // Shows CurrentSky() in the atmosphere and the sun.
    static void ShowSky();

    Engine::Handle<Engine::Object> lightGroup;
    TimePeriod gPreTimePeriod = TimePeriod::none;
    TimePeriod gCurrentTimePeriod = TimePeriod::none;

  private:
    Engine::Routine CheckTimePeriodLoop();
    Engine::Routine RotateSky();
};
