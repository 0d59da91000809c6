#pragma once

#include <optional>

#include "items/weapons/domain/EquipSlotSet.h"

namespace Quarn::Item::Weapons::domain {

// Where the player's weapon slots are kept.
class IEquipSlotSetRepo {
  public:
    virtual ~IEquipSlotSetRepo() = default;
    virtual void Save(const EquipSlotSet& set) = 0;
    // Nothing when no set has been saved yet.
    virtual std::optional<EquipSlotSet> Load() = 0;
};

}  // namespace Quarn::Item::Weapons::domain
