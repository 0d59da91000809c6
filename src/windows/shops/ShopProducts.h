#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>

#include "items/Item.h"

namespace Quarn::Shops {

// What a good costs, in one currency or another.
class AbstractPrice {
  public:
    virtual ~AbstractPrice() = default;
    int Value() const { return value_; }

  protected:
    explicit AbstractPrice(int value) : value_(value) {}

  private:
    int value_;
};

class HeartCoinPrice final : public AbstractPrice {
  public:
    explicit HeartCoinPrice(int value) : AbstractPrice(value) {}
};

// One good of a shop: the item it hands over and its price.
class ItemDictProduct {
  public:
    ItemDictProduct(const Item::ItemDict& itemDict, std::shared_ptr<const AbstractPrice> price);
    const Item::ItemDict& ItemDict() const { return *itemDict_; }
    const AbstractPrice& Price() const { return *price_; }

  private:
    std::shared_ptr<const Item::ItemDict> itemDict_;
    std::shared_ptr<const AbstractPrice> price_;
};

// What a shop row shows of an item: its words, its icon and the colour of its rarity.
class ShopNodeUIData {
  public:
    explicit ShopNodeUIData(const Item::ItemDict& itemDict);
    const std::string& NodeText() const { return nodeText_; }
    // The icon's resource path, when the item has one.
    const std::optional<std::string>& IconSprite() const { return icon_; }
    const glm::vec4& TextColor() const { return textColor_; }
    void AppendNodeText(const std::string& text) { nodeText_ += text; }

  private:
    std::string nodeText_;
    std::optional<std::string> icon_;
    glm::vec4 textColor_{1, 1, 1, 1};
};

}  // namespace Quarn::Shops

namespace Quarn::Shops {

// Shows a good in the item window, to look at only.
void ShowProductDetail(const Item::ItemDict& itemDict);

}  // namespace Quarn::Shops
