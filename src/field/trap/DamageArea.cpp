/*
 * Counts the player's colliders inside the trigger and, while there is at least one, starts a
 * cooldown and deals damage each time the last cooldown has run out.
 */
#include "field/trap/DamageArea.h"

#include "app/sound/ISpeaker.h"
#include "app/registry/Locator.h"
#include "app/sound/SpeakerPaths.h"
#include "field/FieldObject.h"
#include "field/FieldPlayer.h"
#include "field/trap/TrapRules.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityState.h"

namespace Quarn::Field::Trap {

void DamageArea::Start() {
    // The name is shared by all areas, so once it is known later areas keep it.
    if (PlayerObjectName) return;
    if (FieldPlayer* player = Locator::GetFieldPlayer()) PlayerObjectName = player->Owner().Name();
}

bool DamageArea::IsPlayer(const Engine::Collider& other) {
    return PlayerObjectName && other.Owner().Name() == *PlayerObjectName;
}

void DamageArea::OnTriggerEnter(Engine::Collider& other) {
    // Counted, not flagged: if two colliders enter and one leaves, the player is still inside.
    if (IsPlayer(other)) ++playerContacts_;
}

void DamageArea::OnTriggerExit(Engine::Collider& other) {
    if (IsPlayer(other) && playerContacts_ > 0) --playerContacts_;
}

void DamageArea::Update() {
    if (!PlayerInside() || isCoolTime_) return;
    // Started whether or not Hurt then spares the player, so after a battle the next damage can be
    // up to a second away.
    StartRoutine(Cool());
    Hurt();
}

Engine::Routine DamageArea::Cool() {
    isCoolTime_ = true;
    co_await Engine::Seconds(CoolTime);
    isCoolTime_ = false;
}

void DamageArea::Hurt() {
    if (PlayerActivityState::IsBattle() || PlayerActivityState::IsMiniEvent()) return;
    PlayerManager* status = Locator::GetPlayerManager();
    FieldPlayer* player = Locator::GetFieldPlayer();
    if (!status || !player) return;
    const int damage = TrapRules::DamageAreaDamage(status->MaxHP());
    // Zero damage makes no sound, yet is still passed on to the player.
    if (damage > 0) Locator::GetSpeaker().PlaySound(SpeakerPaths::damageSE1, 0.4f);
    player->Damage(damage, FieldObject::Type::none, false);
}

}  // namespace Quarn::Field::Trap
