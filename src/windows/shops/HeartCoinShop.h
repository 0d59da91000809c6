#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "windows/shops/HeartCoinShopLogic.h"

namespace Quarn::UI::ItemList {
class ShopItemListLikeUI;
}

namespace Quarn::Shops {

// Drives the heart-coin shop's list dialog: makes it, fills its rows and hands its events on.
class HeartCoinShopUIService {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/ItemList/General/GeneralItemListLikeCanvas_HeartShop";

    void CreateListUI();
    ShopNodeUIData GenProductNodeUIData(const ItemDictProduct& product) const;
    int AddNodeUI(const ItemDictProduct& product, HeartCoinShopLogic::NodePtr itemNodeModel);
    void SetHandleSelectedNodesCallback(std::function<void(const std::vector<HeartCoinShopLogic::NodePtr>&)> f);
    void SetOnChangeInputNumCallback(std::function<void(const UI::ItemList::ItemListModel&)> f);
    void SetNodeClickCallback(std::function<void(const UI::ItemList::ItemListModel&)> f);
    void AddItemDetailAction(std::function<void(int)> f);
    static void TryUpdateHeartCoinUI();
    void CloseUI();
    UI::ItemList::ShopItemListLikeUI* Dialog() const { return _shopItemListLikeUI.Get(); }

  private:
    Engine::Handle<UI::ItemList::ShopItemListLikeUI> _shopItemListLikeUI;
};

// The heart-coin shop as the house opens it: one dialog and its rules, wired together. It lives as long as its
// dialog; each purchase starts a fresh one.
class HeartCoinShopApplication {
  public:
    HeartCoinShopApplication();
    void Start();
    void Restart();
    // The dialog of this shop, while it is open.
    UI::ItemList::ShopItemListLikeUI* Dialog() const;

  private:
    struct State {
        HeartCoinShopLogic logic;
        HeartCoinShopUIService ui;
    };
    static void CreateListUI(State& s);
    static void SetCallbacks(const std::shared_ptr<State>& s);
    static void CreateProducts(State& s);
    static void OnItemsNumChange(State& s, const UI::ItemList::ItemListModel& itemListModel);
    static void OnItemDetail(State& s, int nodeID);
    static void OkButton(const std::shared_ptr<State>& s, const std::vector<HeartCoinShopLogic::NodePtr>& nodes);
    static void ShowFailToast(const std::string& text);
    static void Restart(const std::shared_ptr<State>& s);

    std::shared_ptr<State> state_;
};

// The shop's dialog.
void RegisterHeartCoinShopWindow();

}  // namespace Quarn::Shops
