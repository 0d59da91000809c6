/*
 * Makes a pick-up, lets it sink to the ground and asks for its item on a press. Spawn builds the
 * object with dropType still none, so the caller has to follow it with one of the two Init
 * overloads, and OnClick switches on what they set. Start decides whether the Fall routine runs,
 * and falling_ is how that routine tells Update to move the drop.
 */
#include "worldmap/DropItem.h"

#include <algorithm>

#include "items/loot/LootManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/physics/SphereCollider.h"
#include "worldmap/camera/MapCamera.h"

void DropItem::Init(const std::string& name) {
    dropType = DropType::specify;
    itemName = name;
}

void DropItem::Init(int rarity, std::int32_t seed, G::EnemyType e, int eLevel) {
    dropType = DropType::random;
    itemRarity = rarity;
    enemySeed = seed;
    enemyType = e;
    enemyLevel = eLevel;
}

void DropItem::Start() {
    // The press finds the drop by a collider of its own, whatever its template has.
    if (!Owner().GetComponent<Engine::Collider>())
        Owner().AddComponent<Engine::SphereCollider>(glm::vec3(0.0f, kTapRadius, 0.0f), kTapRadius);
    const bool onMap = Engine::World::Get().ActiveScene().Name() == G::MapSceneName;
    if (onMap && Owner().Position().y >= kPhysicsHeightLimit) StartRoutine(Fall());
}

Engine::Routine DropItem::Fall() {
    falling_ = true;
    // Update does the moving during this wait; afterwards the height is checked once, and a drop
    // still out of bounds is put at height 1.
    co_await Engine::Seconds{kPhysicsWaitSec};
    falling_ = false;
    glm::vec3 at = Owner().Position();
    if (at.y < 0.0f) {
        Engine::Log::Warning("DropItemの位置が0未満です。位置を修正します");
        Owner().SetPosition({at.x, 1.0f, at.z});
    } else if (at.y >= kPhysicsHeightLimit) {
        Engine::Log::Warning("DropItemの位置が高すぎます。位置を修正します");
        Owner().SetPosition({at.x, 1.0f, at.z});
    }
}

void DropItem::Update() {
    if (falling_) {
        // Down to the ground of the map, where it rests.
        glm::vec3 at = Owner().Position();
        if (at.y > 0.0f) {
            // The speed grows before the step, so with frames of 0.1 s the drop sinks 0.098 and
            // then 0.196.
            fallSpeed_ += kGravity * static_cast<float>(Engine::Clock::DeltaTime());
            at.y = std::max(0.0f, at.y - fallSpeed_ * static_cast<float>(Engine::Clock::DeltaTime()));
            Owner().SetPosition(at);
        }
    }
    if (MapCamera::PressedOn(Owner())) OnClick();
}

void DropItem::OnClick() {
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    if (!loot) return;
    bool taken = false;
    switch (dropType) {
        case DropType::specify:
            taken = loot->GetItemByName(itemName);
            break;
        case DropType::random:
            taken = loot->GetDropItem(itemRarity, enemySeed, enemyType, enemyLevel);
            break;
        case DropType::none:
            return;
    }
    if (taken) Engine::Object::Destroy(Owner());
}

DropItem* DropItem::Spawn(const glm::vec3& at, float scale) {
    Engine::Object* drop = Engine::Templates::Instantiate(std::string(kPrefabPath), at, glm::quat(1, 0, 0, 0));
    if (!drop) return nullptr;
    drop->SetLocalScale(scale);
    drop->SetName("drop");
    // The object's scale applies to its collider too, so the radius is divided by it: 1.2 / 0.05
    // gives 24, which is 1.2 again in the world. The floor of 0.001 prevents a division by zero.
    const float radius = kTapRadius / std::max(scale, 0.001f);
    drop->AddComponent<Engine::SphereCollider>(glm::vec3(0.0f, radius, 0.0f), radius);
    return &drop->AddComponent<DropItem>();
}
