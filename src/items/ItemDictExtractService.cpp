/*
 * Answers what a list shows of one item dictionary: its line of text, text colour, rarity and
 * icon. The service owns the dictionary it is given and works each answer out afresh from the
 * texts in it. The icon goes through ItemIconLoader, which turns a path without extension into a
 * sprite drawn from an SVG picture.
 */
#include "items/ItemDictExtractService.h"

#include <nlohmann/json.hpp>

#include "app/config/G.h"
#include "app/util/Utility.h"
#include "items/ItemNodeTextColor.h"
#include "items/ItemText.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/io/Files.h"
#include "platform/render/TextureLoader.h"
#include "ui/itemlist/WeaponUITextService.h"

namespace Quarn::Item {

// The header sees only a forward declaration of the JSON type, so the dictionary sits in this
// struct behind a pointer, and the constructor and destructor are defined here, where it is
// complete.
struct ItemDictExtractService::Holder {
    ItemDict dict;
};

namespace {

// Icons are drawn from their pictures at this size.
constexpr int kIconTexels = 128;

}  // namespace

ItemDictExtractService::ItemDictExtractService(ItemDict itemDict)
    : _itemDict(std::make_unique<Holder>(Holder{std::move(itemDict)})) {}
ItemDictExtractService::~ItemDictExtractService() = default;

const ItemDict& ItemDictExtractService::Dict() const {
    return _itemDict->dict;
}

int ItemDictExtractService::GetRarity() const {
    auto rarity = Item::TextOf(Dict(), "rarity");
    if (!rarity) throw std::invalid_argument("an item dictionary without \"rarity\"");
    return Text::ParseInt(*rarity, "rarity");
}

std::string ItemDictExtractService::GenItemNodeText() const {
    std::string text = Item::GetTransLatedName(Item::TextOf(Dict(), "name").value_or(""));
    // A weapon's list line adds its attack and one icon and value per attribute, as every list writes them.
    if (Item::TextOf(Dict(), "type") == Engine::EnumName(G::ItemType::weapon))
        text += Quarn::UI::ItemList::WeaponUITextService::GenWeaponItemNodeExtraText(Dict());
    return text;
}

std::optional<std::string> ItemDictExtractService::GetItemSpritePath() const {
    return Item::TextOf(Dict(), "icon");
}

std::optional<Engine::Sprite> ItemDictExtractService::GetItemSprite() const {
    auto path = GetItemSpritePath();
    if (!path) return std::nullopt;
    return ItemIconLoader(*path).Load();
}

// Throws like GetRarity when the dictionary has no "rarity".
glm::vec4 ItemDictExtractService::GetItemTextColor() const {
    return ItemNodeTextColor::GetColor(GetRarity());
}

std::optional<Engine::Sprite> ItemIconLoader::Load() const {
    // A path such as Icons/seed stands for Icons/seed.svg under the content root; an empty one is
    // turned away before the disk is asked.
    if (_resourcePath.empty() || !Engine::Files::Exists(Engine::Paths::ContentRoot() / (_resourcePath + ".svg"))) {
        Engine::ReportMissing("icon", _resourcePath);
        return std::nullopt;
    }
    Engine::Sprite sprite;
    sprite.texture = Engine::LoadSvgTexture(_resourcePath + ".svg", kIconTexels, kIconTexels);
    sprite.region = {0, 0, static_cast<float>(kIconTexels), static_cast<float>(kIconTexels)};
    return sprite;
}

}  // namespace Quarn::Item
