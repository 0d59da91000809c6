/*
 * Prices and carries out a rune's jump to a stored field, and keeps named spots for anchors. Both
 * devices hold their settings in param, which DumpJSON and LoadJSON turn to and from JSON; a
 * setter changes param first and then has the FieldObject update its row. Using a rune records it
 * in one handle shared by the whole file, and LastAccessedRune reads that handle back. Warp loads
 * the destination, prices it through CalcDistance and CalcBaseWarpCost, and spends mana and
 * changes the scene only once its checks have passed.
 */
#include "field/devices/FieldWarpDevices.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "dialogs/GeneralTextInputUI.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/devices/FieldMMEProvider.h"
#include "field/devices/Placeables.h"
#include "items/Storage.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/location/GeoFrame.h"
#include "player/PlayerManager.h"
#include "player/effects/PlayerEffectBuffs.h"
#include "player/effects/PlayerEffectHook.h"

namespace Quarn::Field::Device {

namespace {

// Shared by all runes, so opening another rune's window replaces the one held here. It is empty
// until a first rune has been used.
Engine::Handle<FieldPlayerWarpRune> lastAccessedRune;

// Returns nothing, which lets Warp show the reason and leave in a single return statement.
void Refuse(std::string_view term) {
    Utility::TransToast(term, true, std::string(SpeakerPaths::ngSE1));
}

glm::vec3 PlayerPosition() {
    if (auto* player = Engine::World::Get().FindObjectOfType<FieldPlayer>()) return player->Owner().Position();
    return glm::vec3(0.0f);
}

}  // namespace

// ---- the player's warp rune ----

FieldPlayerWarpRune* FieldPlayerWarpRune::LastAccessedRune() {
    // May be null, for instance before any rune has been used, so callers must test the result.
    return lastAccessedRune.Get();
}

void FieldPlayerWarpRune::Put(std::int64_t itemID) {
    Placeable::Put(PrefabPath, itemID, std::string(SpeakerPaths::MagickItemSE1));
}

void FieldPlayerWarpRune::SetFieldName(const std::string& name) {
    param.fieldName = name;
    Save();
}

// Leaves x, y and z as they were; Warp ignores them while warpEntrance is set.
void FieldPlayerWarpRune::SetDestEntrance() {
    param.warpEntrance = true;
    Save();
}

// Clears warpEntrance along with storing the point, since Warp uses the coordinates only when that
// flag is off.
void FieldPlayerWarpRune::SetDestPosition(float x, float y, float z) {
    param.warpEntrance = false;
    param.x = x;
    param.y = y;
    param.z = z;
    Save();
}

float FieldPlayerWarpRune::CalcDistance(const FieldDB::FieldParam& dstFieldParam) {
    FieldManager* field = FieldManager::Instance();
    if (!field) return 0.0f;
    const auto from = FieldDB::GetCoodinatesFromMapDB(field->FieldParam());
    const auto to = FieldDB::GetCoodinatesFromMapDB(dstFieldParam);
    // A place missing on either side counts as no distance, which makes the base cost 0 before the
    // effects apply.
    if (!from || !to) return 0.0f;
    const glm::dvec3 a = Engine::MapOrigin::ToWorld(from->latitude, from->longitude);
    const glm::dvec3 b = Engine::MapOrigin::ToWorld(to->latitude, to->longitude);
    // Only x and z enter the distance, so height is left out: points 300 apart in x and 400 in z
    // are 500 apart whatever their y.
    return static_cast<float>(glm::distance(glm::dvec2(a.x, a.z), glm::dvec2(b.x, b.z)));
}

int FieldPlayerWarpRune::CalcBaseWarpCost(float distance) {
    // The division by ten is cut down to a whole number: a distance of 1234 starts at 123, and
    // anything under 10 starts at 0. Each effect then receives the result of the one before it, so
    // their order can matter.
    int cost = BaseCostOf(distance);
    if (PlayerEffectHook* holder = PlayerEffectHook::Instance())
        for (auto* buff : holder->Owner().GetComponents<Quarn::PlayerEffect::IWarpMMECostBuff>())
            cost = buff->CalcMMECost(cost);
    return cost;
}

bool FieldPlayerWarpRune::IsReach(const glm::vec3& actorPos) {
    return Placeable::InReach(Owner(), actorPos, ReachDistance);
}

std::vector<FieldObject::InteractType> FieldPlayerWarpRune::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::use_device, T::warp, T::dump};
}

