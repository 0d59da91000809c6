/*
 * Carries the player through a joined doorway and holds the join in three forms: a handle to the
 * partner, a pair of names written as JSON, and a navigation link. Awake fills unset markers from
 * the child objects, and Start hides the arrival markers. SetPair records the partner for this end
 * only, so the caller must set the other end too. InsertParam2DB, LinkToPair and UseMovePoint all
 * read the partner through PairPoint and must cope with null, since an end may stay unjoined.
 */
#include "field/layout/MovePoint.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/sound/Speaker.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/npc/FieldNPC.h"
#include "platform/core/Log.h"
#include "platform/model/Model.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavLink.h"
#include "platform/render/MeshRenderer.h"
#include "worldmap/environment/EnvironmentEffectManager.h"
#include "worldmap/light/AbstractLightManager.h"

namespace Quarn::Field {

namespace {

constexpr std::int32_t kDungeonMasterRarity = 100;

// Searches the whole scene on each call, so the answer follows the NPCs present at that moment.
// Only a rarity of exactly kDungeonMasterRarity counts.
bool DungeonMasterInScene() {
    for (const FieldNPC* npc : Engine::World::Get().FindObjectsOfType<FieldNPC>())
        if (npc->param.rarity == kDungeonMasterRarity) return true;
    return false;
}

}  // namespace

void MovePoint::Awake() {
    // Only empty handles are filled, so markers set beforehand win. Position and rotation both
    // fall back on the same "come" child; if that is missing too, ComePosition and ComeRotation
    // use the owner's own transform.
    if (!parrentRoom) parrentRoom = Owner().Parent();
    if (!comePositionTarget) comePositionTarget = Owner().Find("come");
    if (!comeRotationTarget) comeRotationTarget = Owner().Find("come");
    if (!distanceCalcPoint) distanceCalcPoint = Owner().Find("reach");
    for (const std::string& name : extraDistanceCalcPointNames)
        if (auto* point = Owner().Find(name)) extraDistanceCalcPoints.emplace_back(point);
}

void MovePoint::Start() {
    // The arrival markers help the designer only.
    if (auto* rotation = comeRotationTarget.Get())
        if (auto* arrow = rotation->Find("arrow")) Engine::Object::Destroy(*arrow);
    // Only the renderers are switched off. The marker object has to stay, because ComePosition
    // reads its transform later.
    if (auto* position = comePositionTarget.Get())
        for (auto* renderer : position->GetComponentsInChildren<Engine::MeshRenderer>(true))
            renderer->SetEnabled(false);
}

// One point within ReachDistance is enough, and exactly 3.5 still counts. Extra points whose
// handle is empty are skipped.
bool MovePoint::IsReach(const glm::vec3& actorPos) {
    if (glm::distance(actorPos, DistanceCalcPoint().Position()) <= ReachDistance) return true;
    for (const auto& extra : extraDistanceCalcPoints)
        if (extra && glm::distance(actorPos, extra->Position()) <= ReachDistance) return true;
    return false;
}

// A doorway offers no check in its menu, so a call can only be a caller's mistake.
void MovePoint::Check() {
    throw std::logic_error("a doorway offers no check in its menu");
}

Engine::Object& MovePoint::DistanceCalcPoint() const {
    if (auto* point = distanceCalcPoint.Get()) return *point;
    return Owner();
}

void MovePoint::SetPair(IMovePoint* movePoint, bool allowOverwrite) {
    // Without allowOverwrite an existing partner stays. The controller relies on this to keep
    // restored joins when it applies the drawn ones.
    if (!allowOverwrite && PairPoint()) return;
    // The handle holds a Component, so the interface is cast across to it here and back in
    // PairPoint. A null argument, or an IMovePoint that is no Component, leaves the end without a
    // partner.
    pairPoint_ = dynamic_cast<Engine::Component*>(movePoint);
}

IMovePoint* MovePoint::PairPoint() const {
    return dynamic_cast<IMovePoint*>(pairPoint_.Get());
}

glm::vec3 MovePoint::ComePosition() const {
    const auto* target = comePositionTarget.Get();
    return target ? target->Position() : Owner().Position();
}

glm::vec3 MovePoint::ComeRotation() const {
    const auto* target = comeRotationTarget.Get();
    const glm::vec3 euler = target ? target->EulerAngles() : Owner().EulerAngles();
    return FieldObject::NormalizeEuler(euler);
}

// Malformed text, a value that is no object and a field of the wrong type all give nullopt:
// {"name": 5} fails because the number cannot be read as a string. Missing keys are accepted and
// become empty names.
std::optional<IMovePointParam> IMovePointParam::FromJson(const std::string& json) {
    try {
        const auto j = nlohmann::json::parse(json);
        if (!j.is_object()) return std::nullopt;
        return IMovePointParam{j.value("name", std::string{}), j.value("pairName", std::string{})};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string MovePoint::DumpJSON() {
    nlohmann::ordered_json j;
    j["name"] = param_.name;
    j["pairName"] = param_.pairName;
    return j.dump();
}

// Unlike FromJson, this lets parse and type errors reach the caller. It fills only the stored
// names and does not touch the partner handle.
void MovePoint::LoadJSON(const std::string& json) {
    const auto j = nlohmann::json::parse(json);
    param_.name = j.value("name", std::string{});
    param_.pairName = j.value("pairName", std::string{});
}

void MovePoint::InsertParam2DB() {
    // The names are taken afresh from the scene before the insert, because DumpJSON writes param_
    // and not the live partner. An unjoined end gets an empty pairName.
    param_.name = Owner().Name();
    const auto* pair = PairPoint();
    param_.pairName = pair ? pair->Name() : std::string{};
    if (auto* object = Owner().GetComponent<FieldObject>()) object->Insert2DB("dummy", std::nullopt, true);
}

void MovePoint::LinkToPair() {
    auto* pair = PairPoint();
    if (!pair) return;
    // A repeated call replaces the earlier link, so this end holds at most one.
    if (auto* old = link_.Get()) Engine::Object::DestroyImmediate(*old);
    // One way: from this doorway to where the partner's arrivals stand; the partner makes the way back.
    auto& link = Owner().AddComponent<Engine::NavLink>(Owner().InverseTransformPoint(DistanceCalcPoint().Position()),
                                                       Owner().InverseTransformPoint(pair->ComePosition()), false);
    link_ = &link;
}

void MovePoint::UseMovePoint() {
    // The seal is tested before the partner, so a sealed doorway reports the seal even when it is
    // unjoined.
    if (isBlockedByDengeonMaster && DungeonMasterInScene()) {
        Utility::TransToast("Field/sealed_by_dungeon_master", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    auto* pair = PairPoint();
    if (!pair) {
        // A doorway of a room that stayed for its other doorways leads nowhere.
        Utility::TransToast("Field/doorway_leads_nowhere", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    Speaker::Instance().PlaySound(SpeakerPaths::walkSE);
    if (auto* manager = Locator::GetFieldManager()) manager->DeactivateInteract(&Owner());

    if (auto* player = FieldPlayer::Instance()) {
        // The arrival point and facing come from the partner's markers; this end's own serve those
        // who arrive here.
        const glm::vec3 position = pair->ComePosition();
        player->SetDestination(position);
        player->MovePos(position);
        player->Owner().SetEulerAngles(pair->ComeRotation());
        player->IsIndoor(true);
    }

    // Weather and light are updated last, once the player has been moved and marked as indoors.
    if (auto* weather = EnvironmentEffect::EnvironmentEffectManager::Instance()) weather->CheckClimateAndSetEffect();
    if (auto* light = Engine::World::Get().FindObjectOfType<AbstractLightManager>()) light->UpdateLightIntensity();
}

}  // namespace Quarn::Field
