/*
 * Keeps the registry's entries in one structure, built on first use, and answers requests from it.
 * Scene objects sit in weak slots that read as null once the object has been destroyed, while
 * scene-free services sit in owning slots that build a default when first asked. The Provide
 * functions fill the slots, the Get functions read them, and Reset throws the whole structure
 * away. Getters that return a reference have a fallback for an empty slot; getters that return a
 * pointer pass the null on, so their callers must check it.
 */
#include "app/registry/Locator.h"

#include "app/registry/IToast.h"
#include "app/registry/ServiceSlot.h"
#include "app/sound/Speaker.h"
#include "app/status/DBAccessManager.h"
#include "battle/BattleManager.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "items/InventoryCounter.h"
#include "items/loot/LootConfirmSkipper.h"
#include "items/loot/LootManager.h"
#include "items/weapons/infra/SaveFileEquipSlotSetRepo.h"
#include "online/AchievementManager.h"
#include "online/NetAchieve.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/skills/ISkillManager.h"

using Quarn::Registry::OwnedSlot;
using Quarn::Registry::WeakSlot;

namespace {

// The state shared by the Locator functions. The service types must be complete here, because a
// weak slot casts its service to Engine::Tracked with dynamic_cast and an owning slot deletes what
// it holds.
struct Entries {
    // A plain member and not a slot: it is no component, so a weak slot would refuse it.
    NullToast silentToast;
    WeakSlot<IToast> toast;
    WeakSlot<ISpeaker> speaker;
    WeakSlot<IPushAchieve> pushAchieve;
    WeakSlot<PlayerManager> playerManager;
    WeakSlot<Quarn::Field::FieldPlayer> fieldPlayer;
    WeakSlot<Quarn::Field::FieldManager> fieldManager;
    WeakSlot<BattleManager> battleManager;
    WeakSlot<Quarn::Item::Loot::LootManager> lootManager;
    WeakSlot<IPlayerEffectHook> playerEffectHook;
    WeakSlot<Quarn::Skill::ISkillManager> skillManager;
    OwnedSlot<Quarn::Item::IInventoryCounter> inventoryCounter;
    OwnedSlot<Quarn::AchievementManager> achievementManager;
    OwnedSlot<Quarn::Interface::IDataAccessManager> dataAccessManager;
    OwnedSlot<Quarn::Item::Weapons::domain::IEquipSlotSetRepo> equipSlotRepo;
    OwnedSlot<Quarn::Item::Loot::LootConfirmSkipper> lootConfirmSkipper;
};

// Made when the registry is first used, and kept for the run.
std::unique_ptr<Entries>& Storage() {
    // Held through a pointer so that Reset can destroy the entries and E can build fresh ones
    // afterwards.
    static std::unique_ptr<Entries> entries;
    return entries;
}

Entries& E() {
    auto& entries = Storage();
    if (!entries) entries = std::make_unique<Entries>();
    return *entries;
}

}  // namespace

IToast& Locator::GetToast() {
    // Looked up at each call, so the result is best used at once: a reference kept from before a
    // panel registers goes on pointing at the silent toast.
    if (IToast* toast = E().toast.Get()) return *toast;
    return E().silentToast;
}

ISpeaker& Locator::GetSpeaker() {
    if (ISpeaker* speaker = E().speaker.Get()) return *speaker;
    ISpeaker& found = Speaker::Instance();
    // A stand-in set for a test has no scene object to outlive, and is asked for through the speaker each time.
    if (dynamic_cast<Engine::Tracked*>(&found)) E().speaker.Set(&found);
    return found;
}

IPushAchieve& Locator::GetPushAchieve() {
    if (IPushAchieve* sender = E().pushAchieve.Get()) return *sender;
    IPushAchieve& found = NetAchieve::Instance();
    // Set throws unless the instance is an Engine::Tracked, so NetAchieve has to remain one.
    E().pushAchieve.Set(&found);
    return found;
}

