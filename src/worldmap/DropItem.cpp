#include "worldmap/DropItem.h"

#include <algorithm>

#include "app/db/MapObjectRemoval.h"
#include "app/registry/Locator.h"
#include "items/loot/LootManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/physics/SphereCollider.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/spawner/MapItemGen.h"

void DropItem::Init(const std::string& itemName) {
    dropType_ = DropType::specify;
    itemName_ = itemName;
}

void DropItem::Init(int rarity, std::int32_t seed, G::EnemyType e, int eLevel) {
    dropType_ = DropType::random;
    itemRarity_ = rarity;
    enemySeed_ = seed;
    enemyType_ = e;
    enemyLevel_ = eLevel;
}

void DropItem::OnClick() {
    Quarn::Item::Loot::LootManager* loot = Locator::GetLootManager();
    if (!loot) return;
    bool taken = false;
    switch (dropType_) {
        case DropType::specify:
            taken = loot->GetItemByName(itemName_);
            break;
        case DropType::random:
            taken = loot->GetDropItem(itemRarity_, enemySeed_, enemyType_, enemyLevel_);
            break;
        case DropType::none:
            return;
    }
    if (taken) Engine::Object::Destroy(Owner());
}

DropItem* DropItem::Spawn(const glm::vec3& at, float scale) {
    Engine::Object* drop = Engine::Templates::Instantiate(EnemyMapObject::dropParticlePath, at, glm::quat(1, 0, 0, 0));
    if (!drop) return nullptr;
    drop->SetLocalScale(scale);
    drop->SetName(kObjectName);
    drop->SetTag(std::string(kMapObjectTag));
    // Tapped by a collider about a person's size, whatever the drop's scale.
    const float radius = MapItemGen::kTapRadius / std::max(scale, 0.001f);
    drop->AddComponent<Engine::SphereCollider>(glm::vec3(0.0f, radius, 0.0f), radius);
    return &drop->AddComponent<DropItem>();
}
