#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/G.h"
#include "items/ItemPaths.h"
#include "items/gems/GemSocket.h"

namespace Quarn::Item::Weapons {

// The attribute values of a weapon, in the order the weapon lists them. The set keeps its own copy of the map it
// was given.
class AttributeSet {
  public:
    // One entry per attribute, in listing order.
    using Map = std::vector<std::pair<G::AttributeType, int>>;

    AttributeSet() = default;
    explicit AttributeSet(const Map& attributes) : attributes_(attributes) {}

    // Sets the value; a new attribute goes last, a listed one keeps its place.
    static void Put(Map& attributes, G::AttributeType type, int value);

    // 0 for an attribute the set does not hold.
    int GetAttributeValue(G::AttributeType type) const;
    bool HasAttribute(G::AttributeType type) const;
    AttributeSet Clone() const { return AttributeSet(attributes_); }
    Map CopyAttributeDictionary() const { return attributes_; }

  private:
    Map attributes_;
};

// A weapon as a value, read from or written to its stored item dictionary. Nothing changes it once made, except
// taking a gem out of its sockets.
class Weapon {
  public:
    Weapon(std::string name, std::string description, G::WeaponType weaponType, int level, int attack, int rarity,
           const AttributeSet& attackAttribute, const Gems::GemSocketSet& socketSet,
           std::optional<Quarn::Item::IconPath> iconPath, std::optional<Quarn::Item::ModelPath> modelPath);

    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    G::WeaponType WeaponType() const { return weaponType_; }
    int Level() const { return level_; }
    int Attack() const { return attack_; }
    int Rarity() const { return rarity_; }
    const AttributeSet& AttackAttribute() const { return attackAttribute_; }
    const Gems::GemSocketSet& SocketSet() const { return socketSet_; }
    const std::optional<Quarn::Item::IconPath>& IconPath() const { return iconPath_; }
    const std::optional<Quarn::Item::ModelPath>& ModelPath() const { return modelPath_; }

    void RemoveGem(int index) { socketSet_.RemoveGem(index); }

  private:
    std::string name_;
    std::string description_;
    G::WeaponType weaponType_;
    int level_;
    int attack_;
    int rarity_;
    AttributeSet attackAttribute_;
    Gems::GemSocketSet socketSet_;
    std::optional<Quarn::Item::IconPath> iconPath_;
    std::optional<Quarn::Item::ModelPath> modelPath_;
};

}  // namespace Quarn::Item::Weapons
