// Taps in a field: the tapped object, its outline and menu, walking and the chosen action.
#include "field/FieldManager.h"
#include "platform/core/Object.h"

namespace Quarn::Field {

// TODO(fields): walking to the object and carrying the interaction out.
void FieldManager::Interact(InteractType type) {
    chosenInteract_ = type;
}

void FieldManager::CancelInteractAndMove() {
    StopRoutine(walkAndAct_);
    DeactivateInteract(ClickedObject());
    StopPlayerMove();
}

void FieldManager::DeactivateInteract(Engine::Object* go) {
    if (!go || go != ClickedObject()) return;
    clickedObject_ = nullptr;
    DestroyInteractContextCanvas();
}

void FieldManager::DestroyInteractContextCanvas() {
    if (interactContextCanvas_) Engine::Object::Destroy(*interactContextCanvas_);
    interactContextCanvas_ = nullptr;
}

void FieldManager::RemoveOutlines() {
    for (auto& outline : outlineList_)
        if (outline) Engine::Object::Destroy(*outline);
    outlineList_.clear();
}

// TODO(fields): the field player's destination becomes its own position.
void FieldManager::StopPlayerMove() {}

}  // namespace Quarn::Field
