#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "app/config/G.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Routine.h"

// What a beaten enemy leaves on the ground, on the world map or in a field: a pick-up that is never stored. A tap on
// it, from any distance, asks the loot manager for its item; the drop goes once the loot manager takes the request,
// and stays while earlier loot is still being shown. It answers the press itself, so that it can be picked up in
// every scene that shows it.
class DropItem : public Engine::Component {
  public:
    ENGINE_NESTED_ENUM(DropType, int, none = 0, random = 1, specify = 2)

    static constexpr std::string_view kPrefabPath = "Prefabs/DropItemParticle";
    // A drop made this high or higher on the world map falls for a while first.
    static constexpr float kPhysicsHeightLimit = 20.0f;
    static constexpr double kPhysicsWaitSec = 20.0;
    static constexpr float kGravity = 9.8f;
    static constexpr float kTapRadius = 1.2f;

    DropType dropType = DropType::none;
    std::string itemName;
    int itemRarity = 1;
    std::int32_t enemySeed = 0;
    int enemyLevel = 1;
    G::EnemyType enemyType = G::EnemyType::none;

    // A drop that gives that named item.
    void Init(const std::string& name);
    // A random drop of a beaten enemy.
    void Init(int rarity, std::int32_t seed, G::EnemyType e, int eLevel);

    void OnClick();
    // Makes a drop's object from its template at `at`, scaled (small in dungeons) and with a collider for taps of
    // about a person's size whatever the scale.
    static DropItem* Spawn(const glm::vec3& at, float scale);
    // Whether it falls (rather than standing where it was made).
    bool IsFalling() const { return falling_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    Engine::Routine Fall();

    bool falling_ = false;
    float fallSpeed_ = 0.0f;
};
