/*
 * Ends the dungeon visit through FieldManager when the player leaves by the entrance.
 */
#include "field/objects/FieldExit.h"

#include <glm/geometric.hpp>

#include "field/FieldManager.h"
#include "platform/core/Object.h"

namespace Quarn::Field {

void FieldExit::Exit() {
    FieldManager::OnExitDungeonByEntrace();
}

// A distance of exactly 4.0 is still within reach, and height counts too.
bool FieldExit::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

std::vector<FieldObject::InteractType> FieldExit::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::exit};
}

}  // namespace Quarn::Field