// This getter and the six after it create nothing. They return null before registration and again
// after the object's destruction, so fetch the pointer anew instead of keeping it across a scene
// change.
PlayerManager* Locator::GetPlayerManager() {
    return E().playerManager.Get();
}
Quarn::Field::FieldPlayer* Locator::GetFieldPlayer() {
    return E().fieldPlayer.Get();
}
Quarn::Field::FieldManager* Locator::GetFieldManager() {
    return E().fieldManager.Get();
}
BattleManager* Locator::GetBattleManager() {
    return E().battleManager.Get();
}
Quarn::Item::Loot::LootManager* Locator::GetLootManager() {
    return E().lootManager.Get();
}
IPlayerEffectHook* Locator::GetPlayerEffectHook() {
    return E().playerEffectHook.Get();
}
Quarn::Skill::ISkillManager* Locator::GetSkillManager() {
    return E().skillManager.Get();
}

// The named default is constructed only while the slot is empty; a service provided earlier is
// returned as it is, and the default is then not built.
Quarn::Item::IInventoryCounter& Locator::GetInventoryCounter() {
    return E().inventoryCounter.GetOrMake<Quarn::Item::InventoryCounter>();
}
Quarn::AchievementManager& Locator::GetAchievementManager() {
    return E().achievementManager.GetOrMake<Quarn::AchievementManager>();
}
Quarn::Interface::IDataAccessManager& Locator::GetDataAccessManager() {
    return E().dataAccessManager.GetOrMake<Quarn::DB::DBAccessManager>();
}
Quarn::Item::Weapons::domain::IEquipSlotSetRepo& Locator::GetWeaponEquipSlotRepo() {
    return E().equipSlotRepo.GetOrMake<Quarn::Item::Weapons::infra::SaveFileEquipSlotSetRepo>();
}
Quarn::Item::Loot::LootConfirmSkipper& Locator::GetLootConfirmSkipper() {
    return E().lootConfirmSkipper.GetOrMake<Quarn::Item::Loot::LootConfirmSkipper>();
}

// Null clears the entry, after which GetToast falls back to the silent toast. A service that is
// not an Engine::Tracked makes Set throw before it changes anything, so the previous entry stays.
// The other raw-pointer registrations below follow the same rule.
void Locator::ProvideItoast(IToast* toast) {
    E().toast.Set(toast);
}
void Locator::ProvideSpeaker(ISpeaker* speaker) {
    E().speaker.Set(speaker);
}
void Locator::ProvideIPushAchieve(IPushAchieve* sender) {
    E().pushAchieve.Set(sender);
}
void Locator::ProvidePlayerManager(PlayerManager* manager) {
    E().playerManager.Set(manager);
}
void Locator::ProvideFieldPlayer(Quarn::Field::FieldPlayer* player) {
    E().fieldPlayer.Set(player);
}
void Locator::ProvideFieldManager(Quarn::Field::FieldManager* manager) {
    E().fieldManager.Set(manager);
}
void Locator::ProvideBattleManager(BattleManager* manager) {
    E().battleManager.Set(manager);
}
void Locator::ProvideLootManager(Quarn::Item::Loot::LootManager* manager) {
    E().lootManager.Set(manager);
}
void Locator::ProvidePlayerEffectHook(IPlayerEffectHook* hook) {
    E().playerEffectHook.Set(hook);
}
void Locator::ProvideSkillManager(Quarn::Skill::ISkillManager* manager) {
    E().skillManager.Set(manager);
}
// Takes ownership and destroys the service held before, so references obtained earlier from
// GetInventoryCounter must not be used afterwards. Null empties the slot, and the next request
// builds the default again.
void Locator::ProvideInventoryCounter(std::unique_ptr<Quarn::Item::IInventoryCounter> counter) {
    E().inventoryCounter.Set(std::move(counter));
}
void Locator::ProvideAchievementManager(std::unique_ptr<Quarn::AchievementManager> manager) {
    E().achievementManager.Set(std::move(manager));
}
void Locator::ProvideDataAccessManager(std::unique_ptr<Quarn::Interface::IDataAccessManager> manager) {
    E().dataAccessManager.Set(std::move(manager));
}
void Locator::ProvideWeaponEquipSlotRepo(std::unique_ptr<Quarn::Item::Weapons::domain::IEquipSlotSetRepo> repo) {
    E().equipSlotRepo.Set(std::move(repo));
}

// Destroys the owned services and the silent toast too, so references to them end here. Scene
// objects are untouched, as their slots own nothing.
void Locator::Reset() {
    Storage().reset();
}
