#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "items/Item.h"
#include "platform/dialogue/Flowchart.h"

namespace Engine::Dialogue {
class CommandFields;
}

class ShopUI;

// Dialogue commands of merchants in fields. A shop command opens the shop window and lets the dialogue go on at once;
// when the window closes, the chart's block "EndShop" starts (a chart without one simply goes on). A command that
// cannot open the shop (outside a field, no one to trade with, a stock that cannot be made) logs why and goes on
// without showing the window.
//
//     - BuyItems: {uniqueNPC4fixedItem: dungeon_merchant}
//     - BuyItems: {itemTypeList: [seed, manastone], rate: 1.5, itemDictKey: attribute, itemDictValue: fire}
//     - SellItems: {itemTypeList: [crop], rate: 2}
//     - DeleteShopLineUP: {}
class BuyItems : public Engine::Dialogue::Command {
  public:
    static constexpr const char* ShopCanvasResPath = "Prefabs/UI/ShopCanvas";
    static constexpr const char* kEndShopBlock = "EndShop";
    static constexpr int kMinStock = 3;
    static constexpr int kMaxStock = 8;
    static constexpr float kDungeonMerchantRate = 2.0f;
    // What the dungeon merchant always has, in this order.
    static inline const std::vector<std::string> DungeonMerchantGoods{"torch", "smoke_screen", "ration",
                                                                      "field_renamer", "conquest_flag"};

    std::vector<G::ItemType> itemTypeList;
    int itemNum = 1;
    float rate = 1.0f;
    G::UniqueNPC uniqueNPC4fixedItem = G::UniqueNPC::none;
    std::string itemDictKey;
    std::string itemDictValue;

    static std::unique_ptr<Engine::Dialogue::Command> Read(const Engine::Dialogue::CommandFields& fields);
    std::string_view Name() const override { return "BuyItems"; }
    void OnEnter() override;
    std::string Summary() const override { return "Show buying UI summary"; }
    glm::vec4 ButtonColor() const override;

    // A good passes when its JSON has the key and, when a value is asked for, holds that value (as text).
    static bool PassesKeyFilter(const Quarn::Item::Item::ItemInfo& info, const std::string& key,
                                const std::string& value);

  private:
    bool Open();
};

class SellItems : public Engine::Dialogue::Command {
  public:
    static constexpr const char* ShopCanvasResPath = "Prefabs/UI/ShopCanvas";

    // Empty, or holding none: every kind.
    std::vector<G::ItemType> itemTypeList;
    float rate = 1.0f;

    static std::unique_ptr<Engine::Dialogue::Command> Read(const Engine::Dialogue::CommandFields& fields);
    std::string_view Name() const override { return "SellItems"; }
    void OnEnter() override;
    std::string Summary() const override { return "Show selling UI summary"; }
    glm::vec4 ButtonColor() const override;

    static bool PassesKindFilter(const Quarn::Item::Item::ItemInfo& info, const std::vector<G::ItemType>& kinds);

  private:
    bool Open();
};

// Clears the talking field merchant's stock, so that its next shop makes a fresh one.
class DeleteShopLineUP : public Engine::Dialogue::Command {
  public:
    static std::unique_ptr<Engine::Dialogue::Command> Read(const Engine::Dialogue::CommandFields& fields);
    std::string_view Name() const override { return "DeleteShopLineUP"; }
    void OnEnter() override;
    std::string Summary() const override { return "Clear the merchant's goods"; }
};

// Registers the three commands, and the command that opens a quest line, with the chart loader; before the charts
// are read.
void RegisterShopCommands();
