/*
 * Weakens the player's blows by a level taken from fullness. UpdateLevel stores that level, and
 * both Calc and the description read it back, so a change of fullness shows only after UpdateLevel
 * has run.
 */
#include "player/effects/food/HungryEffect.h"

#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"
#include "player/effects/IconPaths.h"

namespace PlayerEffect {

int HungryEffect::LevelAt(int fullness) {
    return fullness > PlayerManager::kStarvingThre ? 1 : 2;
}

void HungryEffect::UpdateLevel() {
    // Without a player the level stays as it was.
    if (PlayerManager* player = Locator::GetPlayerManager()) SetLevel(LevelAt(player->Hunger()));
}

const AbstractPlayerEffect2::TagSet& HungryEffect::Tags() const {
    // One set serves every instance, so these tags need no SetTags call.
    static const TagSet tags{Tag::bad_status};
    return tags;
}

// Fractions are dropped: a blow of 100 becomes 33 at level 1 and 10 at level 2, and one of 2
// becomes 0 at either.
int HungryEffect::Calc(EnemyMapObject* enemyMapObject, int baseDMG) {
    (void)enemyMapObject;
    switch (Level().value_or(0)) {
        case 1:
            return static_cast<int>(static_cast<float>(baseDMG) * 0.333f);
        case 2:
            return static_cast<int>(static_cast<double>(baseDMG) * 0.1);
        default:
            Engine::Log::Warning("hunger of an unexpected level {}", Level().value_or(0));
            return 0;
    }
}

std::string HungryEffect::IconPath() const {
    return Quarn::PlayerEffect::IconPaths::Hunger;
}
std::string HungryEffect::GetLocalizedName() {
    return Utility::Translate("etc/hunger", true);
}
std::string HungryEffect::GetLocalizedDesc() {
    switch (Level().value_or(0)) {
        case 1:
            return Utility::Translate("StatusDesc/hunger1", true);
        case 2:
            return Utility::Translate("StatusDesc/hunger2", true);
        default:
            return "Desc Error(Hungryeffect)";
    }
}

}  // namespace PlayerEffect
