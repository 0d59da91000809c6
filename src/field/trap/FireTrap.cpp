/*
 * Roars once at start when the player is near, and turns the player's entry into the trigger into
 * a single hit. TrapRules gives the range and the damage; this component adds the sounds and hands
 * the damage to FieldPlayer.
 */
#include "field/trap/FireTrap.h"

#include "app/registry/Locator.h"
#include "field/FieldObject.h"
#include "field/FieldPlayer.h"
#include "field/trap/TrapRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "player/PlayerManager.h"

namespace Quarn::Field::Trap {

void FireTrap::Start() {
    FieldPlayer* player = Locator::GetFieldPlayer();
    auto* source = Owner().GetComponent<Engine::AudioSource>();
    if (!player || !source) return;
    if (glm::distance(player->Owner().Position(), Owner().Position()) >= TrapRules::kFireSoundRange) return;
    if (!fireSound.empty()) source->SetClip(fireSound);
    source->Play();
}

void FireTrap::OnTriggerEnter(Engine::Collider& other) {
    Engine::Log::Info("{} entered the fire", other.Owner().Name());
    // The collider may sit on a child of the player's object, so the search goes up through its
    // parents; whatever has no FieldPlayer there passes unharmed.
    FieldPlayer* player = other.Owner().GetComponentInParent<FieldPlayer>();
    PlayerManager* status = Locator::GetPlayerManager();
    if (!player || !status) return;
    const int damage = TrapRules::FireDamage(status->MaxHP());
    // FireDamage can come to 0; the burn is then silent, yet Damage is still called with 0.
    if (damage > 0)
        if (auto* source = Owner().GetComponent<Engine::AudioSource>(); source && !damageSound.empty()) {
            source->SetClip(damageSound);
            source->Play();
        }
    player->Damage(damage, FieldObject::Type::none, false);
}

}  // namespace Quarn::Field::Trap
