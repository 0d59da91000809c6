/*
 * Decides whether a crystal is placed, counts those still whole and trades one for its gift when
 * broken. isFading_ ties this together: Remove sets it once the loot has taken the gift, and from
 * then on CountStanding passes the crystal over although its object stays in the scene for the
 * fade.
 */
#include "field/objects/FieldDungeonCrystal.h"

#include <glm/geometric.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/objects/FieldFade.h"
#include "items/ItemGen.h"
#include "items/loot/LootManager.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace Quarn::Field {

int FieldDungeonCrystal::CountStanding() {
    int n = 0;
    for (auto* crystal : Engine::World::Get().FindObjectsOfType<FieldDungeonCrystal>()) n += crystal->isFading_ ? 0 : 1;
    return n;
}

bool FieldDungeonCrystal::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

std::vector<FieldObject::InteractType> FieldDungeonCrystal::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::dump};
}

// With spawnRate 0.25 a draw of 0.2 inserts the crystal, and a draw of 0.3 leaves it without a
// record.
void FieldDungeonCrystal::SetParam4Spawn(int) {
    // One draw of the generator as the placeholder before left it: no seeding, no skipping.
    if (Engine::Random::Global().Value() > spawnRate) return;
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) fieldObject->Insert2DB(prefabPath, std::nullopt, true);
}

// A refused gift returns with isFading_ still false, so the player can try again; a second call
// during the fade returns at once and gives no second gift.
void FieldDungeonCrystal::Remove() {
    if (isFading_) return;
    auto* field = FieldManager::Instance();
    if (field) field->StopPlayerMove();
    auto* loot = Item::Loot::LootManager::Instance();
    // The crystal stands until its gift is taken, so a gift refused while other loot is shown is never lost.
    if (!loot || !loot->GetSpecificItem(ItemGen::GenItemDictByName(GiftName), Item::Loot::HowGot::chest)) return;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::darkSE, 0.4f);
    if (field) field->DestroyInteractContextCanvas();
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) fieldObject->SetCanAccess(false);
    isFading_ = true;
    StartRoutine(FadeOffTheField(Owner(), FadeSec));
    Utility::TransToast("Field/weakened_dungeon_master");
}

}  // namespace Quarn::Field
