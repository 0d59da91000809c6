/*
 * Checks rings from generation to use: the total value, its split over attributes, the sockets,
 * the name, and reading a ring back from storage to find the effects of those being worn.
 * Generation tests seed the global generator and set the weekday, because the day's element can
 * raise a value. The storage tests create the inventory and flag tables first, add rings as JSON
 * text and then ask RingUtility about them by id or by slot.
 */
#include <nlohmann/json.hpp>

#include "app/flags/Flag.h"
#include "items/Storage.h"
#include "items/generation/EquipmentElementChooser.h"
#include "items/generation/GenerationTest.h"

namespace {

using Json = nlohmann::ordered_json;
using Week = GameTime::Week;

class RingUtilityTest : public GenerationTest {};

// For level 10 and rarity 0 the steps are 10 x 2.5 = 25, then 25 x 1.35 = 33.75, cut to 33. An
// unknown rarity is therefore no error here, although GenWeapon throws for one.
TEST_F(RingUtilityTest, TotalValueByLevelAndRarity) {
    struct Case {
        int level;
        int rarity;
        int total;
    };
    // (level x 2.5) x the factor, truncated; a rarity without a factor takes rarity 5's 1.35.
    for (const auto& c : {Case{4, 3, 10}, Case{24, 100, 84}, Case{1, 1, 1}, Case{10, 0, 33}, Case{10, 6, 33},
                          Case{30, 4, 86}, Case{0, 5, 0}})
        EXPECT_EQ(RingUtility::ChooseTotalElementCoeff(c.rarity, c.level), c.total) << c.level << " " << c.rarity;
}

// Worked out with a separate implementation of the ring's steps: attribute count, candidates, prime attributes,
// ten units, the rest to the first hit, the day's boost, sockets, name, model.
TEST_F(RingUtilityTest, SeededRingsComeOutAsWorkedOut) {
    struct Case {
        std::int32_t seed;
        int level;
        int rarity;
        Week day;
        const char* json;
    };
    // At level 20 and rarity 5 the total is 67, so ten units of 6 leave 7. Water is hit first and
    // gets three units and the rest, 18 + 7 = 25; thrust gets six units and slash one. The boost
    // comes after the split, so on the water day the values add up to 70, more than the total. In
    // the last row 1 x 1.15 is cut back to 1, and the fire day changes nothing.
    const Case cases[] = {
        // A total of 10 or less goes whole to one attribute.
        {1, 4, 3, Week::light_day,
         R"({"slash":"10","socket0":"full_stomach","attribute_list":["slash"],"level":"4","rarity":"3",
             "name":"Honest Slicing Clasp","type":"ring","model":"ItemModels/ring/ring5","icon":"Icons/Accessory_08",
             "description":""})"},
        // 84 in units of 8: 28 + 24 + 32, the first attribute hit taking the 4 left over.
        {2, 24, 100, Week::light_day,
         R"({"water":"28","thrust":"24","ground":"32","socket0":"snowmountain_protection",
             "attribute_list":["water","thrust","ground"],"level":"24","rarity":"100",
             "name":"Lost Earthen Crest Ring\n<Oath Aurora>","type":"ring","model":"ItemModels/ring/ring1",
             "icon":"Icons/Accessory_08","description":""})"},
        {1, 20, 5, Week::light_day,
         R"({"water":"25","thrust":"36","slash":"6","socket0":"silent_move","attribute_list":["water","thrust","slash"],
             "level":"20","rarity":"5","name":"Titanic Fencer's Keepsake\n<Silent Valour>","type":"ring",
             "model":"ItemModels/ring/ring5","icon":"Icons/Accessory_08","description":""})"},
        // The same ring on a water day: 25 x 1.15, truncated.
        {1, 20, 5, Week::water_day,
         R"({"water":"28","thrust":"36","slash":"6","socket0":"silent_move","attribute_list":["water","thrust","slash"],
             "level":"20","rarity":"5","name":"Titanic Fencer's Keepsake\n<Silent Valour>","type":"ring",
             "model":"ItemModels/ring/ring5","icon":"Icons/Accessory_08","description":""})"},
        {4, 1, 1, Week::fire_day,
         R"({"fire":"1","attribute_list":["fire"],"level":"1","rarity":"1","name":"Flimsy Volcanic Seal",
             "type":"ring","model":"ItemModels/ring/ring5","icon":"Icons/Accessory_08","description":""})"},
    };
    for (const auto& c : cases) {
        ForgetWordSets();
        // The day has to be set before the ring is made, since the boost is already part of the
        // stored value.
        SetWeekday(c.day);
        Engine::Random::Global().InitState(c.seed);
        EXPECT_EQ(RingUtility::GenRing(c.level, c.rarity), Json::parse(c.json)) << "seed " << c.seed;
    }
}

TEST_F(RingUtilityTest, ValuesSumToTheTotalAndSocketsFollowTheRarity) {
    SetWeekday(Week::wind_day);  // no ring carries wind, so nothing is boosted
    for (std::int32_t seed = 0; seed < 1000; ++seed) {
        for (int rarity : {1, 5}) {
            Engine::Random::Global().InitState(seed);
            Json ring = RingUtility::GenRing(17, rarity);
            int sum = 0;
            for (const auto& name : ring["attribute_list"])
                sum += std::stoi(ring[name.get<std::string>()].get<std::string>());
            // At level 17 and rarity 5 the total is 42.5 x 1.35, cut to 57. Ten units of 5 leave
            // 7, and if that rest were lost the sum would be 50.
            EXPECT_EQ(sum, RingUtility::ChooseTotalElementCoeff(rarity, 17)) << "seed " << seed;
            EXPECT_EQ(ring.contains("socket0"), rarity == 5) << "seed " << seed;
            // Weapons may carry the word "empty" in a socket; a ring leaves the key out when it
            // has no effect.
            EXPECT_FALSE(ring.contains("socket0") && ring["socket0"] == "empty") << "ring sockets are never empty";
        }
    }
}

