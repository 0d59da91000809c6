/*
 * Sets a cap on weapon attack and ties the component's life to the battle manager on the same
 * object: the end-of-battle notice, subscribed to in Start, unsubscribes and destroys the
 * component.
 */
#include "battle/WeaponAttackRegulator.h"

#include "battle/BattleManager.h"
#include "items/ItemGen.h"
#include "platform/core/Object.h"

namespace Quarn::Battle {

void WeaponAttackRegulator::RegulateByLevel(int level) {
    maxAttack = ItemGen::DecideWeaponAttack(std::nullopt, level, 5, ItemGen::WeaponRandomCorrectMax);
}

void WeaponAttackRegulator::Start() {
    if (auto* battle = Owner().GetComponent<BattleManager>())
        battle->MyBattleEventNotifier().OnEndBattleNotify.Add(this, [this] {
            if (auto* b = Owner().GetComponent<BattleManager>())
                b->MyBattleEventNotifier().OnEndBattleNotify.Remove(this);
            Engine::Object::Destroy(*this);
        });
}

// Also covers removal before the battle ends, when the notifier would otherwise keep a callback
// holding a dead pointer.
void WeaponAttackRegulator::OnDestroy() {
    if (auto* battle = Owner().GetComponent<BattleManager>())
        battle->MyBattleEventNotifier().OnEndBattleNotify.Remove(this);
}

}  // namespace Quarn::Battle
