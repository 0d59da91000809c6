/*
 * Gives the features their tags, icons, texts and number changes. The base class builds the text
 * keys from FeatureName, so a subclass supplies only its name and its own behaviour. The Calc
 * methods keep no state: they take a base value and return the changed one.
 */
#include "player/features/FeatureEffects.h"

#include "app/util/Utility.h"
#include "player/effects/IconPaths.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Feature {

using Tag = PlayerEffectHook::Tag;
using Icons = PlayerEffect::IconPaths;

const AbstractPlayerEffect2::TagSet DragonHunterFeatureEffect::MyTags{Tag::feature, Tag::buff};
const AbstractPlayerEffect2::TagSet ExtendedPerceptionFeatureEffect::MyTags{Tag::feature, Tag::buff};
const AbstractPlayerEffect2::TagSet SpaceAffinityFeatureEffect::MyTags{Tag::feature, Tag::buff};
// The second tag lets FeatureUtil remove this feature alone when only the player's status is
// reloaded.
const AbstractPlayerEffect2::TagSet MaxLevelFeatureEffect::MyTags{Tag::feature, Tag::player_status_feature};

std::string AbstractFeatureEffect::GetLocalizedName() {
    return Utility::Translate("Status/" + std::string(FeatureName()), true);
}

std::string AbstractFeatureEffect::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/" + std::string(FeatureName()), true);
}

std::string DragonHunterFeatureEffect::IconPath() const {
    return Icons::SpecialAttackUp;
}

int DragonHunterFeatureEffect::Calc(EnemyMapObject* enemyMapObject, int baseDMG) {
    if (!enemyMapObject) return baseDMG;
    switch (enemyMapObject->enemyType) {
        case G::EnemyType::small_dragon:
        case G::EnemyType::ancient_dragon:
        case G::EnemyType::ancient_blue_dragon:
            // The fraction is cut off: 100 becomes 110, and 15 becomes 16.
            return static_cast<int>(Rate * static_cast<float>(baseDMG));
        default:
            return baseDMG;
    }
}

std::string ExtendedPerceptionFeatureEffect::IconPath() const {
    return Icons::Perception;
}

std::string SpaceAffinityFeatureEffect::IconPath() const {
    return Icons::Warp;
}

int SpaceAffinityFeatureEffect::CalcMMECost(int baseCost) {
    // The discount is cut to a whole number before it is subtracted: 100 costs 95, 20 costs 19,
    // and anything from 0 to 19 keeps its price.
    return baseCost - static_cast<int>(Rate * static_cast<float>(baseCost));
}

std::string MaxLevelFeatureEffect::IconPath() const {
    return Icons::Crown;
}

}  // namespace Quarn::Feature