TEST_F(RingUtilityTest, MainAttributeAndListText) {
    // A new chooser on which nothing else has been called has no leading attribute and answers
    // normal.
    EXPECT_EQ(Quarn::Item::EquipmentElementChooser(0, 1).GetMaxAttributeType(), G::AttributeType::normal);
    // The gap at socket1 is deliberate. Reading starts at socket0 and ends at the first missing
    // key, so anti_faint in socket2 is not reported.
    Json ring = Json::parse(R"({"fire":"12","slash":"30","attribute_list":["fire","slash"],"level":"7",
        "rarity":"2","name":"Band","socket0":"scouter","socket2":"anti_faint"})");
    RingUtility::RingInfo info = RingUtility::GetRingInfo(ring, 2);
    EXPECT_EQ(info.level, 7);
    // The pairs follow attribute_list and are not sorted by value: fire with 12 stays ahead of
    // slash with 30.
    EXPECT_EQ(info.attribute, (std::vector<std::pair<G::AttributeType, int>>{{G::AttributeType::fire, 12},
                                                                             {G::AttributeType::slash, 30}}));
    EXPECT_EQ(RingUtility::GenRingAdditionalInfo4ItemNode(info),
              "<color=white> <sprite name=fire>     12<sprite name=slash>     30");
    EXPECT_EQ(RingUtility::GetEffectTypes(ring), std::vector{RingUtility::EffectType::scouter})
        << "the sockets stop at the first one missing";
    // The step from one ring to two lies exactly between 9 and 10.
    EXPECT_EQ(RingUtility::GetEquipableNum(9), 1);
    EXPECT_EQ(RingUtility::GetEquipableNum(10), 2);
}

TEST_F(RingUtilityTest, StoredRingsReadBackAndTellTheirGems) {
    Storage::CreateStorageTable();
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    // Seed 2 at level 24 and rarity 100 on a light day is the three-attribute ring of the table
    // above, so the 28, 24, 32 and the socket below can be checked against that row.
    Engine::Random::Global().InitState(2);
    Json ring = RingUtility::GenRing(24, 100);
    const auto id = static_cast<int>(Storage::AddItem2Inventory(ring["name"].get<std::string>(), ring.dump()));
    auto info = Quarn::Item::Item::GetOwnItemInfoByID(id);
    RingUtility::RingInfo read = RingUtility::GetRingInfo(info);
    EXPECT_EQ(read.rarity, 100);
    EXPECT_EQ(read.level, 24);
    EXPECT_EQ(RingUtility::GenRingAdditionalInfo4ItemNode(info),
              "<color=white> <sprite name=water>     28<sprite name=thrust>     24<sprite name=ground>     32");
    EXPECT_EQ(RingUtility::GetEffectTypes(id), std::vector{RingUtility::EffectType::snowmountain_protection});

    // Owning the ring is not enough. This check has to stand before EquipRing, as it shows that
    // the effect counts from the moment the ring is worn.
    EXPECT_FALSE(RingUtility::IsEquipedSpecificEffectRing(RingUtility::EffectType::snowmountain_protection));
    Storage::EquipRing(id);
    EXPECT_TRUE(RingUtility::IsEquipedSpecificEffectRing(RingUtility::EffectType::snowmountain_protection));
    // A different effect stays false, so the answer depends on the socket and not merely on some
    // ring being worn.
    EXPECT_FALSE(RingUtility::IsEquipedSpecificEffectRing(RingUtility::EffectType::scouter));
}

// A slot that names a ring which is gone, or whose JSON is damaged, is passed over; the other ring still counts.
TEST_F(RingUtilityTest, AnUnreadableRingInASlotIsPassedOver) {
    Storage::CreateStorageTable();
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    // The closing brace is missing, so parsing this text fails.
    const auto damaged = static_cast<int>(Storage::AddItem2Inventory("Bent Band", "{\"socket0\": 5"));
    Json ring = Json::parse(R"({"fire":"3","attribute_list":["fire"],"level":"1","rarity":"5","name":"Band",
        "type":"ring","socket0":"scouter"})");
    const auto good = static_cast<int>(Storage::AddItem2Inventory("Band", ring.dump()));
    // The slots are written directly as flags, which puts the damaged ring ahead of the good one.
    // A search that gave up at the first unreadable slot would never reach ring2.
    Flag::UpdateOrInsertValue("ring1", damaged);
    Flag::UpdateOrInsertValue("ring2", good);
    // Level 12 is past the step at 10 where a second ring is allowed, and the good ring sits in
    // the second slot.
    PlayerAtLevel(12);
    EXPECT_TRUE(RingUtility::IsEquipedSpecificEffectRing(RingUtility::EffectType::scouter));
    // Two rings were added to a new table, so no row has the id 999.
    Flag::UpdateOrInsertValue("ring1", 999);
    EXPECT_TRUE(RingUtility::IsEquipedSpecificEffectRing(RingUtility::EffectType::scouter));
    // The lookups above must not repair, rewrite or delete the row they could not read.
    EXPECT_EQ(Storage::GetSQLDataByID(damaged)->Json, "{\"socket0\": 5") << "left as it is";
}

}  // namespace
