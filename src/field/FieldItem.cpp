/*
 * Turns an owned item's model into an object standing in a field, and lets the player look at it
 * or take it back. MakeFieldItem fills param with the item's name and row id and stores the
 * object, while DumpJSON and LoadJSON carry those two lists to text and back. Naming and picking
 * use the first entry of each list, so an empty list means no name or nothing to pick. Picking
 * moves the piece out of the field's storage before the object is removed.
 */
#include "field/FieldItem.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "items/Storage.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/text/Localization.h"

namespace Quarn::Field {

using nlohmann::ordered_json;

// Components already on the model are reused and param is overwritten, so a second call adds no
// duplicates. The insert comes last, so that it runs on an object whose type and param are already
// set.
void FieldItem::MakeFieldItem(Engine::Object& go, std::int64_t itemID) {
    if (!FieldManager::Instance()) throw std::logic_error("fieldManager==null");
    const std::string db = FieldManager::GetFullPath4AccessFieldStorageDB(false);
    const auto info = Item::Item::GetOwnItemInfoByID(itemID, db);
    const std::string path = info.modelPath.empty() ? std::string(NoModelItemPrefabPath) : info.modelPath;
    auto* fieldObject = go.GetComponent<FieldObject>();
    if (!fieldObject) fieldObject = &go.AddComponent<FieldObject>();
    fieldObject->SetObjType(FieldObject::Type::item);
    auto* item = go.GetComponent<FieldItem>();
    if (!item) item = &go.AddComponent<FieldItem>();
    item->param.nameList = {info.name};
    item->param.idList = {itemID};
    fieldObject->Insert2DB(path, std::nullopt, true);
}

void FieldItem::RemoveNeedlessComponents(Engine::Object& go) {
    if (auto* fieldObject = go.GetComponent<FieldObject>()) Engine::Object::DestroyImmediate(*fieldObject);
    // FieldItem is itself an IParamJSON, so the loop has to skip it or the item would lose its own
    // name and id.
    for (IParamJSON* param : go.GetComponents<IParamJSON>())
        if (!dynamic_cast<FieldItem*>(param))
            if (auto* component = dynamic_cast<Engine::Component*>(param)) Engine::Object::DestroyImmediate(*component);
}

std::string FieldItem::GetName() const {
    if (param.nameList.empty()) return {};
    const std::string& name = param.nameList.front();
    const std::string term = "Item/" + name;
    // The term is looked up first so that an item without a translation shows its catalogue name
    // and not the key.
    return Engine::Localization::Has(term) ? Utility::Translate(term) : name;
}

// Height is ignored. Squares are compared, so no root is needed: offsets of 2 and 2 give 8, within
// 9, while 2 and 2.5 give 10.25, out of reach.
bool FieldItem::IsReach(const glm::vec3& actorPos) {
    const glm::vec3 at = Owner().Position();
    const glm::vec2 d{actorPos.x - at.x, actorPos.z - at.z};
    return d.x * d.x + d.y * d.y <= ReachDistance * ReachDistance;
}

void FieldItem::Check() {
    Utility::Toast(GetName());
}

std::vector<FieldObject::InteractType> FieldItem::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::check, T::pick};
}

void FieldItem::Pick() {
    if (param.idList.empty()) return;
    // A full inventory gives 0 and an overfull one a negative number; both end the pick before
    // anything has moved.
    if (Storage::MaxInventoryNow() - Storage::SumCountableItem(Storage::DefaultStoragePlace) <= 0) {
        Utility::TransToast("etc/no_inventory_space", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    const std::string fieldDB = FieldManager::GetFullPath4AccessFieldStorageDB(false);
    // An item whose piece could not be moved stays where it lies.
    if (Storage::MoveItem(param.idList.front(), 1, Storage::DefaultStoragePlace, fieldDB, {}) < 0) return;
    if (auto* fieldObject = Owner().GetComponent<FieldObject>())
        fieldObject->Delete(true);
    else
        Engine::Object::Destroy(Owner());
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pickUpSE, 0.4f);
}

std::string FieldItem::DumpJSON() {
    ordered_json j;
    j["nameList"] = param.nameList;
    j["idList"] = param.idList;
    return j.dump();
}

// Replaces both lists, and a missing key leaves its list empty. Malformed text or a value of the
// wrong type throws.
void FieldItem::LoadJSON(const std::string& json) {
    const ordered_json j = ordered_json::parse(json);
    param.nameList = j.value("nameList", std::vector<std::string>{});
    param.idList = j.value("idList", std::vector<std::int64_t>{});
}

// Each part is added only when it is not found, so enabling again adds no second one. With centre
// 0.3 and size 0.6, the obstacle reaches from height 0 to 0.6.
void FieldItem::OnEnable() {
    if (!Owner().GetComponentInChildren<Engine::Collider>(true))
        Owner().AddComponent<Engine::BoxCollider>(glm::vec3(0.0f, 0.3f, 0.0f), glm::vec3(0.6f));
    if (!Owner().GetComponent<Engine::NavObstacle>()) {
        auto& obstacle = Owner().AddComponent<Engine::NavObstacle>();
        obstacle.SetCentre({0.0f, 0.3f, 0.0f});
        obstacle.SetSize(glm::vec3(0.6f));
    }
}

}  // namespace Quarn::Field