std::string FieldPlayerWarpRune::GetName() const {
    return Utility::Translate("Item/player_warp_rune", true);
}

void FieldPlayerWarpRune::Use() {
    if (FieldManager* field = FieldManager::Instance()) {
        field->StopPlayerMove();
        field->DeactivateInteract(&Owner());
    }
    // Set before the window is created, so code that runs during its creation already finds this
    // rune.
    lastAccessedRune = Engine::Handle<FieldPlayerWarpRune>(*this);
    Engine::Templates::Instantiate(UIPrefabPath, Engine::World::Get().Find("Canvases"));
    Locator::GetSpeaker().PlaySound(SpeakerPaths::MagickItemSE1, 0.4f);
}

// The checks run from the player's health through the destination to the mana, and each refusal
// leaves before anything is spent or changed. Keep new checks above the call that consumes mana.
void FieldPlayerWarpRune::Warp() {
    PlayerManager* player = PlayerManager::Instance();
    if (player && player->HP() <= 0) return Refuse("etc/need_recover_hp_to_do_the_action");
    // The name is tested before Load, so an unset rune or one whose field has no record is turned
    // away here.
    if (param.fieldName.empty() || !FieldDB::HasRecord(param.fieldName))
        return Refuse("etc/not_set_field_or_invalid_field");
    const FieldDB::FieldParam destination = FieldDB::Load(param.fieldName);
    // A record whose time is 0 or below never expires.
    if (destination.IsExpiredAt(UnixTime::Now())) return Refuse("etc/the_dungeon_dose_not_exist");
    const int cost = CalcBaseWarpCost(CalcDistance(destination));
    // Having exactly the cost is enough: with a cost of 123, 123 available passes and 122 is
    // refused.
    if (FieldMMEProvider::GetAvailableMMEInField() < cost) return Refuse("etc/not_enough_mme");
    FieldMMEProvider::ConsumeMMEFromMMEProviders(cost, PlayerPosition());
    Locator::GetSpeaker().PlaySound(SpeakerPaths::warpSE, 0.4f);
    // The destination and any landing point are handed over before the scene change starts. With
    // warpEntrance set, no landing point is passed on.
    FieldManager::SetStaticFieldParam(destination);
    if (!param.warpEntrance) FieldPlayer::SetWarpPos({param.x, param.y, param.z});
    Quarn::Scene::SceneChangeService(destination.sceneName).CahangeScene();
}

void FieldPlayerWarpRune::Dump() {
    Placeable::Remove(*this, ItemName);
}

std::string FieldPlayerWarpRune::DumpJSON() {
    nlohmann::ordered_json j;
    j["fieldName"] = param.fieldName;
    j["mmeSaveLevel"] = param.mmeSaveLevel;
    j["warpEntrance"] = param.warpEntrance;
    j["x"] = param.x;
    j["y"] = param.y;
    j["z"] = param.z;
    return j.dump();
}

// A missing key takes the same default as a new Param, so a record without warpEntrance leads to
// the entrance. The keys must match those written by DumpJSON.
void FieldPlayerWarpRune::LoadJSON(const std::string& json) {
    const auto j = nlohmann::ordered_json::parse(json);
    param.fieldName = j.value("fieldName", std::string());
    param.mmeSaveLevel = j.value("mmeSaveLevel", 0);
    param.warpEntrance = j.value("warpEntrance", true);
    param.x = j.value("x", 0.0f);
    param.y = j.value("y", 0.0f);
    param.z = j.value("z", 0.0f);
}

void FieldPlayerWarpRune::Save() {
    // Without a FieldObject there is no row to update, and the change stays in param only.
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) fieldObject->UpdateJSON2DB();
}

// ---- the warp anchor ----

