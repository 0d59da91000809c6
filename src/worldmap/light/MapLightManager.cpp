/*
 * Lights the world map: it builds the sun and three fills, reads the map's skies and makes the
 * base class's choices for each period. The base class finds the group once, in Start, so the
 * group must exist by then. Besides the clock, the weather also changes the sky: OnClimateChanged
 * asks SkyOf again, which reads the climate from the effect manager.
 */
#include "worldmap/light/MapLightManager.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/render/Light.h"
#include "worldmap/environment/EnvironmentEffectManager.h"

namespace {

// At intensity 1.3 the sun shines a little above half strength; a fill adds a little from its side.
constexpr float kSunGain = 0.45f;
// With intensity 1.3 the sun comes to 1.3 * 0.45 = 0.585 and a fill to 1.3 * 0.05 = 0.065.
constexpr float kFillGain = 0.05f;

}  // namespace

Engine::Object& MapLightManager::MakeLightGroup() {
    Engine::Object& group = Engine::Object::Create(kLightGroupName);
    struct Fill {
        const char* name;
        glm::vec3 euler;
    };
    // The order matters: the sun must be first, since at dusk only light 0 keeps an intensity
    // above zero and takes the hour's colour.
    const Fill lights[] = {
        {"Sun", {40, 150, 0}}, {"Fill east", {35, -80, 0}}, {"Fill north", {30, 200, 0}}, {"Fill west", {35, 80, 0}}};
    for (const Fill& f : lights) {
        Engine::Object& o = Engine::Object::Create(f.name, &group);
        o.SetEulerAngles(f.euler);
        auto& light = o.AddComponent<Engine::Light>();
        light.SetColor(glm::vec3(1.0f));
        light.SetIntensity(1.3f);
        // Finds the sun by its address in the array, so f must stay a reference; a copy would
        // never match and the sun would get the fill's gain.
        light.SetGain(&f == &lights[0] ? kSunGain : kFillGain);
    }
    return group;
}

void MapLightManager::Awake() {
    const auto path = Engine::Paths::ContentRoot() / "map" / "skies.yaml";
    try {
        auto looks = Engine::ReadSkyLooks("skies.yaml", Engine::Files::Read(path));
        auto take = [&](const char* name, std::optional<Engine::SkyLook>& into) {
            // A name missing from the file leaves its sky unset: a period then shows the fallback
            // sky, and without "snow" the usual skies stay in snowy weather.
            if (auto it = looks.find(name); it != looks.end()) into = it->second;
        };
        take("morning", morningSky);
        take("day", daySky);
        take("evening", eveningSky);
        take("night", nightSky);
        take("snow", snowSky);
    } catch (const std::exception& e) {
        Engine::Log::Warning("the map's skies could not be read: {}", e.what());
    }
}

Engine::Object* MapLightManager::GetLightGroup() {
    return Engine::World::Get().Find(kLightGroupName);
}

void MapLightManager::SetLightsIntensityByTimePeriod(TimePeriod timePeriod) {
    const Intensities* values = nullptr;
    if (timePeriod == TimePeriod::morning || timePeriod == TimePeriod::day) values = &kDayIntensities;
    if (timePeriod == TimePeriod::evening || timePeriod == TimePeriod::night) values = &kDuskIntensities;
    if (values) SetLightsIntensity(lightGroup.Get(), {values->begin(), values->end()});
}

void MapLightManager::SetLightsColorByTimePeriod(TimePeriod timePeriod) {
    SetLightColorsByTimePeriod(lightGroup.Get(), timePeriod);
}

void MapLightManager::ChangeSkyTintColorByTimePeriod(TimePeriod timePeriod) {
    if (timePeriod == TimePeriod::morning || timePeriod == TimePeriod::day) ChangeSkyTintColor(DaySkyTintColor);
    if (timePeriod == TimePeriod::evening) ChangeSkyTintColor(EveningSkyTintColor);
    if (timePeriod == TimePeriod::night) ChangeSkyTintColor(NightSkyTintColor);
}

void MapLightManager::ChangeFogColorByTimePeriod(TimePeriod timePeriod) {
    SetFogColorByTimePeriod(timePeriod);
}

Engine::SkyLook MapLightManager::SkyOf(TimePeriod timePeriod) const {
    using Climate = Quarn::EnvironmentEffect::ClimateManager::Climate;
    const bool daylight = timePeriod == TimePeriod::morning || timePeriod == TimePeriod::day;
    // Snow changes the sky by day only; evening and night keep their own. Without an effect
    // manager the base class chooses.
    if (daylight && snowSky)
        if (auto* weather = Quarn::EnvironmentEffect::EnvironmentEffectManager::Instance();
            weather && (weather->CurrentClimate() == Climate::snow || weather->CurrentClimate() == Climate::snowstorm))
            return *snowSky;
    return AbstractLightManager::SkyOf(timePeriod);
}

void MapLightManager::OnClimateChanged() {
    auto* manager = Engine::World::Get().FindObjectOfType<MapLightManager>();
    // Before the first period check there is no period to choose by, and that check sets the sky
    // itself. Only the sky is shown again here; light intensities and fog stay. The new climate
    // must already be in place, because SkyOf reads it.
    if (manager && manager->CurrentTimePeriod() != TimePeriod::none)
        SetSkyMaterial(manager->SkyOf(manager->CurrentTimePeriod()));
}
