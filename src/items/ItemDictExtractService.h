#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "items/Item.h"
#include "platform/render/Painter.h"

namespace Quarn::Item {

// What the shop lists show of one item dictionary.
class ItemDictExtractService {
  public:
    explicit ItemDictExtractService(ItemDict itemDict);
    ~ItemDictExtractService();

    // "rarity", which the dictionary must have.
    int GetRarity() const;
    // The translated name; a weapon adds its attack and the values of its attributes.
    std::string GenItemNodeText() const;
    std::optional<std::string> GetItemSpritePath() const;
    // Nothing without an icon path.
    std::optional<Engine::Sprite> GetItemSprite() const;
    glm::vec4 GetItemTextColor() const;

  private:
    const ItemDict& Dict() const;
    struct Holder;
    std::unique_ptr<Holder> _itemDict;
};

// Loads the icon picture of an item.
class ItemIconLoader {
  public:
    explicit ItemIconLoader(const Item::ItemInfo& itemInfo) : _resourcePath(itemInfo.iconPath) {}
    explicit ItemIconLoader(std::string resourcePath) : _resourcePath(std::move(resourcePath)) {}
    // Nothing, with the missing resource reported, when there is no picture at the path.
    std::optional<Engine::Sprite> Load() const;

  private:
    std::string _resourcePath;
};

}  // namespace Quarn::Item
