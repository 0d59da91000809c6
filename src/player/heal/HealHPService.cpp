/*
 * Works out one heal and adds it to the player's HP, either through the modifiers on the effect
 * holder or with the base amount alone. Without a holder both ways give the base amount.
 */
#include "player/heal/HealHPService.h"

#include <algorithm>
#include <vector>

#include "app/registry/Locator.h"
#include "player/IPlayerParam.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/PlayerEffectBuffs.h"

namespace Quarn::Player {

int HealHPService::GetHealAmount() const {
    int amount = baseAmount_;
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) return amount;
    std::vector<PlayerEffect::ITakeHealBuff*> modifiers =
        hook->MySceneObject().GetComponents<PlayerEffect::ITakeHealBuff>();
    // Order matters as each result feeds the next: 100 halved and then raised by 10 gives 60, the
    // other way round 55.
    std::stable_sort(modifiers.begin(), modifiers.end(),
                     [](const auto* a, const auto* b) { return a->Priority() < b->Priority(); });
    for (PlayerEffect::ITakeHealBuff* modifier : modifiers) amount = modifier->Calc(amount);
    return amount;
}

void HealHPService::HealPlayer(IHPParam& player) const {
    player.AddHP(GetHealAmount());
}

void HealHPService::HealPlayerIgnoreBuff(IHPParam& player) const {
    player.AddHP(baseAmount_);
}

}  // namespace Quarn::Player
