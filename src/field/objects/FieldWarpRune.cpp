/*
 * Takes the player to another scene, by way of a lock and, in a dungeon, a question about the
 * items found there. Check only names the destination; Warp tests the lock, asks if need be and
 * hands over to ChangeScene. The parameters travel as JSON in the field record, and LoadJSON also
 * sets the glow from them.
 */
#include "field/objects/FieldWarpRune.h"

#include <climits>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/ConfirmUI.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "platform/core/Object.h"
#include "platform/render/Light.h"
#include "ui/UIManager.h"

namespace Quarn::Field {

using nlohmann::ordered_json;

// Strictly less: a distance equal to ReachDistance is out of reach.
bool FieldWarpRune::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) < ReachDistance;
}

void FieldWarpRune::Check() {
    // A rune without a readable place name stays silent rather than showing a heading with nothing
    // after it.
    if (param.readbaleTargetPlaceName.empty()) return;
    Utility::Toast(Utility::Translate("etc/warp_destination", true) + "\n" +
                   Utility::Translate(param.readbaleTargetPlaceName, true));
}

std::vector<FieldObject::InteractType> FieldWarpRune::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::check, T::warp};
}

std::string FieldWarpRune::DumpJSON() {
    ordered_json j;
    j["targetSceneName"] = param.targetSceneName;
    j["targetFieldName"] = param.targetFieldName;
    j["targetReadableName"] = param.targetReadableName;
    j["lightRange"] = param.lightRange;
    j["lightIntensity"] = param.lightIntensity;
    j["unlockFlag"] = param.unlockFlag;
    j["readbaleTargetPlaceName"] = param.readbaleTargetPlaceName;
    return j.dump();
}

// Missing keys become empty or 0, so a record without unlockFlag gives an open rune, and one
// without lightIntensity sets its light's strength to 0.
void FieldWarpRune::LoadJSON(const std::string& json) {
    const ordered_json j = ordered_json::parse(json);
    param.targetSceneName = j.value("targetSceneName", std::string{});
    param.targetFieldName = j.value("targetFieldName", std::string{});
    param.targetReadableName = j.value("targetReadableName", std::string{});
    param.lightRange = j.value("lightRange", 0.0f);
    param.lightIntensity = j.value("lightIntensity", 0.0f);
    param.unlockFlag = j.value("unlockFlag", std::string{});
    param.readbaleTargetPlaceName = j.value("readbaleTargetPlaceName", std::string{});
    // Lights shine along a direction here, so only the glow's strength follows the record.
    if (auto* light = Owner().GetComponentInChildren<Engine::Light>(true)) light->SetIntensity(param.lightIntensity);
}

void FieldWarpRune::SetParam4Spawn(int) {
    if (auto* fieldObject = Owner().GetComponent<FieldObject>()) fieldObject->Insert2DB(prefabPath, std::nullopt, true);
}

void FieldWarpRune::Warp() {
    // An empty flag name means the rune has no lock.
    if (!param.unlockFlag.empty() && !Flag::Check(param.unlockFlag)) {
        Utility::TransToast("Field/meybe_unauthorized", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    auto* field = FieldManager::Instance();
    // Outside a dungeon, or with no field running, the scene changes without a question about
    // items.
    if (!field || !field->IsDungeon()) {
        ChangeScene(param.targetSceneName);
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // The scene name is copied into the lambda, so the answer works even if the rune is gone by
    // then.
    auto change = [scene = param.targetSceneName] { ChangeScene(scene); };
    // Both answers warp: yes fetches the items first and then changes the scene, no only changes
    // it.
    ui->ConfirmCanvas().Init(
        Utility::Translate("etc/would_you_like_to_bring_items_from_dungeon", true),
        [change] {
            FieldManager::GetItemsFromDungeon(INT_MAX);
            change();
        },
        change);
}

void FieldWarpRune::ChangeScene(const std::string& sceneName) {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::warpSE, 0.4f);
    Quarn::Scene::SceneChangeService(sceneName).CahangeScene();
}

}  // namespace Quarn::Field
