/*
 * Turns an item dictionary into what a shop needs: a good with its price, the words, icon and
 * colour of its row, and a look at it in the item window.
 */
#include "windows/shops/ShopProducts.h"

#include <nlohmann/json.hpp>

#include "items/ItemDictExtractService.h"
#include "ui/IVCanvas.h"
#include "ui/UIManager.h"

namespace Quarn::Shops {

// Copies of a product share one stored item. The price must not be null, since Price()
// dereferences it.
ItemDictProduct::ItemDictProduct(const Item::ItemDict& itemDict, std::shared_ptr<const AbstractPrice> price)
    : itemDict_(std::make_shared<const Item::ItemDict>(itemDict)), price_(std::move(price)) {}

ShopNodeUIData::ShopNodeUIData(const Item::ItemDict& itemDict) {
    const Item::ItemDictExtractService extract(itemDict);
    nodeText_ = extract.GenItemNodeText();
    icon_ = extract.GetItemSpritePath();
    textColor_ = extract.GetItemTextColor();
}

void ShowProductDetail(const Item::ItemDict& itemDict) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (auto* viewer = ui->InventoryCanvas().GetComponent<::IVCanvas>())
        viewer->ShowItemWindow2(Item::Item::GenItemInfoFromItemDict(itemDict), ::IVCanvas::ItemViewerMode::look);
}

}  // namespace Quarn::Shops
