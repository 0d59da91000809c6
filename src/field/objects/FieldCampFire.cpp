/*
 * Opens a cooking window at the fire the player uses and takes the fire off the field when it is
 * put out. Put is static and needs no fire yet: it hands this class's prefab path and the item's
 * id to Placeable. Use halts the player and clears the menu first, then calls OpenUI, which builds
 * the window under the Canvases object. Dump is the end of the fire.
 */
#include "field/objects/FieldCampFire.h"

#include <glm/geometric.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/devices/Placeables.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

namespace Quarn::Field {

void FieldCampFire::Put(std::int64_t itemID) {
    Placeable::Put(PrefabPath, itemID);
}

bool FieldCampFire::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

std::vector<FieldObject::InteractType> FieldCampFire::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::use_device, T::dump};
}

std::string FieldCampFire::GetName() const {
    return Utility::Translate("Item/campfire", true);
}

// Without a running field the window still opens; only the halt and the menu step fall away.
void FieldCampFire::Use() {
    // The menu goes, as a workbench's does: left open, it lies over the cooking window's buttons.
    if (auto* field = FieldManager::Instance()) {
        field->StopPlayerMove();
        field->DeactivateInteract(&Owner());
    }
    OpenUI();
}

void FieldCampFire::OpenUI() {
    if (craftUIPrefab.empty()) {
        Engine::Log::Error("the camp fire has no cooking window");
        return;
    }
    // The window is made afresh at every use and destroyed by its close button.
    Engine::Templates::Instantiate(craftUIPrefab, Engine::World::Get().Find("Canvases"));
}

void FieldCampFire::Dump() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::darkSE, 0.4f);
    if (auto* field = FieldManager::Instance()) field->DestroyInteractContextCanvas();
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) {
        fieldObject->SetCanAccess(false);
        fieldObject->Delete(true);
    } else {
        // A fire without a FieldObject has no record to delete, so its object is destroyed
        // directly.
        Engine::Object::Destroy(Owner());
    }
}

}  // namespace Quarn::Field
