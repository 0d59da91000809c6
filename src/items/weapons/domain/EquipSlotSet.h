#pragma once

#include <map>
#include <optional>
#include <vector>

#include "items/weapons/domain/EquipSlot.h"

namespace Quarn::Item::Weapons::domain {

// The player's numbered weapon slots, 0 to Size() - 1, and which of them is current. A number without an entry is
// empty.
class EquipSlotSet {
  public:
    // The slot count used when the player's level cannot be read.
    static constexpr int ON_ERROR_SLOT_SIZE = 5;

    EquipSlotSet(int slotSize, int currentEquipSlotNum);

    // Throws std::invalid_argument for a number above MaxSlotNum(); negative numbers count as empty.
    bool IsEmpty(int slotNum) const;
    std::optional<EquipSlot> GetSlot(int slotNum) const;
    // Size() slots in number order, an empty one for each empty number.
    std::vector<EquipSlot> GetSlots() const;

    // A weapon already slotted elsewhere swaps with a filled target, or leaves its old number for an empty one.
    // The current number never changes here.
    void Equip(const EquipSlot& slot, int slotNum);
    // Both numbers must have entries (std::logic_error otherwise).
    void Swap(int slotNum1, int slotNum2);
    // The lowest number whose filled slot equals the given one, or -1.
    int FindSameSlot(const EquipSlot& slot) const;
    void UnEquipByItemID(int itemID);
    void SetEmptySlot(int slotNum);
    void UnEquip(int slotNum) { SetEmptySlot(slotNum); }

    void SetCurrentEquipSlot(int slotNum) { currentEquipSlotNum_ = slotNum; }
    // The lowest number holding that slot becomes current; std::runtime_error "equip slot was not found" otherwise.
    void SetCurrentEquipSlot(const EquipSlot& slot);
    std::optional<EquipSlot> GetEquippedSlot() const;
    std::optional<int> GetEquippedItemID() const;
    int EquippedSlotNum() const { return currentEquipSlotNum_; }
    // The ids of the filled slots in number order.
    std::vector<int> GetEquipItemIDs() const;

    int Size() const { return slotSize_; }
    void UpdateSize(int size) { slotSize_ = size; }
    int MaxSlotNum() const { return slotSize_ - 1; }
    bool CanEquip(int slotNum) const { return IsEmpty(slotNum); }
    bool HasEmptySlot() const { return GetEmptySlotNum().has_value(); }
    std::optional<int> GetEmptySlotNum() const;
    // Throws std::runtime_error when every slot is filled.
    void Equip2EmptySlot(const EquipSlot& slot);
    int EquipNum() const;

  private:
    std::map<int, EquipSlot> slots_;
    int slotSize_;
    int currentEquipSlotNum_;
};

}  // namespace Quarn::Item::Weapons::domain
