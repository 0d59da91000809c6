#pragma once

#include <map>
#include <memory>
#include <vector>

#include "items/heartcoins/TransactionService.h"
#include "ui/itemlist/ItemListModel.h"
#include "windows/shops/ShopProducts.h"

namespace Quarn::Shops {

// The heart-coin shop's goods, in the order the shop shows them.
class HeartShopProductCreateService {
  public:
    std::vector<ItemDictProduct> Create() const;

  private:
    static void CreateProductByName(std::vector<ItemDictProduct>& targetProducts, std::string_view itemName, int price);
};

// The heart-coin shop's rules: what it sells, what a choice costs, whether the player can pay and carry it, and the
// purchase itself. It knows nothing of the dialog beyond node ids and amounts.
class HeartCoinShopLogic {
  public:
    using NodePtr = std::shared_ptr<UI::ItemList::IItemNodeModel>;
    static constexpr int DefaultMaxAmount = 99;

    const std::vector<ItemDictProduct>& Products() const { return products_; }
    void CreateProducts();
    std::shared_ptr<UI::ItemList::ItemNodeModel> CreateNodeModel() const;
    void RegisterNodeID4Product(int nodeID, int productIndex);
    // A node no product was registered for throws std::out_of_range.
    const ItemDictProduct& GetProductByNodeID(int nodeID) const;
    // Wide enough that 99 of the dearest good cannot wrap round; a sum past 32 bits is refused by the balance test.
    std::int64_t CalcTotalPrice(const UI::ItemList::ItemListModel& itemListModel) const;
    std::int64_t CalcTotalPrice(const std::vector<NodePtr>& itemNodeModels) const;
    bool HasEnoughCoin(std::int64_t cost) const;
    void Pay(std::int64_t cost) const;
    // The inventory places the chosen goods would take.
    int GetProductNum(const std::vector<NodePtr>& itemNodeModels) const;
    void GetBoughtProducts(const std::vector<NodePtr>& itemNodeModels) const;

  private:
    std::vector<ItemDictProduct> products_;
    std::map<int, int> _nodeUiIdProductIndexDict;
    Item::HeartCoins::TransactionService transactionService_;
};

}  // namespace Quarn::Shops
