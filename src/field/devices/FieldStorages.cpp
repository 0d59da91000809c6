/*
 * Implements two item storages, an ice barrel and a weapon rack, on the shared Placeable helpers
 * for setting down, opening and removal. Each finds its contents by a place name made from its row
 * ID and item name, so UseStorage and Dump have to pass the same one. The barrel adds a frost
 * effect, and the rack keeps its level and a display flag as JSON.
 */
#include "field/devices/FieldStorages.h"

#include <nlohmann/json.hpp>

#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/devices/Placeables.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Light.h"

namespace Quarn::Field::FieldStorage {

namespace {

// Gives -1 without a FieldObject, and storages of one kind that share this value also share a
// place name.
std::int64_t RowID(const Engine::Component& kind) {
    auto* fieldObject = kind.Owner().GetComponent<FieldObject>();
    return fieldObject ? fieldObject->ObjID() : -1;
}

bool HasType(const Quarn::Item::Item::ItemInfo& info, std::initializer_list<G::ItemType> types) {
    // Item types arrive as text, so the enumerators' spelling must equal the stored type names; a
    // text that matches none is refused.
    for (G::ItemType type : types)
        if (info.type == Engine::EnumName(type)) return true;
    return false;
}

}  // namespace

// ---- the ice barrel ----

void FieldIceBarrel::Put(std::int64_t itemID) {
    Placeable::Put(PrefabPath, itemID);
}

bool FieldIceBarrel::Accepts(const Quarn::Item::Item::ItemInfo& info) {
    using T = G::ItemType;
    return HasType(info, {T::seed, T::food, T::crop, T::melody_apple});
}

std::string FieldIceBarrel::PlaceName() const {
    return FieldStorageUtility::GenPlaceName(RowID(*this), ItemName);
}

void FieldIceBarrel::Awake() {
    // The model's frost glitter, and a cold light over the lid.
    if (Engine::Object* frost = Owner().FindDeep("frost")) particle = Engine::Handle<Engine::Object>(*frost);
    Engine::Object& lamp = Engine::Object::Create("spotLight", &Owner());
    lamp.SetLocalPosition({0.0f, 1.6f, 0.0f});
    lamp.SetLocalEulerAngles({80.0f, 0.0f, 0.0f});
    auto& light = lamp.AddComponent<Engine::Light>();
    light.SetColor({0.6f, 0.85f, 1.0f});
    light.SetIntensity(0.6f);
    spotLight = Engine::Handle<Engine::Object>(lamp);
    // Lamp and glitter start switched off; FrostEffect turns them on.
    lamp.SetActive(false);
    if (particle) particle->SetActive(false);
}

bool FieldIceBarrel::IsReach(const glm::vec3& actorPos) {
    return Placeable::InReach(Owner(), actorPos, ReachDistance);
}

std::vector<FieldObject::InteractType> FieldIceBarrel::GetInteractTypeList() {
    // Building the list also plays the sound and starts a frost run, so each further call repeats
    // both.
    Locator::GetSpeaker().PlaySound(SpeakerPaths::IceBarrelSE, 0.4f);
    StartRoutine(FrostEffect());
    using T = FieldObject::InteractType;
    return {T::move, T::storage, T::dump};
}

Engine::Routine FieldIceBarrel::FrostEffect() {
    // Each run puts the lights out ten seconds after its own start, even while a later run is still going.
    if (spotLight) spotLight->SetActive(true);
    if (particle) particle->SetActive(true);
    co_await Engine::Seconds(EffectSec);
    // The handles are tested again because the objects may have gone during the wait.
    if (spotLight) spotLight->SetActive(false);
    if (particle) particle->SetActive(false);
}

std::string FieldIceBarrel::GetName() const {
    return Utility::Translate("Item/ice_barrel", true);
}

void FieldIceBarrel::UseStorage() {
    Placeable::OpenStorage(*this, UIPrefabPath, Capacity(), PlaceName(), &FieldIceBarrel::Accepts);
}

void FieldIceBarrel::Dump() {
    // Takes the same place name that UseStorage opens, which ties the removal to this barrel's own
    // contents.
    Placeable::Remove(*this, ItemName, PlaceName());
}

// ---- the weapon rack ----

void FieldWeaponRack::Put(std::int64_t itemID, int level) {
    // The rack does not exist until Placeable::Put makes it, so its level is set through a
    // callback that holds the number by value.
    Placeable::Put(PrefabPath, itemID, std::nullopt, [level](Engine::Object& object) {
        if (auto* rack = object.GetComponent<FieldWeaponRack>()) rack->param.level = level;
    });
}

std::string FieldWeaponRack::PlaceName() const {
    return FieldStorageUtility::GenPlaceName(RowID(*this), ItemName);
}

bool FieldWeaponRack::IsReach(const glm::vec3& actorPos) {
    return Placeable::InReach(Owner(), actorPos, ReachDistance);
}

std::vector<FieldObject::InteractType> FieldWeaponRack::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    // Has no side effects, unlike the barrel's list.
    return {T::move, T::storage, T::dump};
}

std::string FieldWeaponRack::DumpJSON() {
    nlohmann::ordered_json j;
    j["popWeaponNames"] = param.popWeaponNames;
    j["level"] = param.level;
    return j.dump();
}

void FieldWeaponRack::LoadJSON(const std::string& json) {
    const auto j = nlohmann::ordered_json::parse(json);
    param.popWeaponNames = j.value("popWeaponNames", false);
    // A row without a level reads as level 1, not 0.
    param.level = j.value("level", 1);
}

std::string FieldWeaponRack::GetName() const {
    return Utility::Translate("Item/weapon_rack", true);
}

void FieldWeaponRack::UseStorage() {
    // Only items whose type text is exactly "weapon" pass this filter.
    Placeable::OpenStorage(*this, UIPrefabPath, Capacity(), PlaceName(),
                           [](const Quarn::Item::Item::ItemInfo& info) { return info.type == "weapon"; });
}

void FieldWeaponRack::Dump() {
    // The name depends on the row ID, so it is built here while the rack and its FieldObject still
    // exist.
    Placeable::Remove(*this, ItemName, PlaceName());
}

}  // namespace Quarn::Field::FieldStorage
