/*
 * Carries a map chest from its row's values to its loot. Init fills the fields, picks the look
 * and, on the map scene, starts the expiry watch; from then on OnClick chooses by state. An open
 * chest is destroyed, a locked one is handed to the unlock screen, and an unlocked one is opened,
 * marked in its row and passed to the loot manager. The open and difficulty states live both in
 * fields and in the row's JSON, so a change to one belongs with a change to the other.
 */
#include "worldmap/MapChest.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "field/minigame/UnlockFailTrap.h"
#include "items/loot/LootManager.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "ui/UIManager.h"
#include "ui/unlock/UnlockUI.h"
#include "worldmap/objects/ModelLook.h"

// The grown test comes first, so a grown chest of rarity 5 gets kGrownLook and not the golden one.
// An ungrown chest of rarity 2 yields nothing, and Init then leaves the model as it is.
std::optional<std::string_view> MapChest::LookOf(int chestRarity, bool isGrown) {
    if (isGrown) return kGrownLook;
    if (chestRarity <= 3) return std::nullopt;
    if (chestRarity == 4) return kSilverLook;
    if (chestRarity == 5) return kGoldenLook;
    throw std::invalid_argument("Rarity is too high: " + std::to_string(chestRarity));
}

void MapChest::Init(std::int64_t id, std::int32_t chestTimeLimit, int chestRarity, float lat, float lon,
                    bool chestIsOpen, int chestDifficulty, const std::string& chestTrap, std::int32_t chestSeed,
                    std::int32_t expireTime, bool isGrown) {
    (void)chestTimeLimit;
    SetRow(id, lat, lon, expireTime, G::MapObjectType::chest);
    // SetRow takes no seed, so it is stored here, both for the base's Seed() and for the chest's
    // own public field.
    seed_ = chestSeed;
    seed = chestSeed;
    rarity = chestRarity;
    isOpen = chestIsOpen;
    difficulty = chestDifficulty;
    trap = chestTrap;
    grown = isGrown;
    if (std::optional<std::string_view> look = LookOf(rarity, grown)) ModelLook::Apply(Owner(), *look);
    if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) StartRoutine(AutoExpire());
}

void MapChest::OnClick() {
    // Tested before reach and HP, so an opened chest can be cleared away by a tap from anywhere.
    if (isOpen) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::damageSE1, 0.4f);
        DestroyObj();
        return;
    }
    if (RefuseWhenDisturbed()) return;
    if (!InReach()) return;
    if (RefuseWithoutHP()) return;
    // This tap ends with the chest still closed. Once UnlockChest has brought the difficulty to 0,
    // a later call gets past this branch.
    if (difficulty > 0) {
        if (auto* activity = PlayerActivityManager::Instance())
            activity->TryTutorial(PlayerActivityManager::Tutorial::unlock, "unlock");
        if (UIManager* ui = UIManager::Instance())
            if (Engine::Object* canvas = ui->UnlockCanvas())
                if (auto* unlock = canvas->GetComponent<UnlockUI>()) {
                    unlock->Init(*this, true);
                    canvas->SetActive(true);
                }
        return;
    }
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    // Must come before SetOpened: a tap that finds other loot still being handed out leaves the
    // chest closed and costs no hunger.
    if (!loot || Quarn::Item::Loot::LootManager::IsGettingItem()) return;
    SetOpened();
    OpenMapChestInDB(id_);
    loot->OpenChest(*this, quantityUPBonus, qualityUPBonus);
}

void MapChest::SetOpened() {
    isOpen = true;
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddHunger(kOpenHunger);
    PlayOpenAnimation();
    RaiseNearEnemies(0, 99, kNoticeHalfSize);
}

void MapChest::PlayOpenAnimation() {
    opened_ = true;
    if (auto* animator = Owner().GetComponent<Engine::Animator>()) animator->Play("open");
}

void MapChest::OpenMapChestInDB(std::int64_t targetID) {
    // The whole JSON is read, changed and written back, so the other keys keep their values.
    std::optional<std::string> json = GetJSONByID(targetID);
    if (!json) return;
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(*json);
    record["open"] = "1";
    UpdateJSON(targetID, record.dump());
    // Just the text "1" counts as grown; a missing key or a number leaves the plant table alone.
    auto grownSeed = record.find("grown_seed");
    if (grownSeed != record.end() && grownSeed->is_string() && *grownSeed == "1" &&
        DBHelper::HasTable(DBHelper::PlantDBPath(), "plant"))
        DBHelper::ExeQuery(DBHelper::PlantDBPath(), "delete from plant where mapobj_id = ?", {targetID});
}

void MapChest::UnlockChest() {
    UpdateJSONValue(id_, "difficulty", "0");
    difficulty = 0;
}

void MapChest::StartOpenTimer(float sec) {
    StartRoutine(OpenAfter(sec));
}

// The wait ends in an ordinary OnClick, so a chest that was opened in the meantime is destroyed by
// it.
Engine::Routine MapChest::OpenAfter(float sec) {
    co_await Engine::Seconds{sec};
    OnClick();
}

void MapChest::DestroyObj() {
    Engine::Object::Destroy(Owner());
}

void MapChest::Open() {
    throw std::logic_error("a map chest opens by its tap");
}
bool MapChest::TryOpen() {
    throw std::logic_error("a map chest opens by its tap");
}
void MapChest::Close() {
    throw std::logic_error("a map chest does not close");
}
void MapChest::Lock() {
    throw std::logic_error("a map chest is never locked again");
}
bool MapChest::Locked() const {
    throw std::logic_error("a map chest's lock is its difficulty");
}
std::string MapChest::GetName() const {
    throw std::logic_error("a map chest has no name");
}

void MapChest::TriggerTrap() {
    Quarn::Field::UnlockFailTrap::OnStartTrap(this);
}

G::LockTrapType MapChest::TrapType() const {
    // A text that names no LockTrapType falls back to notrap.
    return Engine::ParseEnum<G::LockTrapType>(trap).value_or(G::LockTrapType::notrap);
}
