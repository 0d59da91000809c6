/*
 * Works out growth, care and harvest from a crop's record and a time passed in, without reading a
 * clock itself. Season tables give the factor and quality range used at planting; watering and
 * fertilizer then edit the record, and harvest reads the effects they left. The Apply functions
 * change the record without testing whether they may, so the caller asks first. Random draws come
 * from the generator handed in, and their order decides the results.
 */
#include "field/farm/FarmRules.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "app/util/Utility.h"
#include "platform/text/TextFormat.h"

namespace Quarn::Field::FarmRules {

namespace {

// Columns: spring, summer, fall, winter.
using SeasonRow = std::array<float, 4>;
// Factors on the grow time: above 1 slows the crop, below 1 speeds it up. Broccoli in winter, at
// 0.75, is the one entry below 1.
const std::map<CropType, SeasonRow> kMatureTimeRates{
    {CropType::carrot, {2.0f, 2.0f, 1.0f, 1.0f}},     {CropType::water_melon, {1.0f, 1.0f, 2.0f, 5.0f}},
    {CropType::broccoli, {1.0f, 2.0f, 1.0f, 0.75f}},  {CropType::corn, {1.0f, 1.0f, 2.0f, 5.0f}},
    {CropType::sun_flower, {4.0f, 1.0f, 4.0f, 4.0f}}, {CropType::pumpkin, {2.0f, 1.0f, 1.0f, 5.0f}},
};

// A season that does not suit the crop costs quality (A, and C in the worst one); a good one may add some (B).
constexpr IntRange kPoor{-20, -1};
// Straddles zero, so a suitable season can still cost up to 2 points.
constexpr IntRange kFair{-2, 5};
constexpr IntRange kHarsh{-50, -1};
using QualityRow = std::array<std::optional<IntRange>, 4>;
// An empty cell means no correction for that season. Sunflower has no row at all, which gives the
// same result through the lookup.
const std::map<CropType, QualityRow> kQualityRanges{
    {CropType::carrot, {kPoor, kPoor, kFair, kFair}},
    {CropType::water_melon, {kFair, kFair, kPoor, kHarsh}},
    {CropType::broccoli, {std::nullopt, kPoor, std::nullopt, kFair}},
    {CropType::corn, {kFair, kFair, kPoor, kHarsh}},
    {CropType::pumpkin, {kPoor, kFair, kFair, kHarsh}},
};

// Gives the index into the rows above, so its order must match their columns; -1 stands for no
// season and must be caught before indexing.
int SeasonColumn(Season season) {
    switch (season) {
        case Season::spring:
            return 0;
        case Season::summer:
            return 1;
        case Season::fall:
            return 2;
        case Season::winter:
            return 3;
        case Season::none:
            break;
    }
    return -1;
}

std::string T(std::string_view term) {
    return Utility::Translate(term, true);
}

}  // namespace

float SeasonMatureTimeRate(CropType kind, Season season) {
    const int column = SeasonColumn(season);
    auto row = kMatureTimeRates.find(kind);
    // The column is tested before the row is indexed, since -1 cast to size_t would be a huge
    // index.
    if (column < 0 || row == kMatureTimeRates.end()) return 1.0f;
    return row->second[static_cast<std::size_t>(column)];
}

std::optional<IntRange> SeasonQualityRange(CropType kind, Season season) {
    const int column = SeasonColumn(season);
    auto row = kQualityRanges.find(kind);
    if (column < 0 || row == kQualityRanges.end()) return std::nullopt;
    return row->second[static_cast<std::size_t>(column)];
}

int SeasonQualityCorrection(CropType kind, Season season, Engine::Random& random) {
    auto range = SeasonQualityRange(kind, season);
    if (!range) return 0;
    // The whole-number Range leaves out its upper end, hence the + 1: for -2 to 5 it is called
    // with -2 and 6.
    return random.Range(range->min, range->max + 1);
}

std::int32_t PlantedMatureTime(std::int64_t now, std::int64_t growTime, float rate) {
    // Only the stretched grow time goes through float; now is added as an integer, because a float
    // cannot hold a present-day Unix time to the second. A grow time of 1001 at rate 0.75 gives
    // 750.75, so 750 seconds are added.
    return static_cast<std::int32_t>(now + static_cast<std::int64_t>(rate * static_cast<float>(growTime)));
}

GrowthStage StageAt(const CropParam& crop, std::int64_t now) {
    // Has to come first: a grown crop's matureTime is 0, which the clock test alone would call
    // harvestable.
    if (crop.isMatured) return GrowthStage::grown;
    return now < crop.matureTime ? GrowthStage::growing : GrowthStage::harvestable;
}

std::int64_t RemainSec(const CropParam& crop, std::int64_t now) {
    // For a grown crop, with matureTime 0, this is minus now, so the texts that test for 0 or less
    // show it as harvestable.
    return static_cast<std::int64_t>(crop.matureTime) - now;
}

bool CanWater(const CropParam& crop, std::int64_t now) {
    // Looks at the flag, not at matureTime. A crop whose time has come but which has not yet been
    // swapped for its grown object passes here, while WaterTakes refuses it.
    return now >= crop.nextWaterTime && !crop.isMatured;
}

bool WaterTakes(const CropParam& crop, std::int64_t now) {
    return now < crop.matureTime && now >= crop.nextWaterTime;
}

void ApplyWater(CropParam& crop, std::int64_t now) {
    crop.nextWaterTime = static_cast<std::int32_t>(now + WaterCoolSec);
    // May move the time into the past: with 5000 seconds left, the crop becomes 2200 seconds
    // overdue and is harvestable at once.
    crop.matureTime -= WaterGrowBoostSec;
}

bool ShowsWet(const CropParam& crop, std::int64_t now) {
    return !crop.isMatured && now < crop.nextWaterTime;
}

std::optional<Fertilizer> FertilizerByName(std::string_view itemName) {
    // The item's name is parsed as an enumerator's name, so renaming either one breaks the match.
    return Engine::ParseEnum<Fertilizer>(itemName);
}

bool CanFertilize(const CropParam& crop, std::int64_t now) {
    return now >= crop.nextFertilizeTime && !crop.isMatured;
}

void ApplyFertilizer(CropParam& crop, Fertilizer fertilizer, std::int64_t now) {
    switch (fertilizer) {
        case Fertilizer::grow_fertilizer:
            crop.matureTime -= GrowFertilizerBoostSec;
            break;
        case Fertilizer::quality_fertilizer:
            // This effect and increase do nothing to the record's figures now; they are counted
            // when the harvest draws its seeds.
            AddCropEffect(crop, CropEffect::quality_up);
            break;
        case Fertilizer::increase_fertilizer:
            AddCropEffect(crop, CropEffect::increase);
            break;
    }
    // Set after the switch, so the three kinds share one cool-down.
    crop.nextFertilizeTime = static_cast<std::int32_t>(now + FertilizeCoolSec);
}

int CountEffect(const CropParam& crop, CropEffect effect) {
    const std::string_view name = Engine::EnumName(effect);
    // Repeats count separately, so fertilizing twice for quality gives 2.
    return static_cast<int>(std::count(crop.cropEffectStrList.begin(), crop.cropEffectStrList.end(), name));
}

void AddCropEffect(CropParam& crop, CropEffect effect) {
    crop.cropEffectStrList.emplace_back(Engine::EnumName(effect));
}

int SeedCountBound(int increaseCount, Engine::Random& random) {
    // With 2 effects the draw is 2 to 4, so the harvest loop cannot stop before its second seed.
    // The outer min holds the bound at 5 when many effects have piled up.
    if (increaseCount >= 1) return std::min(MaxSeedCount, random.Range(increaseCount, MaxSeedCount));
    return random.Range(0, 3);
}

int SeedQuality(int qualityUpCount, int cropQuality, int drawn) {
    // Two quality effects, a crop of quality 60 and a draw of -3 give 40 + 30 - 3 + 50 = 117. The
    // halving is whole-number division and drops the fraction.
    return std::min(MaxSeedQuality, 20 * qualityUpCount + cropQuality / 2 + drawn + 50);
}

std::vector<int> HarvestSeedQualities(const CropParam& crop, Engine::Random& random) {
    const int increase = CountEffect(crop, CropEffect::increase);
    const int qualityUp = CountEffect(crop, CropEffect::quality_up);
    std::vector<int> qualities;
    // The bound is drawn afresh before every seed, so each further seed is less likely than the one before.
    for (;;) {
        const int bound = SeedCountBound(increase, random);
        // Without increase effects, bounds drawn as 2 and then 1 give one seed: 0 is below 2, then
        // 1 reaches 1. A first bound of 0 gives none.
        if (static_cast<int>(qualities.size()) >= bound) break;
        const int drawn = random.Range(-10, 10);
        qualities.push_back(SeedQuality(qualityUp, crop.quality, drawn));
    }
    return qualities;
}

std::optional<glm::vec3> MatureScale(CropType kind, Engine::Random& random) {
    // Returns before drawing, so other crops take nothing from the generator.
    if (kind != CropType::sun_flower) return std::nullopt;
    const float height = random.Range(1.3f, 3.0f);
    return glm::vec3(2.0f, height, 2.0f);
}

std::string DetailText(const CropParam& crop, std::int64_t now) {
    std::string text = Engine::FormatText("{0}  {1}", T("etc/quality"), crop.quality);
    text += "\n" + T("etc/crop_effect");
    // An effect applied twice is listed twice. The stored name is part of the translation key, as
    // in CropEffect/quality_up.
    for (const std::string& effect : crop.cropEffectStrList) text += "\n" + T("CropEffect/" + effect);
    text += "\n\n";
    const std::int64_t remain = RemainSec(crop, now);
    if (remain <= 0)
        text += T("Field/harvestable");
    else
        text += T("etc/remain") + " " + Utility::GenReadableSec(remain);
    return text;
}

std::string MenuTitle(const CropParam& crop, std::int64_t now) {
    const bool growing = now < crop.matureTime;
    return Utility::Translate("Item/" + crop.cropTypeStr) + " (" + T(growing ? "Field/growing" : "Field/harvestable") +
           ")";
}

std::string CheckText(const CropParam& crop, std::int64_t now, bool hasGlasses) {
    if (hasGlasses) return DetailText(crop, now);
    const std::int64_t remain = RemainSec(crop, now);
    if (remain <= 0) return T("Field/harvestable");
    return T("etc/remain") + " " + Utility::GenReadableSec(remain);
}

bool TooNearAMound(const glm::vec3& target, const std::vector<glm::vec3>& mounds) {
    // A mound at exactly the interval still counts as too near; with no mounds the answer is
    // false.
    return std::any_of(mounds.begin(), mounds.end(),
                       [&](const glm::vec3& m) { return glm::distance(m, target) <= MoundInterval; });
}

}  // namespace Quarn::Field::FarmRules
