/*
 * Carries a chest from its spawn draw to its opening, with param as the state that the look, the
 * menu and the lock check all read. SetParam4Spawn fills param and inserts the object's row, and
 * LoadJSON restores it and shows the matching look. OpenChest then either brings up the unlock
 * window or marks the chest opened and starts the loot. Unlock sets the difficulty to 0, after
 * which the next OpenChest gets past the lock check.
 */
#include "field/chests/FieldChest.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/chests/BeatingChest.h"
#include "field/minigame/UnlockFailTrap.h"
#include "items/loot/LootManager.h"
#include "platform/core/Object.h"
#include "platform/model/Animator.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "ui/UIManager.h"
#include "ui/unlock/UnlockUI.h"
#include "worldmap/objects/ModelLook.h"

namespace Quarn::Field {

using nlohmann::ordered_json;

// The distance is measured in three dimensions, so height counts, and a chest exactly 2.0 away is
// still in reach.
bool FieldChest::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

void FieldChest::Check() {
    auto* fieldObject = Owner().GetComponent<FieldObject>();
    Utility::Toast(fmt::format("Chest! {},{},{},{},{}", param.rarity, param.difficulty, param.isOpen,
                               fieldObject ? fieldObject->ObjID() : -1,
                               fieldObject ? Engine::EnumName(fieldObject->ObjType()) : std::string_view("none")));
}

std::vector<FieldObject::InteractType> FieldChest::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    // An opened chest can still be walked to, but it no longer offers opening.
    if (param.isOpen) return {T::move};
    return {T::move, T::open_chest};
}

std::string FieldChest::DumpJSON() {
    ordered_json j;
    j["seed"] = param.seed;
    j["rarity"] = param.rarity;
    j["level"] = param.level;
    j["difficulty"] = param.difficulty;
    j["isOpen"] = param.isOpen;
    // The trap is stored as its number, so reordering the enumerators would change the meaning of
    // rows already written.
    j["trapType"] = static_cast<int>(param.trapType);
    return j.dump();
}

void FieldChest::LoadJSON(const std::string& json) {
    // Malformed text throws here, while a missing key below just takes its default.
    const ordered_json j = ordered_json::parse(json);
    param.seed = j.value("seed", 0);
    param.rarity = j.value("rarity", 0);
    param.level = j.value("level", 0);
    param.difficulty = j.value("difficulty", 0);
    param.isOpen = j.value("isOpen", false);
    param.trapType = static_cast<G::LockTrapType>(j.value("trapType", 0));
    // Only the lid is replayed for a chest stored open; SetOpened would charge the hunger and play
    // the sound again on each load.
    if (param.isOpen) OpenAnim();
    if (param.rarity == 5) ModelLook::Apply(Owner(), goldenMatPath);
    if (param.rarity == 4) ModelLook::Apply(Owner(), silverMatPath);
}

void FieldChest::SetParam4Spawn(int callCount) {
    auto* fieldObject = Owner().GetComponent<FieldObject>();
    if (!fieldObject) return;
    // With useSceneParam the designer's param is stored as it stands and no spawn draw is made, so
    // the chest always gets its row.
    if (!useSceneParam) {
        const auto& field = FieldManager::Instance()->FieldParam();
        const auto rolled = ChestRules::RollChest(field.seed, field.level, callCount, spawnRate, param);
        // A failed spawn draw leaves before the insert, so no row is written and param keeps its
        // old values.
        if (!rolled) return;
        param = *rolled;
    }
    fieldObject->Insert2DB(prefabPath, std::nullopt, true);
}

void FieldChest::OpenChest() {
    if (param.isOpen) return;
    auto* field = FieldManager::Instance();
    if (field) field->StopPlayerMove();
    // A player with no HP left is refused before the lock is looked at, so neither the unlock
    // window nor the loot can be reached.
    if (PlayerManager* player = Locator::GetPlayerManager(); player && player->HP() <= 0) {
        Utility::TransToast("etc/need_recover_hp_to_do_the_action", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    // A locked chest ends here without loot; it takes another call, once the difficulty is 0, to
    // open it.
    if (Locked()) {
        if (auto* activity = PlayerActivityManager::Instance())
            activity->TryTutorial(PlayerActivityManager::Tutorial::unlock, "unlock");
        ShowUnlockCanvas();
        return;
    }
    auto* loot = Item::Loot::LootManager::Instance();
    // This test must stay ahead of SetOpened: a chest marked opened while other loot is still
    // being handed out would be stored open without giving its own.
    if (!loot || Item::Loot::LootManager::IsGettingItem()) return;
    if (field) field->DestroyInteractContextCanvas();
    // isOpen is set before the loot starts, so a second call during the handout returns at the
    // top.
    SetOpened();
    loot->OpenFieldChest(param.seed, param.rarity, quantityUPBonus_, qualityUPBonus_, param.level);
}

void FieldChest::ShowUnlockCanvas() {
    UIManager* ui = UIManager::Instance();
    Engine::Object* canvas = ui ? ui->UnlockCanvas() : nullptr;
    auto* unlock = canvas ? canvas->GetComponent<UnlockUI>() : nullptr;
    if (!unlock) return;
    // The window is given its chest before it is shown.
    unlock->Init(*this, true);
    canvas->SetActive(true);
}

// The result is the chest's state, not whether this call opened it: true also for one that was
// open before, false when the lock, the player's HP or running loot stopped it.
bool FieldChest::TryOpen() {
    OpenChest();
    return param.isOpen;
}

void FieldChest::Unlock() {
    param.difficulty = 0;
    // An object ID of -1 skips the write, and the change then lives in param only.
    if (auto* fieldObject = Owner().GetComponent<FieldObject>(); fieldObject && fieldObject->ObjID() != -1)
        fieldObject->UpdateJSON2DB();
}

void FieldChest::DoDisapearTrap() {
    if (auto* fieldObject = Owner().GetComponent<FieldObject>())
        fieldObject->Delete(true);
    else
        Engine::Object::Destroy(Owner());
}

void FieldChest::TriggerTrap() {
    UnlockFailTrap::OnStartTrap(this);
}

std::string FieldChest::GetName() const {
    const std::string term = ChestRules::TitleTerm(param.rarity);
    // A rarity without a term, such as 50, gives an empty name instead of a bare level.
    if (term.empty()) return {};
    return fmt::format("{} LV.{}", Utility::Translate(term, true), param.level);
}

// Checks neither the lock nor isOpen and hands out no loot, so Open, which comes straight here,
// opens even a locked chest.
void FieldChest::SetOpened() {
    param.isOpen = true;
    if (auto* fieldObject = Owner().GetComponent<FieldObject>(); fieldObject && fieldObject->ObjID() != -1)
        fieldObject->UpdateJSON2DB();
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddHunger(kOpenHunger);
    OpenAnim();
    if (param.rarity == ChestRules::kBeatingRarity)
        Locator::GetSpeaker().PlaySound(SpeakerPaths::RareChestOpen, 0.4f);
    else
        Locator::GetSpeaker().PlayChestOpenSound(0.4f);
}

void FieldChest::OpenAnim() {
    // The living chest moves its lid through BeatingChest, so it returns without trying an
    // Animator even when that component is absent.
    if (param.rarity == ChestRules::kBeatingRarity) {
        if (auto* beating = Owner().GetComponent<BeatingChest>()) beating->Open();
        return;
    }
    if (auto* animator = Owner().GetComponentInChildren<Engine::Animator>()) animator->Play("open");
}

}  // namespace Quarn::Field
