/*
 * Picks a model path in two random steps, first a model rarity and then one path from that
 * rarity's list for the weapon type.
 */
#include "items/weapons/usecase/WeaponModelPathGen.h"

#include <stdexcept>

#include "app/random/RandomFunctions.h"
#include "items/weapons/domain/WeaponModelPathConstants.h"
#include "platform/core/Random.h"

namespace Quarn::Item::Weapons::usecase {

std::string WeaponModelPathGen::Create() const {
    // An artifact may show a model of any rarity.
    const int top = itemRarity_ == 100 ? 5 : itemRarity_;
    // The upper end is exclusive: an item of rarity 3 draws 1 to 3, an artifact 1 to 5, the
    // highest rarity the lists accept.
    const int modelRarity = Engine::Random::Global().Range(1, top + 1);
    switch (weaponType_) {
        case G::WeaponType::sword:
            return Utility::RandomChoice(domain::SwordModelPathConstants::GetModelPathList(modelRarity));
        case G::WeaponType::axe:
            return Utility::RandomChoice(domain::AxeModelPathConstants::GetModelPathList(modelRarity));
        case G::WeaponType::wand:
            return Utility::RandomChoice(domain::WandModelPathConstants::GetModelPathList(modelRarity));
    }
    throw std::logic_error("想定しない武器種での分岐");
}

}  // namespace Quarn::Item::Weapons::usecase
