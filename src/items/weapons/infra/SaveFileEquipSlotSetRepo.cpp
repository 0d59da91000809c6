/*
 * Writes the slot set to a key-value file and rebuilds it from there, asking slotCount_ for the
 * size at each load. Slots beyond the saved ones come back empty.
 */
#include "items/weapons/infra/SaveFileEquipSlotSetRepo.h"

#include <string>

#include "app/registry/Locator.h"
#include "items/ItemText.h"
#include "items/weapons/usecase/WeaponSlotSizeCalc.h"
#include "platform/io/KeyValueFile.h"

namespace Quarn::Item::Weapons::infra {

SaveFileEquipSlotSetRepo::SaveFileEquipSlotSetRepo(std::function<int()> slotCount) : slotCount_(std::move(slotCount)) {
    // An empty function cannot be called, so the default takes its place. It looks up the player
    // manager when it runs, at a load, not when this object is made.
    if (!slotCount_) slotCount_ = [] { return usecase::WeaponSlotSizeCalc(Locator::GetPlayerManager()).Calc(); };
}

void SaveFileEquipSlotSetRepo::Save(const domain::EquipSlotSet& set) {
    Engine::KeyValueFile file(FileName);
    file.SetString(CURRENT_EQUIP_SLOT_NUM, std::to_string(set.EquippedSlotNum()));
    for (int i = 0; i < set.Size(); ++i) {
        auto slot = set.GetSlot(i);
        file.SetString(std::to_string(i),
                       slot && slot->ItemID() ? std::to_string(*slot->ItemID()) : std::string(EmptyValue));
    }
    file.Save();
}

std::optional<domain::EquipSlotSet> SaveFileEquipSlotSetRepo::Load() {
    if (!Engine::KeyValueFile::Exists(FileName)) return std::nullopt;
    Engine::KeyValueFile file(FileName);
    const int current = Text::ParseInt(file.GetString(CURRENT_EQUIP_SLOT_NUM, "0"), "the current weapon slot");
    domain::EquipSlotSet set(slotCount_(), current);
    for (int i = 0; i < set.Size(); ++i) {
        const std::string value = file.GetString(std::to_string(i), EmptyValue);
        // This gives the number an entry, which Swap requires.
        if (value == EmptyValue)
            set.SetEmptySlot(i);
        else
            set.Equip(domain::EquipSlot(Text::ParseInt(value, "a weapon slot's item id")), i);
    }
    return set;
}

void SaveFileEquipSlotSetRepo::Remove() {
    Engine::KeyValueFile::Remove(FileName);
}

}  // namespace Quarn::Item::Weapons::infra
