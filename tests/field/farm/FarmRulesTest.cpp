/*
 * Checks the farm's rules as plain functions of a crop record, a time and a random generator, with
 * no world or database. Time is passed in as an argument, so many cases test the last second
 * before a limit and the limit itself. Generators have fixed seeds, which makes the random cases
 * repeat exactly from run to run. The text tests at the end differ in that they load the game's
 * term files and depend on the current language, which is global state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/util/Utility.h"
#include "field/farm/FarmRules.h"
#include "platform/text/Localization.h"

namespace {

using namespace Quarn::Field;
using namespace Quarn::Field::FarmRules;
using Season = GameTime::Season;
using CropType = CropTable::CropType;

// Record times are 32-bit, with a maximum of 2147483647, so offsets of up to about 347 million
// seconds can be added before the cast in Growing would overflow.
constexpr std::int64_t kNow = 1'800'000'000;

// Zero or a negative offset gives a crop whose time has come but which is not marked matured:
// harvestable, not yet grown.
CropParam Growing(std::int64_t matureIn) {
    CropParam crop;
    crop.matureTime = static_cast<std::int32_t>(kNow + matureIn);
    crop.quality = 100;
    crop.cropTypeStr = "carrot";
    return crop;
}

TEST(FarmRules, TheSeasonAtPlantingStretchesTheGrowTime) {
    struct Case {
        CropType kind;
        Season season;
        float rate;
    };
    // The rate multiplies the grow time, so 0.75 speeds broccoli up in winter and 1 changes
    // nothing, which is also the answer for no crop or no season. The first entry names Case so
    // that the element type can be deduced for the other braced entries.
    for (auto [kind, season, rate] : {Case{CropType::carrot, Season::spring, 2.0f},
                                      {CropType::carrot, Season::fall, 1.0f},
                                      {CropType::water_melon, Season::winter, 5.0f},
                                      {CropType::broccoli, Season::winter, 0.75f},
                                      {CropType::broccoli, Season::summer, 2.0f},
                                      {CropType::corn, Season::fall, 2.0f},
                                      {CropType::sun_flower, Season::summer, 1.0f},
                                      {CropType::sun_flower, Season::spring, 4.0f},
                                      {CropType::pumpkin, Season::winter, 5.0f},
                                      {CropType::pumpkin, Season::none, 1.0f},
                                      {CropType::none, Season::winter, 1.0f}})
        EXPECT_EQ(SeasonMatureTimeRate(kind, season), rate)
            << Engine::EnumName(kind) << " in " << Engine::EnumName(season);
}

TEST(FarmRules, ACarrotOfSpringIsReadyAfterTwiceItsGrowTimeAndWateringBringsItForward) {
    CropParam crop;
    crop.matureTime = PlantedMatureTime(kNow, 18000, SeasonMatureTimeRate(CropType::carrot, Season::spring));
    EXPECT_EQ(crop.matureTime, kNow + 36000);
    EXPECT_EQ(StageAt(crop, kNow + 35999), GrowthStage::growing);
    // The mature time itself already counts as harvestable.
    EXPECT_EQ(StageAt(crop, kNow + 36000), GrowthStage::harvestable);

    ASSERT_TRUE(WaterTakes(crop, kNow));
    ApplyWater(crop, kNow);
    EXPECT_EQ(crop.matureTime, kNow + 36000 - 7200);
    // For a growing crop, wetness and the right to water change over in the same second: wet
    // through 1799 s, dry and waterable from 1800 s.
    EXPECT_TRUE(ShowsWet(crop, kNow + 1799));
    EXPECT_FALSE(WaterTakes(crop, kNow + 1799)) << "watering again waits half an hour";
    EXPECT_FALSE(CanWater(crop, kNow + 1799));
    EXPECT_FALSE(ShowsWet(crop, kNow + 1800)) << "the mound dries when watering is allowed again";
    EXPECT_TRUE(WaterTakes(crop, kNow + 1800));
    EXPECT_TRUE(CanWater(crop, kNow + 1800));

    // A fraction of a second is truncated, never rounded up.
    EXPECT_EQ(PlantedMatureTime(kNow, 36001, 0.75f), kNow + 27000);
}

TEST(FarmRules, AGrownCropTakesNeitherWaterNorFertilizer) {
    // Builds the record a ripe object carries: time 0 and isMatured set. A time of 0 lies far in
    // the past, so the stage has to come from the flag, or the crop would pass for merely
    // harvestable.
    CropParam grown = Growing(0);
    grown.matureTime = 0;
    grown.isMatured = true;
    EXPECT_EQ(StageAt(grown, kNow), GrowthStage::grown);
    EXPECT_FALSE(WaterTakes(grown, kNow));
    EXPECT_FALSE(CanWater(grown, kNow));
    EXPECT_FALSE(CanFertilize(grown, kNow));
    EXPECT_FALSE(ShowsWet(grown, kNow));
    // A growing crop whose time has come, before the check replaces it, takes no water either.
    EXPECT_FALSE(WaterTakes(Growing(0), kNow));
}

TEST(FarmRules, OnlyTheThreeFertilizersAreFertilizers) {
    // Names are matched exactly, including case. Another farm item or an empty name yields no
    // fertilizer, not a default one.
    for (auto [name, kind] :
         std::map<std::string, std::optional<Fertilizer>>{{"grow_fertilizer", Fertilizer::grow_fertilizer},
                                                          {"quality_fertilizer", Fertilizer::quality_fertilizer},
                                                          {"increase_fertilizer", Fertilizer::increase_fertilizer},
                                                          {"Grow_Fertilizer", std::nullopt},
                                                          {"crop_checker", std::nullopt},
                                                          {"", std::nullopt}})
        EXPECT_EQ(FertilizerByName(name), kind) << name;
}

TEST(FarmRules, FertilizerBringsHarvestForwardOrLeavesItsEffectAndCoolsDown) {
    // One second less than a dose takes off, so a single dose is enough.
    CropParam crop = Growing(14399);
    ASSERT_TRUE(CanFertilize(crop, kNow));
    ApplyFertilizer(crop, Fertilizer::grow_fertilizer, kNow);
    EXPECT_EQ(StageAt(crop, kNow), GrowthStage::harvestable) << "less than 14400 s left: ready at once";
    EXPECT_FALSE(CanFertilize(crop, kNow + 1799));
    ASSERT_TRUE(CanFertilize(crop, kNow + 1800));

    // These two kinds leave a named effect in the record for the harvest to read. Doses add up: a
    // repeated effect is listed again, in the order given.
    ApplyFertilizer(crop, Fertilizer::quality_fertilizer, kNow + 1800);
    ApplyFertilizer(crop, Fertilizer::quality_fertilizer, kNow + 3600);
    ApplyFertilizer(crop, Fertilizer::increase_fertilizer, kNow + 5400);
    EXPECT_EQ(crop.cropEffectStrList, (std::vector<std::string>{"quality_up", "quality_up", "increase"}));
    EXPECT_EQ(CountEffect(crop, CropEffect::quality_up), 2);
    // The waiting time counts from the latest dose and does not accumulate over the four.
    EXPECT_EQ(crop.nextFertilizeTime, kNow + 5400 + 1800);
}

TEST(FarmRules, SeedQualityCountsFertilizerHalfTheCropAndCapsAt200) {
    struct Case {
        int qualityUp, cropQuality, drawn, quality;
    };
    // The cases follow 50 + 20 per quality up + half the crop's quality + the drawn number, capped
    // at 200. For 2, 301, 0 that is 50 + 40 + 150 = 240, cut to 200. Halving drops the fraction
    // towards zero: 101 gives 50, and -7 gives -3, hence 47.
    for (auto [up, q, d, expected] : {Case{0, 100, -10, 90},
                                      {0, 100, 9, 109},
                                      {2, 100, 0, 140},
                                      {2, 301, 0, 200},
                                      {0, 101, 0, 100},
                                      {0, -7, 0, 47},
                                      {7, 0, 9, 199},
                                      {8, 0, -10, 200}})
        EXPECT_EQ(SeedQuality(up, q, d), expected) << up << " quality ups, crop " << q << ", drawn " << d;
}

// The number of seeds of many harvests of a crop with that many increase effects.
std::map<int, int> SeedCounts(int increase, int harvests) {
    CropParam crop = Growing(0);
    for (int i = 0; i < increase; ++i) AddCropEffect(crop, CropEffect::increase);
    // One generator serves all harvests of a call, so they differ from each other while the whole
    // series stays repeatable.
    Engine::Random random(11);
    std::map<int, int> counts;
    // A number of seeds that never came up has no entry, so the map's size and its first and last
    // keys tell which numbers occurred.
    for (int i = 0; i < harvests; ++i) ++counts[static_cast<int>(HarvestSeedQualities(crop, random).size())];
    return counts;
}

TEST(FarmRules, EachFurtherSeedOfAHarvestIsLessLikely) {
    // Without increase: 0, 1 or 2 seeds with 1/3, 4/9 and 2/9.
    const auto plain = SeedCounts(0, 9000);
    EXPECT_EQ(plain.size(), 3u);
    // The first seed has a chance of 2/3 and a second one after it 1/3: none is 1/3, exactly one
    // 2/3 * 2/3 = 4/9, two 2/3 * 1/3 = 2/9. Over 9000 harvests the standard deviation is below 48,
    // so a tolerance of 200 is wide.
    EXPECT_NEAR(plain.at(0), 3000, 200);
    EXPECT_NEAR(plain.at(1), 4000, 200);
    EXPECT_NEAR(plain.at(2), 2000, 200);
    // With n increases between n and 4; from five on, exactly five.
    const auto two = SeedCounts(2, 3000);
    // Each increase guarantees one seed, and the chance of further ones ends at four.
    EXPECT_EQ(two.begin()->first, 2);
    EXPECT_EQ(two.rbegin()->first, 4);
    EXPECT_EQ(SeedCounts(4, 100), (std::map<int, int>{{4, 100}}));
    EXPECT_EQ(SeedCounts(5, 100), (std::map<int, int>{{5, 100}}));
    EXPECT_EQ(SeedCounts(9, 100), (std::map<int, int>{{5, 100}}));
}

TEST(FarmRules, TwoQualityFertilizersRaiseEverySeedOfTheHarvestBy40) {
    CropParam crop = Growing(0);
    crop.quality = 120;
    // The increase guarantees at least one seed per harvest, so the inner loop below has something
    // to check.
    AddCropEffect(crop, CropEffect::increase);
    AddCropEffect(crop, CropEffect::quality_up);
    AddCropEffect(crop, CropEffect::quality_up);
    Engine::Random random(5);
    for (int i = 0; i < 50; ++i)
        for (int q : HarvestSeedQualities(crop, random)) {
            // The terms are 40 for two quality ups, half of 120, the base of 50 and a draw from
            // -10 to 9, giving 140 to 159.
            EXPECT_GE(q, 40 + 60 + 50 - 10);
            EXPECT_LE(q, 40 + 60 + 50 + 9);
        }
}

TEST(FarmRules, SeasonsCorrectQualityWithinTheirRanges) {
    struct Case {
        CropType kind;
        Season season;
        std::optional<IntRange> range;
    };
    // Both ends belong to the range. An empty optional means that the season makes no correction
    // at all.
    const IntRange a{-20, -1}, b{-2, 5}, c{-50, -1};
    for (auto [kind, season, range] : {Case{CropType::carrot, Season::spring, a},
                                       {CropType::carrot, Season::winter, b},
                                       {CropType::water_melon, Season::winter, c},
                                       {CropType::broccoli, Season::spring, std::nullopt},
                                       {CropType::broccoli, Season::summer, a},
                                       {CropType::corn, Season::summer, b},
                                       {CropType::sun_flower, Season::fall, std::nullopt},
                                       {CropType::pumpkin, Season::spring, a},
                                       {CropType::pumpkin, Season::winter, c},
                                       {CropType::none, Season::spring, std::nullopt}}) {
        EXPECT_EQ(SeasonQualityRange(kind, season), range) << Engine::EnumName(kind) << Engine::EnumName(season);
    }
    // Both ends of a range come up; a season without a correction leaves the generator alone.
    Engine::Random random(3);
    std::map<int, int> seen;
    // Corn in spring has the range -2 to 5, eight values, so 2000 draws are ample for both ends to
    // appear.
    for (int i = 0; i < 2000; ++i) ++seen[SeasonQualityCorrection(CropType::corn, Season::spring, random)];
    EXPECT_EQ(seen.begin()->first, -2);
    EXPECT_EQ(seen.rbegin()->first, 5);
    const Engine::Random::State before = random.GetState();
    EXPECT_EQ(SeasonQualityCorrection(CropType::sun_flower, Season::winter, random), 0);
    // An unchanged state proves that nothing was drawn, so a season without a correction does not
    // shift the random numbers that follow.
    EXPECT_EQ(random.GetState(), before);
}

TEST(FarmRules, OnlyASunflowerGrowsToAScaleOfItsOwn) {
    Engine::Random random(8);
    // Width and depth stay fixed at 2; the height alone is drawn, between 1.3 and 3.
    for (int i = 0; i < 200; ++i) {
        auto scale = MatureScale(CropType::sun_flower, random);
        ASSERT_TRUE(scale);
        EXPECT_EQ(scale->x, 2.0f);
        EXPECT_EQ(scale->z, 2.0f);
        EXPECT_GE(scale->y, 1.3f);
        EXPECT_LE(scale->y, 3.0f);
    }
    // For a pumpkin the result is empty, which is different from a scale of 1.
    EXPECT_FALSE(MatureScale(CropType::pumpkin, random));
}

TEST(FarmRules, AMoundRightAboveAnotherIsTooNear) {
    // Mounds sit 0.3 below the ground they are tilled in, and that counts.
    const std::vector<glm::vec3> mounds{{0.0f, -0.3f, 0.0f}};
    EXPECT_TRUE(TooNearAMound({0.0f, 0.0f, 0.0f}, mounds));
    // sqrt(1.2^2 + 0.3^2) = 1.237 is within 1.25. Without the height difference, the 1.22 m of the
    // next case would be too near as well.
    EXPECT_TRUE(TooNearAMound({1.2f, 0.0f, 0.0f}, mounds));
    EXPECT_FALSE(TooNearAMound({1.22f, 0.0f, 0.0f}, mounds)) << "sqrt(1.22^2 + 0.3^2) is above 1.25";
    EXPECT_FALSE(TooNearAMound({0.0f, 0.0f, 0.0f}, {}));
}

TEST(FarmRules, ARecordKeepsItsKeyOrderAndReadsAnEffectListThatIsMissing) {
    CropParam crop = Growing(600);
    crop.parentDirtMoundID = 12;
    AddCropEffect(crop, CropEffect::increase);
    // The comparison is on the text itself, so a change in key order, spacing or number format
    // fails here even if the record would still read back equal.
    EXPECT_EQ(crop.ToJson(),
              R"({"parentDirtMoundID":12,"matureTime":1800000600,"nextWaterTime":0,"nextFertilizeTime":0,)"
              R"("isMatured":false,"level":0,"quality":100,"rarity":0,"cropTypeStr":"carrot",)"
              R"("cropEffectStrList":["increase"]})");
    EXPECT_EQ(CropParam::FromJson(crop.ToJson()), crop);
    // A null effect list is accepted and read as empty.
    const CropParam bare = CropParam::FromJson(
        R"({"parentDirtMoundID":-1,"matureTime":0,"nextWaterTime":0,"nextFertilizeTime":0,"isMatured":true,)"
        R"("level":3,"quality":9,"rarity":2,"cropTypeStr":"corn","cropEffectStrList":null})");
    EXPECT_TRUE(bare.cropEffectStrList.empty());
    // That leniency does not extend to the other fields: a record with just its mature time is
    // rejected.
    EXPECT_THROW(CropParam::FromJson(R"({"matureTime":0})"), std::exception);
}

class FarmTextsTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
    }
    // The language outlives the test, and a test here switches to Japanese. Resetting it in
    // TearDown also works when an assertion ends the test early.
    void TearDown() override { Engine::Localization::SetCurrent(Engine::Language::English); }
};

TEST_F(FarmTextsTest, TheCheckerListsQualityEffectsAndTimeLeft) {
    CropParam crop = Growing(125);
    AddCropEffect(crop, CropEffect::quality_up);
    AddCropEffect(crop, CropEffect::quality_up);
    // Every dose gets its own line, so equal effects are not merged. The 125 s left are shown as 2
    // min, with the odd seconds dropped.
    EXPECT_EQ(DetailText(crop, kNow),
              "Quality  100\nFertilizer effects:\n・Better quality\n・Better quality\n\nLeft: 2 min");
    // Without effects the heading stays and its list is empty.
    EXPECT_EQ(DetailText(Growing(0), kNow), "Quality  100\nFertilizer effects:\n\nReady to harvest");
    EXPECT_EQ(CheckText(crop, kNow, false), "Left: " + Utility::GenReadableSec(std::int64_t{125}));
    // A time already past reads as ready, not as a negative time left.
    EXPECT_EQ(CheckText(Growing(-5), kNow, false), "Ready to harvest");
    EXPECT_EQ(CheckText(crop, kNow, true), DetailText(crop, kNow));

    EXPECT_EQ(MenuTitle(crop, kNow), "Carrot (Growing)");
    // The record is unchanged; the title's stage follows from the time passed in, here exactly the
    // mature time.
    EXPECT_EQ(MenuTitle(crop, kNow + 125), "Carrot (Ready to harvest)");
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    EXPECT_EQ(MenuTitle(crop, kNow), "ニンジン (成長中)");
}

}  // namespace
