/*
 * Drives an outdoor scene's sky, fog and light group from the game clock. Start begins two endless
 * routines: one looks for a new period every second, the other turns the sky four times a second.
 * A new period runs ApplyPeriod, which asks the subclass for its choices, and these come back to
 * the static setters here. What the sky shows is kept in one static SkyMaterial: a setter changes
 * its part, then ShowSky writes the whole to the atmosphere and the sun.
 */
#include "worldmap/light/AbstractLightManager.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/io/Files.h"
#include "platform/render/Light.h"

namespace {

// The sky's colours and light as the current material gives them; the manager adds the hour's tint, fog and lights.
void CollectLights(Engine::Object& object, std::vector<Engine::Light*>& lights) {
    // Depth first: a light's own descendants come before its next sibling, and this order gives
    // each light the index that intensities and colours go by. A Light on the group object itself
    // is not counted.
    for (const auto& child : object.Children()) {
        if (auto* light = child->GetComponent<Engine::Light>()) lights.push_back(light);
        CollectLights(*child, lights);
    }
}

}  // namespace

SkyMaterial& AbstractLightManager::CurrentSky() {
    static SkyMaterial sky{.look = FallbackSky()};
    return sky;
}

const Engine::SkyLook& AbstractLightManager::FallbackSky() {
    // The lambda runs at the first call only, so whatever it returns stays for the rest of the
    // run. A file without "day" makes at() throw and ends in the same catch as an unreadable file,
    // with a default look.
    static const Engine::SkyLook look = [] {
        const auto path = Engine::Paths::ContentRoot() / "map" / "skies.yaml";
        try {
            return Engine::ReadSkyLooks("skies.yaml", Engine::Files::Read(path)).at("day");
        } catch (const std::exception& e) {
            Engine::Log::Warning("the fallback sky could not be read: {}", e.what());
            Engine::ReportMissing("sky material", SkyMatResourcetPath);
            return Engine::SkyLook{};
        }
    }();
    return look;
}

void AbstractLightManager::ChangeSkyExposure(float value) {
    skyExposure = value;
    CurrentSky().exposure = value;
    ShowSky();
}

void AbstractLightManager::ChangeSkyTintColor(const glm::vec4& color) {
    CurrentSky().tint = color;
    ShowSky();
}

std::vector<Engine::Light*> AbstractLightManager::LightsOf(Engine::Object* lightGroup) {
    std::vector<Engine::Light*> lights;
    if (lightGroup) CollectLights(*lightGroup, lights);
    return lights;
}

void AbstractLightManager::SetLightsIntensity(Engine::Object* lightGroup, const std::vector<float>& intensities) {
    const auto lights = LightsOf(lightGroup);
    // Stops at the shorter list: two lights given four values take the first two. A null group
    // gives no lights, so nothing happens.
    for (std::size_t i = 0; i < lights.size() && i < intensities.size(); ++i) lights[i]->SetIntensity(intensities[i]);
}

void AbstractLightManager::SetLightColor(Engine::Object* lightGroup, const glm::vec4& color,
                                         const std::vector<int>& indices) {
    const auto lights = LightsOf(lightGroup);
    for (int i : indices)
        if (i >= 0 && static_cast<std::size_t>(i) < lights.size()) lights[static_cast<std::size_t>(i)]->SetColor(color);
}

float AbstractLightManager::SkyRotationAt(std::int64_t dayMilSec) {
    // Divided in double, because a float holds whole numbers exactly only up to 16,777,216. A
    // quarter of the game day gives 0.25 and so 90 degrees.
    return static_cast<float>(static_cast<double>(dayMilSec) / static_cast<double>(GameTime::OneDaySec * 1000)) *
           360.0f;
}

void AbstractLightManager::Start() {
    SetSkyMaterial(SkyOf(GameTime::GetTimePeriod()));
    lightGroup = Engine::Handle<Engine::Object>(GetLightGroup());
    // No real period equals none, so the loop's first pass counts as a change and sets the lights,
    // tint and fog, which Start itself has not touched.
    gPreTimePeriod = TimePeriod::none;
    StartRoutine(CheckTimePeriodLoop());
    StartRoutine(RotateSky());
}

void AbstractLightManager::UpdateLightIntensity() {
    SetLightsIntensityByTimePeriod(gCurrentTimePeriod);
}

bool AbstractLightManager::CheckTimePeriod() {
    gCurrentTimePeriod = GameTime::GetTimePeriod();
    if (gCurrentTimePeriod == gPreTimePeriod) return false;
    Engine::Log::Info("Time Period Chagend {}", Engine::EnumName(gCurrentTimePeriod));
    gPreTimePeriod = gCurrentTimePeriod;
    ApplyPeriod(gCurrentTimePeriod);
    return true;
}

