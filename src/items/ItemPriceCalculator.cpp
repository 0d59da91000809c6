/*
 * Turns an item, given as a dictionary or as an ItemInfo, into a shop price in two stages: first
 * its worth, then the trade factor and the shop's rate. A stored value other than 0 is the worth;
 * with 0, CalcValue works it out from type, level and rarity, and for crops from quality and crop
 * type. Fractions are cut after each stage, so small worths lose noticeably. Nothing is kept
 * between calls; the one outside state read is the player's crop price effects.
 */
#include "items/ItemPriceCalculator.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "items/ItemText.h"
#include "items/crops/CropTable.h"
#include "platform/core/Log.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/timed/EventEffects.h"

using Quarn::Item::Item;
using Quarn::Item::ItemDict;
namespace Text = Quarn::Item::Text;

namespace {

// Truncated toward zero; beyond 32 bits it stops at the ends.
int Truncate(float value) {
    // The limits are tested before the cast, because converting a float outside the range of int
    // is undefined. INT_MAX has no exact float, so the bound is 2147483648.
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

G::ItemType ParseType(std::string_view text) {
    if (auto type = Engine::ParseEnum<G::ItemType>(text, true)) return *type;
    throw std::invalid_argument("'" + std::string(text) + "' is no item type");
}

// A null dictionary counts as one without the key, so callers can pass their pointer on unchecked.
std::string Required(const ItemDict* dict, std::string_view key) {
    std::optional<std::string> value = dict ? Item::TextOf(*dict, key) : std::nullopt;
    if (!value) throw std::invalid_argument("the item has no \"" + std::string(key) + "\"");
    return *value;
}

int Price(int value, ItemPriceCalculator::TradeType tradeType, float priceRate) {
    float bias = 0;
    switch (tradeType) {
        case ItemPriceCalculator::TradeType::buy:
            bias = ItemPriceCalculator::BaseBuyPriceBias;
            break;
        case ItemPriceCalculator::TradeType::sell:
            bias = ItemPriceCalculator::BaseSellPriceBias;
            break;
        default:
            throw std::invalid_argument("想定しないtrade typeです");
    }
    float price = bias * static_cast<float>(value);
    price = price * priceRate;
    // At rate 1 a worth of 100 is 150 to buy and 20 to sell. A worth of 3 would sell at 0.6, which
    // truncates to 0 and is raised to 1.
    return std::max(1, Truncate(price));
}

}  // namespace

int ItemPriceCalculator::CalcPrice(const ItemDict& itemData, TradeType tradeType, float priceRate) {
    const G::ItemType itemType = ParseType(Required(&itemData, "type"));
    const int rarity = Text::ParseInt(Required(&itemData, "rarity"), "rarity");
    int level = 1;
    int value = 0;
    // A negative value is raised to 0 and so, like a missing one, leads to the computed worth.
    if (auto v = Item::TextOf(itemData, "value")) value = std::max(0, Text::ParseInt(*v, "value"));
    if (auto l = Item::TextOf(itemData, "level")) level = Text::ParseInt(*l, "level");
    if (value == 0) value = CalcValue(itemType, level, rarity, &itemData);
    return Price(value, tradeType, priceRate);
}

int ItemPriceCalculator::CalcPrice(const Item::ItemInfo& itemInfo, TradeType tradeType, float priceRate) {
    std::optional<ItemDict> itemData;
    if (!itemInfo.json.empty()) {
        // Parsed without exceptions: broken text gives a value that is no object, and the item is
        // priced as if it had no JSON. Its level is then 1, and a crop with value 0 throws because
        // its name and quality are missing.
        ItemDict parsed = ItemDict::parse(itemInfo.json, nullptr, false);
        if (parsed.is_object()) itemData = std::move(parsed);
    }
    int level = 1;
    int value = itemInfo.value;
    const G::ItemType itemType = ParseType(itemInfo.type);
    if (itemData)
        if (auto l = Item::TextOf(*itemData, "level")) level = Text::ParseInt(*l, "level");
    if (value == 0) value = CalcValue(itemType, level, itemInfo.rarity, itemData ? &*itemData : nullptr);
    return Price(value, tradeType, priceRate);
}

int ItemPriceCalculator::GetCropValue(int level, float quality, std::string_view cropType) {
    const auto type = Quarn::Field::CropTable::GetCropTypeByStr(cropType);
    // Level 1 gives a growth of 1 and level 11 gives 2, so a crop type with base value 200 is
    // worth 200 at level 11 and quality 50.
    const float growth = 0.1f * static_cast<float>(level) + 0.9f;
    float worth = quality / 100.0f;
    worth = worth * static_cast<float>(Quarn::Field::CropTable::CropTypeValue(type));
    return Truncate(growth * worth);
}

int ItemPriceCalculator::CalcWeaponValue(int level, int rarity) {
    // The base is 100 at level 1 and rises by 10 a level: level 10 at rarity 4 gives 190 x 1.5 =
    // 285. The sum is made in 64 bits so that a huge level cannot overflow it.
    const float base = static_cast<float>(std::int64_t{10} * level + 90);
    float factor = 0;
    switch (rarity) {
        case 1:
            factor = 0.75f;
            break;
        case 2:
            factor = 0.85f;
            break;
        case 3:
            factor = 1.0f;
            break;
        case 4:
            factor = 1.5f;
            break;
        case 5:
            factor = 3.0f;
            break;
        default:
            // Rarity 100, which weapons can also have, ends up here too.
            Engine::Log::Warning("想定しないレアリティへの分岐です。とりあえず高くしておきます");
            factor = 100.0f;
    }
    return Truncate(base * factor);
}

int ItemPriceCalculator::CalcValue(G::ItemType itemType, int level, int rarity, const ItemDict* itemData) {
    switch (itemType) {
        case G::ItemType::weapon:
            return CalcWeaponValue(level, rarity);
        case G::ItemType::ring:
            return Truncate(5.0f * static_cast<float>(CalcWeaponValue(level, rarity)));
        case G::ItemType::seed: {
            std::optional<std::string> seedType = itemData ? Item::TextOf(*itemData, "seed-type") : std::nullopt;
            std::optional<G::SeedType> type =
                seedType ? Engine::ParseEnum<G::SeedType>(*seedType, true) : std::optional<G::SeedType>();
            if (seedType && !type) throw std::invalid_argument("'" + *seedType + "' is no seed type");
            if (type == G::SeedType::crop) {
                const float quality = Text::ParseFloat(Required(itemData, "quality"), "quality");
                // A crop seed is worth a tenth of a crop of its own level and quality: 20 for a
                // crop of 200.
                const int crop = GetCropValue(level, quality, Required(itemData, "crop-type"));
                return Truncate(0.1f * static_cast<float>(crop));
            }
            if (type == G::SeedType::chest) {
                // Chest seeds grow more slowly with level than the others: level 11 at rarity 3
                // gives 2 x 3 x 100 = 600, where the line for the remaining seeds, those without a
                // seed type included, gives 3300.
                float worth = 0.1f * static_cast<float>(level) + 0.9f;
                worth = worth * static_cast<float>(rarity);
                return Truncate(worth * 100.0f);
            }
            return Truncate(static_cast<float>(std::int64_t{level} * rarity * 100));
        }
        case G::ItemType::crop: {
            std::optional<std::string> cropType = itemData ? Item::TextOf(*itemData, "crop-type") : std::nullopt;
            // A crop without the crop-type key is identified by its own name.
            if (!cropType) cropType = Required(itemData, "name");
            const float quality = Text::ParseFloat(Required(itemData, "quality"), "quality");
            const int worth = GetCropValue(level, quality, *cropType);
            if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook()) {
                // The first effect for this crop that is not being removed decides, and further
                // ones do not add up. Crop seeds call GetCropValue directly, so the effect leaves
                // them alone.
                for (CropPriceRise* rise : hook->MySceneObject().GetComponents<CropPriceRise>())
                    if (!rise->IsRemoving() && Engine::EnumName(rise->Crop()) == *cropType)
                        return static_cast<int>(static_cast<float>(worth) * rise->Rate());
            }
            return worth;
        }
        default:
            Engine::Log::Warning("このアイテムは価格が設定されておらず、価値判定アルゴリズムもないので1Gになります");
            return 1;
    }
}
