/*
 * Passes the manager's tap and interaction calls on to a FieldTapHandler on the same owner.
 * Selecting an object or interacting creates the handler when needed through TapHandler. Queries
 * and cancelling calls do not create one: before the first use they answer null or do nothing.
 */
#include "field/FieldManager.h"
#include "field/tap/FieldTapHandler.h"

// The manager's side of the field's taps: the tap handler beside it does the work.
namespace Quarn::Field {

// A handler already on the owner is taken before a new one is added, so a second is not made
// beside it.
FieldTapHandler& FieldManager::TapHandler() {
    if (!tapHandler_) {
        auto* handler = GetComponent<FieldTapHandler>();
        tapHandler_ = Engine::Handle<FieldTapHandler>(handler ? handler : &Owner().AddComponent<FieldTapHandler>());
    }
    return *tapHandler_.Get();
}

Engine::Object* FieldManager::ClickedObject() const {
    return tapHandler_ ? tapHandler_->ClickedObject() : nullptr;
}

void FieldManager::SetClickedObject(Engine::Object* go) {
    TapHandler().SetClickedObject(go);
}

FieldObject* FieldManager::GetTalkingObject() const {
    return tapHandler_ ? tapHandler_->GetTalkingObject() : nullptr;
}

void FieldManager::Interact(InteractType itype) {
    TapHandler().Interact(itype);
}

void FieldManager::CancelInteractAndMove() {
    if (tapHandler_) tapHandler_->CancelInteractAndMove();
}

void FieldManager::DeactivateInteract(const Engine::Object* go) {
    if (tapHandler_) tapHandler_->DeactivateInteract(go);
}

void FieldManager::DestroyInteractContextCanvas() {
    if (tapHandler_) tapHandler_->DestroyInteractContextCanvas();
}

void FieldManager::RemoveOutlines() {
    if (tapHandler_) tapHandler_->RemoveOutlines();
}

void FieldManager::StopPlayerMove() {
    if (tapHandler_) tapHandler_->StopPlayerMove();
}

}  // namespace Quarn::Field
