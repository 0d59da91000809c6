#pragma once

#include <map>
#include <vector>

#include "items/weapons/domain/EquipSlotSet.h"

namespace Quarn::Item::Weapons::usecase {

// The one way the game changes and asks its weapon slots. An instance loads the saved set once when made (a new,
// unsaved one sized by level when none is saved yet), and saves after every change, so a fresh instance sees every
// earlier change.
class WeaponSlotAccess {
  public:
    WeaponSlotAccess();

    void SetItem(int itemID, int slotNum);
    void UnSlot(int itemID);
    // Takes the weapon out; when it was current, the first filled slot becomes current.
    void UnSlotAndEquipOther(int itemID);
    void ChangeCurrentEquipSlot(int slotNum);
    // Throws "equip slot was not found" when no slot holds that weapon.
    void ChangeCurrentEquipSlot(const domain::EquipSlot& slot);

    int GetCurrentEquipSlotNum() const;
    // The current slot's weapon while it lies in the main inventory; -1 otherwise.
    int GetCurrentEquipItemID() const;
    // Each slot's id in number order, -1 for an empty one.
    std::vector<int> GetItemIDs() const;
    // The filled slots' ids, without looking where the items lie.
    std::vector<int> GetEquipItemIDs() const;
    std::map<int, int> GetWeaponIDSlotNum() const;

    const domain::EquipSlotSet& Set() const { return set_; }

  private:
    void Save();
    domain::EquipSlotSet set_;
};

}  // namespace Quarn::Item::Weapons::usecase
