/*
 * Asks the player to spend a remover on the tree and fades the tree out once it is spent. Dump
 * only checks the storage and opens the confirm dialog; the item is taken in Remove, which the yes
 * answer calls. isFading_ keeps a felled tree from costing a second remover during its fade.
 */
#include "field/objects/FieldHugeWoods.h"

#include <glm/geometric.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/ConfirmUI.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/objects/FieldFade.h"
#include "items/Storage.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "ui/UIManager.h"

namespace Quarn::Field {

bool FieldHugeWoods::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

std::vector<FieldObject::InteractType> FieldHugeWoods::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::dump};
}

void FieldHugeWoods::SetParam4Spawn(int) {
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) fieldObject->Insert2DB(prefabPath, std::nullopt, true);
}

void FieldHugeWoods::Dump() {
    if (!Storage::HasItem(RemoverName, Storage::DefaultStoragePlace)) {
        Utility::TransToast("Event/anoy_wood", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The answer comes later, when the tree may be gone; the handle then tests false and nothing
    // is spent.
    Engine::Handle<FieldHugeWoods> self(*this);
    ui->ConfirmCanvas().Init(
        Utility::Translate("Event/remove_anoy_tree", true),
        [self] {
            if (self) self->Remove();
        },
        nullptr);
}

void FieldHugeWoods::Remove() {
    if (isFading_) return;
    // The remover may have left the storage since the dialog opened, so the subtraction itself
    // decides: if it fails, the tree stays as it was.
    if (!Storage::SubItemByName(RemoverName, Storage::DefaultStoragePlace, 1)) return;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::darkSE, 0.4f);
    if (auto* field = FieldManager::Instance()) field->DestroyInteractContextCanvas();
    auto* fieldObject = Owner().GetComponent<FieldObject>();
    if (fieldObject) fieldObject->SetCanAccess(false);
    isFading_ = true;
    StartRoutine(FadeOffTheField(Owner(), FadeSec));
}

}  // namespace Quarn::Field
