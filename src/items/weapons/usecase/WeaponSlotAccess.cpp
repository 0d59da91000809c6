/*
 * Works on its own copy of the slot set, taken from the repository when the object is made. Each
 * change goes to that copy first and then through Save, which stores the whole set and refreshes
 * the gem effects. Two instances alive together do not see each other's changes, and the later
 * save overwrites the earlier one.
 */
#include "items/weapons/usecase/WeaponSlotAccess.h"

#include "app/registry/Locator.h"
#include "items/Storage.h"
#include "items/gems/Gem.h"
#include "items/weapons/domain/IEquipSlotSetRepo.h"
#include "items/weapons/usecase/WeaponSlotSetFactory.h"

namespace Quarn::Item::Weapons::usecase {

namespace {

domain::EquipSlotSet LoadOrCreate() {
    // A newly created set is not stored here; it reaches the repository with the first change.
    if (auto set = Locator::GetWeaponEquipSlotRepo().Load()) return *set;
    return WeaponSlotSetFactory::Create();
}

}  // namespace

WeaponSlotAccess::WeaponSlotAccess() : set_(LoadOrCreate()) {}

void WeaponSlotAccess::Save() {
    Locator::GetWeaponEquipSlotRepo().Save(set_);
    // Every weapon in a slot gives its gems, the current one or not, so the effects follow every change.
    Gems::Gem::UpdateGemHook();
}

void WeaponSlotAccess::SetItem(int itemID, int slotNum) {
    set_.Equip(domain::EquipSlot(itemID), slotNum);
    Save();
}

void WeaponSlotAccess::UnSlot(int itemID) {
    set_.UnEquipByItemID(itemID);
    Save();
}

void WeaponSlotAccess::UnSlotAndEquipOther(int itemID) {
    // Read before the removal, since afterwards the current slot would be empty and the comparison
    // below could not match.
    const std::optional<int> current = set_.GetEquippedItemID();
    set_.UnEquipByItemID(itemID);
    if (current == itemID) {
        // With 7 in slot 0 as the current weapon and 9 in slot 2, taking out 7 makes slot 2
        // current. If no filled slot is left, the current number stays.
        for (const domain::EquipSlot& slot : set_.GetSlots()) {
            if (slot.IsEmpty()) continue;
            set_.SetCurrentEquipSlot(slot);
            break;
        }
    }
    Save();
}

void WeaponSlotAccess::ChangeCurrentEquipSlot(int slotNum) {
    set_.SetCurrentEquipSlot(slotNum);
    Save();
}

void WeaponSlotAccess::ChangeCurrentEquipSlot(const domain::EquipSlot& slot) {
    set_.SetCurrentEquipSlot(slot);
    Save();
}

int WeaponSlotAccess::GetCurrentEquipSlotNum() const {
    return set_.EquippedSlotNum();
}

int WeaponSlotAccess::GetCurrentEquipItemID() const {
    const std::optional<int> id = set_.GetEquippedItemID();
    // The weapon may still be slotted while lying elsewhere; it then counts as not equipped,
    // though GetEquipItemIDs still lists it.
    if (!id || !Storage::IsInMainInventory(*id)) return -1;
    return *id;
}

std::vector<int> WeaponSlotAccess::GetItemIDs() const {
    std::vector<int> ids;
    for (const domain::EquipSlot& slot : set_.GetSlots()) ids.push_back(slot.ItemID().value_or(-1));
    return ids;
}

std::vector<int> WeaponSlotAccess::GetEquipItemIDs() const {
    return set_.GetEquipItemIDs();
}

// Inverts the slot list: ids 7, none and 9 give 7 at 0 and 9 at 2, and empty slots add nothing.
std::map<int, int> WeaponSlotAccess::GetWeaponIDSlotNum() const {
    std::map<int, int> slotOf;
    const auto slots = set_.GetSlots();
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[static_cast<std::size_t>(i)].ItemID()) slotOf[*slots[static_cast<std::size_t>(i)].ItemID()] = i;
    return slotOf;
}

}  // namespace Quarn::Item::Weapons::usecase
