#pragma once

namespace Quarn::Item::Weapons::domain {

// Where the player's weapon slots are kept.
class IEquipSlotSetRepo {
  public:
    virtual ~IEquipSlotSetRepo() = default;
    // TODO(weapon slots): loading and saving the slot set.
};

}  // namespace Quarn::Item::Weapons::domain
