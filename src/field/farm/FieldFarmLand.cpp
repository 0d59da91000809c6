/*
 * Tills a new mound at the spot the player picks, unless another mound is too near. The spacing
 * check comes first; only a free spot gets the sound, the new instance and its stored record.
 */
#include "field/farm/FieldFarmLand.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/farm/FarmRules.h"
#include "field/farm/FieldDirtMound.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Quarn::Field {

bool FieldFarmLand::IsReach(const glm::vec3& actorPos) {
    const auto touching = Engine::Physics::OverlapBox(actorPos, BoxHalf);
    return std::any_of(touching.begin(), touching.end(), [this](const Engine::Collider* collider) {
        const Engine::Object& other = collider->Owner();
        // The ground's colliders may sit on child objects, so touching a descendant counts as
        // standing on it.
        return &other == &Owner() || other.IsChildOf(Owner());
    });
}

std::vector<FieldObject::InteractType> FieldFarmLand::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::cultivate};
}

void FieldFarmLand::Cultivate(const glm::vec3& targetPos) {
    // The picked height is replaced by the ground's: a target of (2, 5, 3) on ground at height 0
    // becomes (2, 0, 3), and the mound is then made at (2, -0.3, 3).
    const glm::vec3 target{targetPos.x, Owner().Position().y, targetPos.z};
    std::vector<glm::vec3> mounds;
    // A mound waiting to be destroyed is still found here, but must not block its spot.
    for (const FieldDirtMound* mound : Engine::World::Get().FindObjectsOfType<FieldDirtMound>())
        if (!mound->Owner().IsDestroyQueued()) mounds.push_back(mound->Owner().Position());
    if (FarmRules::TooNearAMound(target, mounds)) {
        Utility::TransToast("Field/too_near_interval");
        // Leaving here keeps the ground's interaction active, so the player can pick another spot.
        return;
    }
    Locator::GetSpeaker().PlaySound(SpeakerPaths::openInventorySE, 1.0f);
    FieldObject* mound = FieldObject::MakeInstance(FieldDirtMound::ModelResPath,
                                                   target - glm::vec3(0.0f, MoundDepth, 0.0f), glm::vec3(0.0f));
    if (mound) mound->Insert2DB(FieldDirtMound::ModelResPath);
    if (auto* manager = FieldManager::Instance()) manager->DeactivateInteract(&Owner());
}

}  // namespace Quarn::Field
