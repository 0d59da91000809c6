/*
 * Returns the lost items to the player's storage and then removes the pile.
 */
#include "field/objects/FieldDungeonLostDrop.h"

#include <glm/geometric.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "items/Storage.h"
#include "platform/core/Object.h"

namespace Quarn::Field {

bool FieldDungeonLostDrop::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

std::vector<FieldObject::InteractType> FieldDungeonLostDrop::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::pick};
}

void FieldDungeonLostDrop::Pick() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pickUpSE, 0.4f);
    Utility::TransToast("etc/get_lost_item");
    // One path serves as source and target, so the items stay in the same database and only their
    // place changes, from LostItemPlace to DefaultStoragePlace.
    const std::string db = FieldManager::GetFullPath4AccessFieldStorageDB(false);
    Storage::ManyMovePlace(Storage::LostItemPlace, Storage::DefaultStoragePlace, db, db);
    // The pile goes last, after the move; without a FieldObject there is no record, so the object
    // is destroyed directly.
    if (auto* fieldObject = Owner().GetComponent<FieldObject>())
        fieldObject->Delete(true);
    else
        Engine::Object::Destroy(Owner());
}

}  // namespace Quarn::Field