// Leaves gCurrentTimePeriod alone, so a later UpdateLightIntensity goes by the last checked period
// and not by the one applied here.
void AbstractLightManager::ApplyPeriod(TimePeriod period) {
    SetLightsIntensityByTimePeriod(period);
    SetLightsColorByTimePeriod(period);
    SetSkyMaterial(SkyOf(period));
    ChangeSkyTintColorByTimePeriod(period);
    ChangeFogColorByTimePeriod(period);
}

Engine::Routine AbstractLightManager::CheckTimePeriodLoop() {
    for (;;) {
        CheckTimePeriod();
        co_await Engine::Seconds(kCheckSec);
    }
}

Engine::Routine AbstractLightManager::RotateSky() {
    for (;;) {
        // Kept in CurrentSky() as well as in the atmosphere; otherwise the next ShowSky would turn
        // the sky back to an old angle.
        CurrentSky().rotation = SkyRotationAt(GameTime::GetDayMilSec());
        Engine::Atmosphere::Current().skyRotation = CurrentSky().rotation;
        co_await Engine::Seconds(kRotateSec);
    }
}

Engine::SkyLook AbstractLightManager::SkyOf(TimePeriod timePeriod) const {
    const std::optional<Engine::SkyLook>* own = nullptr;
    switch (timePeriod) {
        case TimePeriod::morning:
            own = &morningSky;
            break;
        case TimePeriod::day:
            own = &daySky;
            break;
        case TimePeriod::evening:
            own = &eveningSky;
            break;
        case TimePeriod::night:
            own = &nightSky;
            break;
        default:
            break;
    }
    // Two tests: the pointer is null for a period outside the four, and the optional is empty when
    // the scene set no sky.
    return own && *own ? **own : FallbackSky();
}

void AbstractLightManager::SetSkyMaterial(const Engine::SkyLook& look) {
    CurrentSky().look = look;
    ShowSky();
}

void AbstractLightManager::ShowSky() {
    const SkyMaterial& sky = CurrentSky();
    Engine::Atmosphere& air = Engine::Atmosphere::Current();
    // The fog belongs to the hour and not to the look, so it is held here and put back after
    // ApplyTo.
    const glm::vec3 fog = air.fogColor;
    sky.look.ApplyTo(air);
    air.fogColor = fog;
    // Must stay after ApplyTo, so that the exposure is put on the look's own colours and not on a
    // result that already carries it.
    air.horizon *= sky.exposure;
    air.zenith *= sky.exposure;
    air.skyTint = glm::vec3(sky.tint);
    air.skyRotation = sky.rotation;
    // The sky's sun stands where the sky has it and brings its ambient light; the hour gives its colour.
    if (Engine::Light* sun = Engine::Light::Current()) {
        const glm::vec3 color = sun->Color();
        const float intensity = sun->Intensity();
        sky.look.ApplyTo(*sun);
        sun->SetColor(color);
        sun->SetIntensity(intensity);
    }
}

void AbstractLightManager::SetFogColor(const glm::vec4& color) {
    Engine::Atmosphere::Current().fogColor = glm::vec3(color);
}

void AbstractLightManager::SetLightColorsByTimePeriod(Engine::Object* lightGroup, TimePeriod timePeriod) {
    const glm::vec4 white{1.0f};
    switch (timePeriod) {
        case TimePeriod::morning:
        case TimePeriod::day:
            // White is set again because lights keep their colour: without this the first light
            // would still be in its night colour in the morning.
            SetLightColor(lightGroup, white, {0, 1, 2, 3});
            break;
        case TimePeriod::evening:
            SetLightColor(lightGroup, white, {1, 2, 3});
            // Only light 0, the first below the group, takes the hour's colour; the other three
            // stay white.
            SetLightColor(lightGroup, EveningLightColor, {0});
            break;
        case TimePeriod::night:
            SetLightColor(lightGroup, white, {1, 2, 3});
            SetLightColor(lightGroup, NightLightColor, {0});
            break;
        default:
            break;
    }
}

void AbstractLightManager::SetFogColorByTimePeriod(TimePeriod timePeriod) {
    switch (timePeriod) {
        case TimePeriod::morning:
        case TimePeriod::day:
            SetFogColor(DayFogColor);
            break;
        case TimePeriod::evening:
            SetFogColor(EveningFogColor);
            break;
        case TimePeriod::night:
            SetFogColor(NightFogColor);
            break;
        default:
            break;
    }
}
