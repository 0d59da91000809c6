/*
 * Removes a weed when it is dumped and stores it when it is spawned, both through the FieldObject
 * on the same object.
 */
#include "field/farm/FieldWeed.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "field/FieldObject.h"
#include "platform/core/Object.h"

namespace Quarn::Field {

bool FieldWeed::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) < ReachDistance;
}

std::vector<FieldObject::InteractType> FieldWeed::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::dump};
}

void FieldWeed::Dump() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::openInventorySE, 1.0f);
    if (auto* self = Owner().GetComponent<FieldObject>()) self->Delete(true);
}

void FieldWeed::SetParam4Spawn(int) {
    // The call count is ignored and no chance is drawn, so a weed with a FieldObject is stored on
    // each call.
    if (auto* self = Owner().GetComponent<FieldObject>()) self->Insert2DB(prefabPath);
}

}  // namespace Quarn::Field
