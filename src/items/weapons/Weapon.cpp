/*
 * Looks up and sets attribute values in a list of pairs by linear search, which keeps the listing
 * order that a sorted map would lose, and builds a Weapon from its parts.
 */
#include "items/weapons/Weapon.h"

#include <algorithm>

namespace Quarn::Item::Weapons {

namespace {

// M is deduced as const or not, so Put gets an iterator it can write through and the readers a
// constant one.
template <class M>
auto Find(M& attributes, G::AttributeType type) {
    return std::find_if(attributes.begin(), attributes.end(), [type](const auto& e) { return e.first == type; });
}

}  // namespace

void AttributeSet::Put(Map& attributes, G::AttributeType type, int value) {
    auto it = Find(attributes, type);
    if (it == attributes.end())
        attributes.emplace_back(type, value);
    else
        it->second = value;
}

// A stored 0 and a missing attribute look alike here; HasAttribute tells them apart.
int AttributeSet::GetAttributeValue(G::AttributeType type) const {
    auto it = Find(attributes_, type);
    return it == attributes_.end() ? 0 : it->second;
}

bool AttributeSet::HasAttribute(G::AttributeType type) const {
    return Find(attributes_, type) != attributes_.end();
}

// The sockets are cloned because RemoveGem later changes them in this weapon.
Weapon::Weapon(std::string name, std::string description, G::WeaponType weaponType, int level, int attack, int rarity,
               const AttributeSet& attackAttribute, const Gems::GemSocketSet& socketSet,
               std::optional<Quarn::Item::IconPath> iconPath, std::optional<Quarn::Item::ModelPath> modelPath)
    : name_(std::move(name)),
      description_(std::move(description)),
      weaponType_(weaponType),
      level_(level),
      attack_(attack),
      rarity_(rarity),
      attackAttribute_(attackAttribute.Clone()),
      socketSet_(socketSet.Clone()),
      iconPath_(std::move(iconPath)),
      modelPath_(std::move(modelPath)) {}

}  // namespace Quarn::Item::Weapons
