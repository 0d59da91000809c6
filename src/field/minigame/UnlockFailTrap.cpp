/*
 * Springs the trap of a lock on the player. OnStartTrap is the entry: it leaves at once for a null
 * or trapless lock, gives the careful-unlock skill one chance to cancel, and otherwise runs the
 * effect for the trap type.
 */
#include "field/minigame/UnlockFailTrap.h"

#include "app/registry/Locator.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldInterfaces.h"
#include "player/PlayerManager.h"
#include "player/skills/ISkillManager.h"
#include "player/skills/SkillClasses.h"
#include "worldmap/MapChest.h"

namespace Quarn::Field {

void UnlockFailTrap::OnStartTrap(ILockable* lockable) {
    if (!lockable || lockable->TrapType() == G::LockTrapType::notrap) return;
    if (CanCancelTrap()) {
        Utility::TransToast("Unlock/cancel_trap", true, std::string(SpeakerPaths::statusUPSE));
        return;
    }
    switch (lockable->TrapType()) {
        case G::LockTrapType::half_status:
            HalfStatus();
            break;
        case G::LockTrapType::disapear:
            Disapear(*lockable);
            break;
        // Already handled at the top; the case only completes the switch.
        case G::LockTrapType::notrap:
            break;
    }
}

bool UnlockFailTrap::CanCancelTrap() {
    auto* skills = Locator::GetSkillManager();
    const int level = skills ? skills->GetSkillLevel(Skill::AbstractSkill::SkillType::careful_unlock) : 0;
    // At level 0, or without a skill manager, the test stops before any skill object is made.
    return level > 0 && Skill::CarefulUnlock(level).IsSuccess();
}

void UnlockFailTrap::Disapear(ILockable& lockable) {
    // A MapChest is marked as opened in the database before its object is destroyed, while its id
    // can still be read. Other chests handle the trap themselves.
    if (auto* chest = dynamic_cast<MapChest*>(&lockable)) {
        MapChest::OpenMapChestInDB(chest->Id());
        chest->DestroyObj();
    } else if (auto* fieldChest = dynamic_cast<IChest*>(&lockable)) {
        fieldChest->DoDisapearTrap();
    }
    Utility::TransToast("etc/trigger_trap_disapear");
}

void UnlockFailTrap::HalfStatus() {
    if (PlayerManager* player = Locator::GetPlayerManager()) {
        // Integer division rounds the loss down: 7 HP lose 3, and 1 HP loses nothing.
        const int hp = player->HP() / 2;
        const int wp = player->WP() / 2;
        player->AddHP(-hp);
        player->AddWP(-wp);
    }
    Utility::TransToast("etc/trigger_trap_half_status");
}

}  // namespace Quarn::Field
