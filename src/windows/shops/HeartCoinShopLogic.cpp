/*
 * Holds the goods of the heart-coin shop and turns node ids and amounts into prices, inventory
 * places and stored items. The product list is filled first, then each row's id is registered
 * against an index in it, and later lookups go through that map. The caller is expected to test
 * balance and space before it pays and stores.
 */
#include "windows/shops/HeartCoinShopLogic.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/heartcoins/HeartCoin.h"

namespace Quarn::Shops {

using Item::HeartCoins::HeartCoin;

std::vector<ItemDictProduct> HeartShopProductCreateService::Create() const {
    std::vector<ItemDictProduct> products;
    CreateProductByName(products, "ration", 100);
    CreateProductByName(products, "warp_potion", 300);
    CreateProductByName(products, "artifact_cube", 1000);
    CreateProductByName(products, "gem_remover", 3000);
    return products;
}

void HeartShopProductCreateService::CreateProductByName(std::vector<ItemDictProduct>& targetProducts,
                                                        std::string_view itemName, int price) {
    targetProducts.emplace_back(ItemGen::GenItemDictByName(itemName), std::make_shared<HeartCoinPrice>(price));
}

void HeartCoinShopLogic::CreateProducts() {
    products_ = HeartShopProductCreateService().Create();
}

// Each row gets a model of its own, so amounts are not shared between goods; each is capped at 99.
std::shared_ptr<UI::ItemList::ItemNodeModel> HeartCoinShopLogic::CreateNodeModel() const {
    auto node = std::make_shared<UI::ItemList::ItemNodeModel>();
    node->SetMaxAmount(DefaultMaxAmount);
    return node;
}

// Registering an id again replaces its earlier product.
void HeartCoinShopLogic::RegisterNodeID4Product(int nodeID, int productIndex) {
    _nodeUiIdProductIndexDict[nodeID] = productIndex;
}

const ItemDictProduct& HeartCoinShopLogic::GetProductByNodeID(int nodeID) const {
    return products_.at(static_cast<std::size_t>(_nodeUiIdProductIndexDict.at(nodeID)));
}

std::int64_t HeartCoinShopLogic::CalcTotalPrice(const UI::ItemList::ItemListModel& itemListModel) const {
    std::int64_t total = 0;
    // Ids without a product are skipped here, while the overload for nodes throws on them. Two
    // rations and a gem remover give 2 * 100 + 3000 = 3200.
    for (const auto& [nodeID, amount] : itemListModel.GetEachItemQuantity())
        if (_nodeUiIdProductIndexDict.contains(nodeID))
            total += std::int64_t{amount} * GetProductByNodeID(nodeID).Price().Value();
    return total;
}

std::int64_t HeartCoinShopLogic::CalcTotalPrice(const std::vector<NodePtr>& itemNodeModels) const {
    std::int64_t total = 0;
    for (const NodePtr& node : itemNodeModels)
        total += std::int64_t{node->Amount()} * GetProductByNodeID(node->NodeID()).Price().Value();
    return total;
}

bool HeartCoinShopLogic::HasEnoughCoin(std::int64_t cost) const {
    // Must come before the narrowing cast: 3000000000 does not fit an int and would reach the
    // balance test as a wrong amount.
    if (cost > INT32_MAX) return false;
    return transactionService_.GetCurrentCoinFromRepository().HasEnough(HeartCoin(static_cast<int>(cost)));
}

// The cast relies on HasEnoughCoin having accepted the same cost, which keeps it within an int.
void HeartCoinShopLogic::Pay(std::int64_t cost) const {
    transactionService_.PayFromRepository(HeartCoin(static_cast<int>(cost)));
}

int HeartCoinShopLogic::GetProductNum(const std::vector<NodePtr>& itemNodeModels) const {
    std::int64_t places = 0;
    for (const NodePtr& node : itemNodeModels) {
        Item::Item::ItemInfo info = Item::Item::GenItemInfoFromItemDict(GetProductByNodeID(node->NodeID()).ItemDict());
        // The info is made from the product's dictionary, so the chosen amount has to be put in
        // before the places are counted.
        info.num = node->Amount();
        places += Storage::CountCountableItemCount(info);
    }
    // Capped instead of wrapped, so a huge choice still looks too large to the caller's space
    // test.
    return static_cast<int>(std::min<std::int64_t>(places, INT32_MAX));
}

void HeartCoinShopLogic::GetBoughtProducts(const std::vector<NodePtr>& itemNodeModels) const {
    // The goods of one purchase land together.
    DBTransaction transaction(DBHelper::StorageDBPath());
    for (const NodePtr& node : itemNodeModels) {
        if (node->Amount() <= 0) continue;
        const Item::ItemDict& dict = GetProductByNodeID(node->NodeID()).ItemDict();
        Storage::AddItem2Inventory(dict.value("name", std::string()), dict.dump(), node->Amount(), false);
    }
    // Reached only when each chosen good was added; an exception in the loop leaves the block
    // without a commit.
    transaction.Commit();
}

}  // namespace Quarn::Shops
