#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/time/GameTime.h"
#include "field/farm/CropParam.h"
#include "items/crops/CropTable.h"
#include "platform/core/Enum.h"
#include "platform/core/Random.h"

// The farm's figures as plain functions of a crop's record and the time: growth by season, watering, fertilizer,
// harvest yields and the texts a crop shows. The farm's scene objects call them; tests read them alone.
namespace Quarn::Field {

// What fertilizer leaves on a crop; stored by name in its record's effect list.
ENGINE_ENUM(CropEffect, int, quality_up, increase)

namespace FarmRules {

using CropType = CropTable::CropType;
using Season = GameTime::Season;

// Seconds between two growth checks of a growing crop.
inline constexpr int MatureCheckWait = 5;
// Watering: how long until the next, and how much sooner the crop is grown.
inline constexpr int WaterCoolSec = 1800;
inline constexpr int WaterGrowBoostSec = 7200;
inline constexpr int FertilizeCoolSec = 1800;
// The grow fertilizer counts twice a watering.
inline constexpr int GrowFertilizerBoostSec = 2 * WaterGrowBoostSec;
// A new mound keeps this far (in 3D) from every other one.
inline constexpr float MoundInterval = 1.25f;
// The best quality a harvested seed can have.
inline constexpr int MaxSeedQuality = 200;
// Harvests never give more seeds than this.
inline constexpr int MaxSeedCount = 5;

// How the season at planting stretches the grow time; 1 for anything the table does not name.
float SeasonMatureTimeRate(CropType kind, Season season);

// An inclusive range of whole numbers.
struct IntRange {
    int min = 0;
    int max = 0;
    bool operator==(const IntRange&) const = default;
};
// The range the season's quality correction is drawn from; nothing where the correction is 0 (no draw).
std::optional<IntRange> SeasonQualityRange(CropType kind, Season season);
// One draw from the season's range, or 0 without one.
int SeasonQualityCorrection(CropType kind, Season season, Engine::Random& random);

// The Unix time a crop planted now is grown: the seed's grow time stretched by the season's rate, truncated.
std::int32_t PlantedMatureTime(std::int64_t now, std::int64_t growTime, float rate);

// How far along a crop is.
ENGINE_ENUM(GrowthStage, int, growing, harvestable, grown)
GrowthStage StageAt(const CropParam& crop, std::int64_t now);
// Seconds until harvest; 0 or less once harvestable.
std::int64_t RemainSec(const CropParam& crop, std::int64_t now);

// The crop menu's water rule: only a crop still growing, and not again within the cool-down.
bool CanWater(const CropParam& crop, std::int64_t now);
bool WaterTakes(const CropParam& crop, std::int64_t now);
// Blocks watering for the cool-down and brings harvest forward.
void ApplyWater(CropParam& crop, std::int64_t now);
// Whether the mound of a growing crop shows wet: until the next watering is allowed.
bool ShowsWet(const CropParam& crop, std::int64_t now);

ENGINE_ENUM(Fertilizer, int, grow_fertilizer, quality_fertilizer, increase_fertilizer)
// The fertilizer an item of that name is; nothing for any other item.
std::optional<Fertilizer> FertilizerByName(std::string_view itemName);
bool CanFertilize(const CropParam& crop, std::int64_t now);
// Brings harvest forward or adds its effect, and starts the cool-down.
void ApplyFertilizer(CropParam& crop, Fertilizer fertilizer, std::int64_t now);

int CountEffect(const CropParam& crop, CropEffect effect);
void AddCropEffect(CropParam& crop, CropEffect effect);

// The bound the harvest draws before each seed it adds: with n increase effects min(5, n..4), else 0..2.
int SeedCountBound(int increaseCount, Engine::Random& random);
// A harvested seed's quality from the crop's and one draw in -10..9.
int SeedQuality(int qualityUpCount, int cropQuality, int drawn);
// The qualities of the seeds a harvest gives, in order; the draws interleave as the harvest makes them.
std::vector<int> HarvestSeedQualities(const CropParam& crop, Engine::Random& random);

// A grown sunflower's scale: width 2 and a drawn height; every other crop keeps its own (nothing).
std::optional<glm::vec3> MatureScale(CropType kind, Engine::Random& random);

// The crop checker's text: quality, effects and the time left, in the current language.
std::string DetailText(const CropParam& crop, std::int64_t now);
// The title of a crop's menu: its name and whether it is still growing.
std::string MenuTitle(const CropParam& crop, std::int64_t now);
// What tapping check shows: the detail text with the glasses, else whether it is ready or the time left.
std::string CheckText(const CropParam& crop, std::int64_t now, bool hasGlasses);

// Whether a new mound at target would stand too close to one of these.
bool TooNearAMound(const glm::vec3& target, const std::vector<glm::vec3>& mounds);

}  // namespace FarmRules
}  // namespace Quarn::Field
