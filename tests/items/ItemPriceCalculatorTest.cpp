/*
 * Pins the price formula with numbers. An item's worth comes from its stated value or else from
 * its type, level, rarity and quality; buying takes 1.5 times the worth and selling a fifth, then
 * the shop's rate applies, fractions are cut and the result is held between 1 and INT_MAX. The
 * tests go through dictionaries, items read back from storage, faulty data, crop values on their
 * own and the effect that raises the price of one crop.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "items/ItemFixture.h"
#include "items/ItemPriceCalculator.h"
#include "platform/core/Object.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/timed/EventEffects.h"

using Quarn::Item::Item;
using Quarn::Item::ItemDict;
using Trade = ItemPriceCalculator::TradeType;

namespace {

class ItemPriceCalculatorTest : public ItemFixture {};

TEST_F(ItemPriceCalculatorTest, PricesOfDictionaries) {
    struct Case {
        const char* json;
        int buy, sell;
    };
    // The weapon factors for rarity 1 to 5 are 0.75, 0.85, 1, 1.5 and 3: level 10 at rarity 5 is
    // worth 190 x 3 = 570, bought for 855 and sold for 114. The worth is cut to a whole number
    // before the trade factor: the melon's 1.2 x 0.85 x 625 = 637.5 becomes 637, and 637 x 1.5 =
    // 955.5 gives 955, where the uncut worth would give 956.
    for (
        const Case& c : {
            // catalogue values
            Case{R"({"name":"hp_potion","type":"hp_potion","rarity":"1","value":"100"})", 150, 20},
            {R"({"name":"stone","type":"material","rarity":"1","value":"2"})", 3, 1},
            // weapons: (10 level + 90) x the rarity's factor
            {R"({"name":"w","type":"weapon","rarity":"5","level":"10"})", 855, 114},
            {R"({"name":"w","type":"weapon","rarity":"1","level":"1"})", 112, 15},
            {R"({"name":"w","type":"weapon","rarity":"2","level":"3"})", 153, 20},
            {R"({"name":"w","type":"weapon","rarity":"4","level":"7"})", 360, 48},
            // a value of 0 or less is computed instead
            {R"({"name":"w","type":"weapon","rarity":"3","level":"2","value":"-5"})", 165, 22},
            // rings: five times the weapon
            {R"({"name":"r","type":"ring","rarity":"1","level":"1"})", 562, 75},
            // seeds
            {R"({"name":"s","type":"seed","rarity":"3","level":"2","seed-type":"house"})", 900, 120},
            {R"({"name":"s","type":"seed","rarity":"3","level":"2"})", 900, 120},
            {R"({"name":"s","type":"seed","rarity":"2","level":"6","seed-type":"Chest"})", 450, 60},
            {R"({"name":"s","type":"seed","rarity":"1","level":"1","seed-type":"crop","quality":"100","crop-type":"corn"})",
             93, 12},
            // crops: (0.1 level + 0.9) x quality / 100 x the kind's base value
            {R"({"name":"carrot","type":"crop","rarity":"1","level":"1","quality":"100"})", 375, 50},
            {R"({"name":"c","type":"crop","rarity":"1","level":"3","quality":"85","crop-type":"water_melon"})", 955,
             127},
            // nothing to go by
            {R"({"name":"p","type":"potion","rarity":"2"})", 1, 1},
        }) {
        const ItemDict dict = ItemDict::parse(c.json);
        EXPECT_EQ(ItemPriceCalculator::CalcPrice(dict, Trade::buy, 1.0f), c.buy) << c.json;
        EXPECT_EQ(ItemPriceCalculator::CalcPrice(dict, Trade::sell, 1.0f), c.sell) << c.json;
    }
    // Matches a fixed piece of the logged text, so rewording that message in the calculator breaks
    // this check.
    EXPECT_TRUE(Logged(warnings_, "1Gになります"));
}

TEST_F(ItemPriceCalculatorTest, TheShopRateMultipliesAndThePriceIsAtLeastOne) {
    const ItemDict potion = ItemDict::parse(R"({"name":"hp_potion","type":"hp_potion","rarity":"1","value":"100"})");
    // 100 x 1.5 x 0.7 = 105. With the rate of 0.001 the result is 0.15, which would be cut to 0
    // and is lifted to 1.
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(potion, Trade::buy, 0.7f), 105);
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(potion, Trade::buy, 0.001f), 1);
    // The price far exceeds an int. Converting such a float is undefined in C++, so the cap has to
    // apply before the conversion.
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(potion, Trade::buy, 1e30f), INT_MAX);
    // Rarity 7 lies outside the five known ones, yet it warns and does not throw. The sale at 2000
    // means a worth of 10000, a factor of 100 on the level's 100.
    const ItemDict rare = ItemDict::parse(R"({"name":"w","type":"weapon","rarity":"7","level":"1"})");
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(rare, Trade::sell, 1.0f), 2000);
    EXPECT_TRUE(Logged(warnings_, "想定しないレアリティへの分岐です"));
}

TEST_F(ItemPriceCalculatorTest, StoredItemsArePricedFromTheirInfo) {
    // Three potions are stored, but the price is for one piece: a fifth of 100 is 20.
    const auto potion = Item::GetOwnItemInfoByID(Storage::AddItem2Inventory("hp_potion", "", 3));
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(potion, Trade::sell, 1.0f), 20);
    // The catalogue has no such sword, so level and rarity come from the JSON stored with it: (40
    // + 90) x 3 = 390, and 390 x 1.5 = 585.
    const auto sword = Item::GetOwnItemInfoByID(Storage::AddItem2Inventory("Wind Cutter", WeaponJson("W", 5), 1));
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(sword, Trade::buy, 1.0f), 585) << "level 4 from the stored JSON";
    Item::ItemInfo bare;
    // The capital letter is deliberate: types are matched whatever their case, as are the "Chest"
    // seed and the "Pumpkin" crop in other tests. Level 1 at rarity 3 is worth 100 x 1.
    bare.type = "Weapon";
    bare.rarity = 3;
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(bare, Trade::buy, 1.0f), 150) << "no JSON: level 1";
}

TEST_F(ItemPriceCalculatorTest, BadItemsFailLoudly) {
    // In turn: no type, an unknown type, a weapon without rarity, a crop without quality and an
    // unknown crop. Any exception passes, so callers should not rely on a certain kind.
    for (const char* json : {R"({"name":"x","rarity":"1"})", R"({"name":"x","type":"gizmo","rarity":"1"})",
                             R"({"name":"x","type":"weapon"})", R"({"name":"carrot","type":"crop","rarity":"1"})",
                             R"({"name":"x","type":"crop","rarity":"1","quality":"90","crop-type":"turnip"})"})
        EXPECT_ANY_THROW(ItemPriceCalculator::CalcPrice(ItemDict::parse(json), Trade::buy, 1.0f)) << json;
    // The cast makes a trade that is neither buying nor selling. Here the kind of exception is
    // part of the contract.
    EXPECT_THROW(ItemPriceCalculator::CalcPrice(ItemDict::parse(R"({"name":"x","type":"food","rarity":"1"})"),
                                                static_cast<Trade>(2), 1.0f),
                 std::invalid_argument);
}

TEST_F(ItemPriceCalculatorTest, CropValuesInSinglePrecision) {
    // Worked for broccoli: (0.5 + 0.9) x 1.25 x 475 = 831.25, cut to 831. The sunflower gives 1.1
    // x 0.85 x 250 = 233.75, cut to 233 and not rounded up. The crop "none" is worth 1, whereas an
    // unknown name in a dictionary throws.
    for (auto [level, quality, crop, worth] : {std::tuple{1, 100.0f, "carrot", 250},
                                               {1, 100.0f, "Pumpkin", 475},
                                               {5, 125.0f, "broccoli", 831},
                                               {2, 85.0f, "sun_flower", 233},
                                               {1, 100.0f, "none", 1}})
        EXPECT_EQ(ItemPriceCalculator::GetCropValue(level, quality, crop), worth) << crop;
}

TEST_F(ItemPriceCalculatorTest, ACropPriceRiseRaisesOnlyItsCrop) {
    auto& holder = Engine::Object::Create("PlayerEffectHook");
    holder.AddComponent<PlayerEffectHook>();
    // The rise acts on the worth, ahead of the trade factor, and both happen to be 1.5: the carrot
    // goes from 250 to 375 and then to 562.5, cut to 562.
    holder.AddComponent<CropPriceRise>().Init(CropPriceRise::CropType::carrot, 600);
    const ItemDict carrot =
        ItemDict::parse(R"({"name":"carrot","type":"crop","rarity":"1","level":"1","quality":"100"})");
    const ItemDict corn =
        ItemDict::parse(R"({"name":"c","type":"crop","rarity":"1","level":"1","quality":"100","crop-type":"corn"})");
    // This seed names the same crop as the effect, so it shows that the item's type decides. Its
    // price is 25 x 1.5 = 37.5, cut to 37; with the rise it would be above 50.
    const ItemDict seed = ItemDict::parse(
        R"({"name":"s","type":"seed","rarity":"1","level":"1","seed-type":"crop","quality":"100","crop-type":"carrot"})");
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(carrot, Trade::buy, 1.0f), 562) << "worth 250 x 1.5 = 375";
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(corn, Trade::buy, 1.0f), 937) << "worth 625 stays";
    EXPECT_EQ(ItemPriceCalculator::CalcPrice(seed, Trade::buy, 1.0f), 37) << "seeds are not crops: worth 25";
}

}  // namespace
