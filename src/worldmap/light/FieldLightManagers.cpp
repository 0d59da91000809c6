/*
 * Gives the farm and the snow-mountain dungeon their choices for the base class's period changes.
 * Both take the same path: intensities from their own day and dusk tables, light and fog colours
 * from the shared setters, and the sky tint from a helper here. The dungeon differs in two points,
 * a white tint at night and lights that go out on an unlit floor.
 */
#include "worldmap/light/FieldLightManagers.h"

#include "app/registry/Locator.h"
#include "field/FieldFloor.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"

namespace {

using TimePeriod = AbstractLightManager::TimePeriod;

// Returns a pointer to one of the caller's arrays, so these must outlive its use; the callers pass
// static constants. Null, for a period outside the four, leaves the lights as they are.
const AbstractLightManager::Intensities* IntensitiesOf(TimePeriod period, const AbstractLightManager::Intensities& day,
                                                       const AbstractLightManager::Intensities& dusk) {
    if (period == TimePeriod::morning || period == TimePeriod::day) return &day;
    if (period == TimePeriod::evening || period == TimePeriod::night) return &dusk;
    return nullptr;
}

void TintAsTheMap(TimePeriod period, bool snowNight) {
    if (period == TimePeriod::morning || period == TimePeriod::day)
        AbstractLightManager::ChangeSkyTintColor(AbstractLightManager::DaySkyTintColor);
    if (period == TimePeriod::evening)
        AbstractLightManager::ChangeSkyTintColor(AbstractLightManager::EveningSkyTintColor);
    if (period == TimePeriod::night)
        AbstractLightManager::ChangeSkyTintColor(snowNight ? glm::vec4(1.0f) : AbstractLightManager::NightSkyTintColor);
}

}  // namespace

void FarmLightManager::SetLightsIntensityByTimePeriod(TimePeriod timePeriod) {
    if (auto* values = IntensitiesOf(timePeriod, kDayIntensities, kDuskIntensities))
        SetLightsIntensity(lightGroup.Get(), {values->begin(), values->end()});
}

void FarmLightManager::SetLightsColorByTimePeriod(TimePeriod timePeriod) {
    SetLightColorsByTimePeriod(lightGroup.Get(), timePeriod);
}

void FarmLightManager::ChangeSkyTintColorByTimePeriod(TimePeriod timePeriod) {
    TintAsTheMap(timePeriod, false);
}

void FarmLightManager::ChangeFogColorByTimePeriod(TimePeriod timePeriod) {
    SetFogColorByTimePeriod(timePeriod);
}

void SnowMountainLightManager::Start() {
    if (auto* player = Locator::GetFieldPlayer()) fieldPlayer = Engine::Handle<Engine::Object>(&player->Owner());
    AbstractLightManager::Start();
}

bool SnowMountainLightManager::OnUnlitFloor() {
    // The flag alone is enough. Without it, a missing player or floor counts as lit.
    if (onUnlitFloor) return true;
    Quarn::Field::FieldPlayer* player = Locator::GetFieldPlayer();
    const Quarn::Field::FieldFloor* floor = player ? player->GetFieldFloor() : nullptr;
    return floor && floor->noManagedLight;
}

void SnowMountainLightManager::SetLightsIntensityByTimePeriod(TimePeriod timePeriod) {
    // Asked before the period, so the floor wins at every hour. The floor is looked at only when
    // this runs: after a change of floor UpdateLightIntensity has to be called, or the lights wait
    // for the next period.
    if (OnUnlitFloor()) {
        SetLightsIntensity(lightGroup.Get(), {0.0f, 0.0f, 0.0f, 0.0f});
        return;
    }
    if (auto* values = IntensitiesOf(timePeriod, kDayIntensities, kDuskIntensities))
        SetLightsIntensity(lightGroup.Get(), {values->begin(), values->end()});
}

void SnowMountainLightManager::SetLightsColorByTimePeriod(TimePeriod timePeriod) {
    SetLightColorsByTimePeriod(lightGroup.Get(), timePeriod);
}

void SnowMountainLightManager::ChangeSkyTintColorByTimePeriod(TimePeriod timePeriod) {
    auto* field = Locator::GetFieldManager();
    // Without a field manager the night gets the map's usual night tint.
    TintAsTheMap(timePeriod, field && field->CurrentFieldType() == Quarn::Field::FieldType::snow_dungeon);
}

void SnowMountainLightManager::ChangeFogColorByTimePeriod(TimePeriod timePeriod) {
    SetFogColorByTimePeriod(timePeriod);
}
