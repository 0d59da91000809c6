/*
 * Takes a tilled mound from empty to planted and keeps its stored record in step. Planting creates
 * a separate crop object above the mound, gives it its growth data and stores it, and only then
 * marks the mound used, shuts its colliders and updates the mound's own record. Loading that
 * record repeats the collider step, because the record holds the flag and not the colliders.
 * Wetness is set from outside and changes only the look.
 */
#include "field/farm/FieldDirtMound.h"

#include <nlohmann/json.hpp>

#include "app/time/GameTime.h"
#include "app/time/UnixTime.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/farm/FarmItemChoice.h"
#include "field/farm/FieldCrop.h"
#include "items/Item.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "worldmap/objects/ModelLook.h"

namespace Quarn::Field {

namespace {

// A growing crop stands this far above its mound's origin.
constexpr float kCropHeight = 0.6f;
// A part of the mound's model; its parent is the model the looks change.
constexpr const char* kMoundPart = "heap";

}  // namespace

std::string FieldDirtMound::Param::ToJson() const {
    nlohmann::ordered_json j;
    j["isUsed"] = isUsed;
    return j.dump();
}

FieldDirtMound::Param FieldDirtMound::Param::FromJson(std::string_view json) {
    Param p;
    // Malformed text makes parse() throw and a missing "isUsed" makes at() throw, so a broken
    // record is an error and not an unplanted mound.
    p.isUsed = nlohmann::json::parse(json).at("isUsed").get<bool>();
    return p;
}

void FieldDirtMound::LoadJSON(const std::string& json) {
    param = Param::FromJson(json);
    // Colliders only go off here: a record with isUsed false does not switch them back on.
    if (param.isUsed) DisableColliders();
}

bool FieldDirtMound::IsReach(const glm::vec3& actorPos) {
    // Height counts too, and the limit is excluded: 0.99 away is in reach, 1.0 is not.
    return glm::distance(actorPos, Owner().Position()) < ReachDistance;
}

std::vector<FieldObject::InteractType> FieldDirtMound::GetInteractTypeList() {
    return {FieldObject::InteractType::move, FieldObject::InteractType::plant};
}

bool FieldDirtMound::CanPlant(const glm::vec3& actorPos) {
    return !param.isUsed && IsReach(actorPos);
}

void FieldDirtMound::Plant(const std::string& cropTypeStr, int level, int rarity, int quality,
                           std::int64_t matureTime) {
    const auto kind = FieldCrop::GetCropTypeByStr(cropTypeStr);
    const auto season = GameTime::GetDateInfo().seaon;
    const std::string& path = FieldCrop::ChildCropResDict.at(kind);
    FieldObject* made =
        FieldObject::MakeInstance(path, Owner().Position() + glm::vec3(0.0f, kCropHeight, 0.0f), glm::vec3(0.0f));
    if (!made) return;
    auto* crop = made->Owner().GetComponent<FieldCrop>();
    if (!crop) {
        Engine::Log::Error("the growing crop {} carries no crop", path);
        return;
    }
    auto* self = Owner().GetComponent<FieldObject>();
    const float rate = FieldCrop::GetSeasonMatureTimeRateCorrection(kind, season);
    const int correction = FieldCrop::GetSeasonQualityCorrection(kind, season);
    // The season is read once, at planting, and acts twice: its rate goes into the maturity time
    // and its correction is added to the quality, so quality 5 with a correction of 2 gives 7.
    crop->Init(self ? self->ObjID() : -1, FarmRules::PlantedMatureTime(UnixTime::Now(), matureTime, rate),
               quality + correction, level, rarity, kind);
    // Init comes first, so the crop already holds its values when it is stored.
    made->Insert2DB(path);

    param.isUsed = true;
    DisableColliders();
    if (auto* manager = FieldManager::Instance()) manager->DeactivateInteract(&Owner());
    // This has to follow the change of isUsed, as DumpJSON writes param as it stands.
    if (self) self->UpdateJSON2DB();
}

void FieldDirtMound::SelectSeed() {
    if (param.isUsed) return;
    FarmItemChoice::Open(G::ItemType::seed, [](const Item::Item::ItemInfo& info) {
        return Item::Item::GetFieldFromItemInfoJson(info, "seed-type") == std::optional<std::string>("crop");
    });
}

void FieldDirtMound::SetWet(bool wet) {
    // Set before the model is looked up, so IsWet() gives the requested state even when the look
    // can't change.
    wet_ = wet;
    Engine::Object* part = Owner().FindDeep(kMoundPart);
    Engine::Object* model = part ? part->Parent() : nullptr;
    if (!model || !ModelLook::Apply(*model, wet ? WetMatResPath : DryMatResPath))
        Engine::Log::Warning("the dirt mound {} has no look to change", Owner().Name());
}

void FieldDirtMound::SetParam4Spawn(int) {
    param.isUsed = false;
    if (auto* self = Owner().GetComponent<FieldObject>()) self->Insert2DB(prefabPath);
}

void FieldDirtMound::DisableColliders() {
    for (auto* collider : Owner().GetComponentsInChildren<Engine::Collider>(true)) collider->SetEnabled(false);
}

}  // namespace Quarn::Field
