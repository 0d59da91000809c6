#pragma once

#include <cstdint>
#include <string>

#include "app/config/G.h"
#include "platform/core/Enum.h"
#include "worldmap/MapObject.h"

// What a beaten enemy leaves on the ground: a pick-up that is never stored. Any tap on it, near or far, asks the
// loot manager for its item; it goes once the loot manager takes it and stays while earlier loot is still shown.
// It stands among the map objects only so that the map's taps reach it.
class DropItem : public MapObject {
  public:
    ENGINE_NESTED_ENUM(DropType, int, none = 0, random = 1, specify = 2)
    static constexpr const char* kObjectName = "drop";

    // A drop of the named item (the raid dragon's chest).
    void Init(const std::string& itemName);
    // A random enemy drop, drawn from the enemy's seed.
    void Init(int rarity, std::int32_t seed, G::EnemyType e, int eLevel);
    void OnClick() override;

    DropType Type() const { return dropType_; }
    int ItemRarity() const { return itemRarity_; }
    std::int32_t EnemySeed() const { return enemySeed_; }

    // Makes the drop's object from its template at `at`, tagged and with a collider for taps.
    static DropItem* Spawn(const glm::vec3& at, float scale);

  private:
    DropType dropType_ = DropType::none;
    std::string itemName_;
    int itemRarity_ = 0;
    std::int32_t enemySeed_ = 0;
    int enemyLevel_ = 1;
    G::EnemyType enemyType_ = G::EnemyType::none;
};
