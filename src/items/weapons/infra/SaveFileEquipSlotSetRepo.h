#pragma once

#include <functional>
#include <string_view>

#include "items/weapons/domain/IEquipSlotSetRepo.h"

namespace Quarn::Item::Weapons::infra {

// Keeps the weapon slots in the key-value save file "weapon_slots": the current number under "current_equip_slot",
// each slot under its number, "empty" or the weapon's id. The slot count is not stored: it follows the player's
// level at every load.
class SaveFileEquipSlotSetRepo final : public domain::IEquipSlotSetRepo {
  public:
    static constexpr std::string_view FileName = "weapon_slots";
    static constexpr std::string_view CURRENT_EQUIP_SLOT_NUM = "current_equip_slot";
    static constexpr std::string_view EmptyValue = "empty";

    // slotCount gives the number of slots at a load; by default the player's level decides (WeaponSlotSizeCalc).
    explicit SaveFileEquipSlotSetRepo(std::function<int()> slotCount = {});

    void Save(const domain::EquipSlotSet& set) override;
    // Throws std::invalid_argument for a stored slot that is neither "empty" nor a whole number.
    std::optional<domain::EquipSlotSet> Load() override;
    void Remove();

  private:
    std::function<int()> slotCount_;
};

}  // namespace Quarn::Item::Weapons::infra
