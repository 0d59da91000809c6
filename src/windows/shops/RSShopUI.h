#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

// The rare-stone shop: twelve goods at fixed prices in rare stones, bought by choosing rows and one trade. It only
// sells, its goods never run out, and it remembers nothing of what was bought.
class RSShopUI final : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/RSShopCanvas";
    static constexpr const char* NodePrefabPath = "Prefabs/UI/RSShopItemNode";
    static constexpr float buyPriceBias = 1.0f;
    static constexpr glm::vec4 orangeC{1.0f, 0.5f, 0.0f, 1.0f};

    // ---- set by the template ----
    Engine::Handle<Engine::Object> itemGrid;
    std::string itemNode = NodePrefabPath;
    Engine::Handle<Engine::Object> tradeButton;
    Engine::Handle<Engine::Ui::Label> balanceText;
    Engine::Handle<Engine::Ui::Label> titleText;
    Engine::Handle<Engine::Object> notEnoughMoneyObj;

    void TradeButton();
    void OnCloseButton();
    // A row was chosen (+price) or let go (-price): the balance and whether the player can pay it.
    void UpdateBalance(int price);
    void RequestDetailWindow(int nodeID);
    // Takes one piece of each storage row; kept for callers outside the window.
    void DellItems(const std::vector<int>& idList);

    int Balance() const { return balance_; }
    const std::vector<Quarn::Item::ItemDict>& SellingItems() const { return sellingItemDictList_; }
    // The rows shown now, in order.
    std::vector<Engine::Object*> Rows() const;

    // The twelve goods, each the catalogue item with its price under "rs_value".
    static std::vector<Quarn::Item::ItemDict> GenItems();
    static Quarn::Item::ItemDict GenItemDictWithRSValue(std::string_view itemName, int rsValue,
                                                        std::vector<Quarn::Item::ItemDict>* addTargetList);
    // What a good costs in rare stones: its "rs_value", a weapon's or seed's rarity x 100 when it has none, at
    // least 1.
    static int PriceOf(const Quarn::Item::ItemDict& itemDict);

  protected:
    void OnEnable() override;

  private:
    void StartBuying();
    void StartBuilder();
    Engine::Routine GenBuyItemNodes();
    void ResetItemNodes();
    void AddItemNode(int id);
    void ChangeItemSprite(Engine::Object& row, const std::string& iconPath);

    int balance_ = 0;
    std::optional<Engine::RoutineId> builder_;
    std::vector<Engine::Handle<Engine::Object>> nodeObjList_;
    std::vector<Quarn::Item::ItemDict> sellingItemDictList_;
};

// One good of the rare-stone shop; a tap chooses it or lets it go.
class RSShopItemNode final : public Engine::Component {
  public:
    int ID() const { return id_; }
    void SetID(int id) { id_ = id; }
    int Price() const { return price_; }
    void SetPrice(int price) { price_ = price; }
    bool Selected() const { return selected_; }

    void ClickItem();
    void OnDetailButton();

  private:
    RSShopUI* Shop() const;
    int id_ = 0;
    bool selected_ = false;
    int price_ = 0;
};

// The shop window and its row.
void RegisterRSShopWindow();