void WarpAnchor::Put(std::int64_t itemID) {
    Engine::Object* player = FieldManager::PlayerTrans();
    const glm::vec3 at = player->Position();
    // The object appears one unit above the player, while the anchor records the player's own
    // position. With the player at height 2 the object starts at 3 and anchorY is 2.
    FieldObject* object = FieldObject::MakeInstance(PrefabPath, at + glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f));
    if (!object) return;
    auto* anchor = object->Owner().GetComponent<WarpAnchor>();
    if (!anchor) return;
    anchor->param.anchorName = Utility::Translate("Item/player_warp_anchor", true);
    anchor->param.anchorX = at.x;
    anchor->param.anchorY = at.y;
    anchor->param.anchorZ = at.z;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::MagickItemSE1, 0.4f);
    // The parameters are filled in before the insert, so the anchor is complete when it is stored.
    // The item is taken last: if the object or its WarpAnchor component could not be had, the
    // player keeps it.
    object->Insert2DB(PrefabPath, std::nullopt, true);
    Storage::SubItemByID(itemID, 1);
}

// Being static, it can read an anchor's record without the anchor itself. Text that cannot be
// parsed, or a key of the wrong type, gives nullopt and a warning; a missing key only takes its
// default.
std::optional<WarpAnchor::Param> WarpAnchor::ParseParam(const std::string& json) {
    try {
        const auto j = nlohmann::ordered_json::parse(json);
        Param p;
        p.anchorName = j.value("anchorName", std::string());
        p.anchorX = j.value("anchorX", 0.0f);
        p.anchorY = j.value("anchorY", 0.0f);
        p.anchorZ = j.value("anchorZ", 0.0f);
        return p;
    } catch (const std::exception& e) {
        Engine::Log::Warning("warp anchor: unreadable record ({})", e.what());
        return std::nullopt;
    }
}

void WarpAnchor::SetName(const std::string& name) {
    param.anchorName = name;
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) fieldObject->UpdateJSON2DB();
}

bool WarpAnchor::IsReach(const glm::vec3& actorPos) {
    return Placeable::InReach(Owner(), actorPos, ReachDistance);
}

void WarpAnchor::Check() {
    Utility::Toast(fmt::format("{}, {} {} {}", GetName(), param.anchorX, param.anchorY, param.anchorZ));
}

std::vector<FieldObject::InteractType> WarpAnchor::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::use_device, T::dump};
}

std::string WarpAnchor::GetName() const {
    // An empty name falls back to the translated item name, so clearing the name still leaves
    // something to show.
    if (!param.anchorName.empty()) return param.anchorName;
    return Utility::Translate("Item/player_warp_anchor", false);
}

void WarpAnchor::Use() {
    if (FieldManager* field = FieldManager::Instance()) {
        field->StopPlayerMove();
        field->DeactivateInteract(&Owner());
    }
    // The callback runs after Use has returned, when the anchor may already be gone. It therefore
    // holds a handle and tests it, instead of capturing this.
    Engine::Handle<WarpAnchor> self(*this);
    const std::optional<std::string> preset =
        param.anchorName.empty() ? std::nullopt : std::optional<std::string>(param.anchorName);
    Quarn::UI::GeneralTextInputUI::Generate(
        Utility::Translate("warp_anchor/input_title", true), "",
        [self](const std::string& name) {
            if (self) self->SetName(name);
        },
        {}, NameCharLimit, preset);
}

void WarpAnchor::Dump() {
    if (FieldManager* field = FieldManager::Instance()) field->StopPlayerMove();
    Placeable::Remove(*this, ItemName);
}

std::string WarpAnchor::DumpJSON() {
    nlohmann::ordered_json j;
    j["anchorName"] = param.anchorName;
    j["anchorX"] = param.anchorX;
    j["anchorY"] = param.anchorY;
    j["anchorZ"] = param.anchorZ;
    return j.dump();
}

void WarpAnchor::LoadJSON(const std::string& json) {
    // A record that cannot be read leaves the present parameters untouched.
    if (auto p = ParseParam(json)) param = *p;
}

}  // namespace Quarn::Field::Device
