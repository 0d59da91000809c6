/*
 * Keeps numbered slots in a sparse map, where a missing entry and an entry holding an empty slot
 * both count as empty for IsEmpty. Equip keeps a weapon from sitting in two slots by looking it up
 * with FindSameSlot before it writes. The current slot is stored as a number, not as a weapon, so
 * swapping or removing weapons can change what is equipped without touching that number.
 */
#include "items/weapons/domain/EquipSlotSet.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarn::Item::Weapons::domain {

EquipSlotSet::EquipSlotSet(int slotSize, int currentEquipSlotNum)
    : slotSize_(slotSize), currentEquipSlotNum_(currentEquipSlotNum) {}

bool EquipSlotSet::IsEmpty(int slotNum) const {
    if (slotNum > MaxSlotNum())
        throw std::invalid_argument(fmt::format("指定スロットが上限値よりも大きいです:{}", slotNum));
    auto it = slots_.find(slotNum);
    return it == slots_.end() || it->second.IsEmpty();
}

std::optional<EquipSlot> EquipSlotSet::GetSlot(int slotNum) const {
    auto it = slots_.find(slotNum);
    if (it == slots_.end()) return std::nullopt;
    return it->second;
}

std::vector<EquipSlot> EquipSlotSet::GetSlots() const {
    std::vector<EquipSlot> slots;
    // Numbers without an entry are filled in, so an index in the result is also the slot number.
    for (int i = 0; i < slotSize_; ++i) slots.push_back(GetSlot(i).value_or(EquipSlot()));
    return slots;
}

void EquipSlotSet::Equip(const EquipSlot& slot, int slotNum) {
    const int found = FindSameSlot(slot);
    // Swap needs an entry on both sides: the found slot has one, and a filled target has one too.
    // With 7 in slot 0 and 9 in slot 2, equipping 7 to slot 2 leaves 9 in slot 0.
    if (found != -1 && !IsEmpty(slotNum)) {
        Swap(found, slotNum);
        return;
    }
    // The target is empty here, so the old place is cleared first; otherwise the same id would
    // stand in two slots.
    if (found != -1 && slot.ItemID()) UnEquipByItemID(*slot.ItemID());
    slots_[slotNum] = slot.Clone();
}

void EquipSlotSet::Swap(int slotNum1, int slotNum2) {
    auto a = slots_.find(slotNum1);
    auto b = slots_.find(slotNum2);
    if (a == slots_.end() || b == slots_.end())
        throw std::logic_error(
            fmt::format("slots {} and {} cannot be swapped: one of them was never set", slotNum1, slotNum2));
    std::swap(a->second, b->second);
}

int EquipSlotSet::FindSameSlot(const EquipSlot& slot) const {
    // Empty slots never match, so equipping an empty slot finds nothing and simply overwrites the
    // target.
    for (const auto& [num, stored] : slots_)
        if (!stored.IsEmpty() && stored == slot) return num;
    return -1;
}

void EquipSlotSet::UnEquipByItemID(int itemID) {
    for (int i = 0; i < slotSize_; ++i) {
        auto it = slots_.find(i);
        // The entry stays and is only emptied, so the number can still take part in a Swap.
        if (it != slots_.end() && it->second.ItemID() == itemID) it->second = EquipSlot();
    }
}

void EquipSlotSet::SetEmptySlot(int slotNum) {
    slots_[slotNum] = EquipSlot();
}

void EquipSlotSet::SetCurrentEquipSlot(const EquipSlot& slot) {
    for (int i = 0; i < slotSize_; ++i) {
        auto it = slots_.find(i);
        // An empty slot can match too, but only a number that has an entry.
        if (it != slots_.end() && it->second == slot) {
            currentEquipSlotNum_ = i;
            return;
        }
    }
    throw std::runtime_error("equip slot was not found");
}

std::optional<EquipSlot> EquipSlotSet::GetEquippedSlot() const {
    return GetSlot(currentEquipSlotNum_);
}

std::optional<int> EquipSlotSet::GetEquippedItemID() const {
    auto slot = GetEquippedSlot();
    // A number without an entry and an emptied slot both give no id.
    if (!slot) return std::nullopt;
    return slot->ItemID();
}

std::vector<int> EquipSlotSet::GetEquipItemIDs() const {
    std::vector<int> ids;
    for (const auto& [num, slot] : slots_)
        if (slot.ItemID()) ids.push_back(*slot.ItemID());
    return ids;
}

std::optional<int> EquipSlotSet::GetEmptySlotNum() const {
    for (int i = 0; i < slotSize_; ++i)
        if (IsEmpty(i)) return i;
    return std::nullopt;
}

void EquipSlotSet::Equip2EmptySlot(const EquipSlot& slot) {
    auto empty = GetEmptySlotNum();
    if (!empty) throw std::runtime_error("武器装備スロットに空きがありません");
    Equip(slot, *empty);
}

int EquipSlotSet::EquipNum() const {
    int n = 0;
    for (const auto& [num, slot] : slots_)
        if (!slot.IsEmpty()) ++n;
    return n;
}

}  // namespace Quarn::Item::Weapons::domain
