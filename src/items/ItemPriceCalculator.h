#pragma once

#include <string_view>

#include "app/config/G.h"
#include "items/Item.h"
#include "platform/core/Enum.h"

// Buy and sell prices of the shops: the item's worth (its catalogue value, else computed from type, level, rarity
// and for crops quality) times the trade's factor and the shop's rate, at least 1.
class ItemPriceCalculator {
  public:
    ENGINE_NESTED_ENUM(TradeType, int, buy, sell)

    static constexpr float BaseBuyPriceBias = 1.5f;
    static constexpr float BaseSellPriceBias = 0.2f;

    static int CalcPrice(const Quarn::Item::ItemDict& itemData, TradeType tradeType, float priceRate);
    static int CalcPrice(const Quarn::Item::Item::ItemInfo& itemInfo, TradeType tradeType, float priceRate);

    // (0.1 level + 0.9) x (quality / 100 x the crop type's base value), single precision, truncated.
    static int GetCropValue(int level, float quality, std::string_view cropType);
    // The worth of an item without a catalogue value.
    static int CalcValue(G::ItemType itemType, int level, int rarity, const Quarn::Item::ItemDict* itemData);
    static int CalcWeaponValue(int level, int rarity);
};
