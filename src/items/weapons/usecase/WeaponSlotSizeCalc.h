#pragma once

class PlayerManager;

namespace Quarn::Item::Weapons::usecase {

// How many weapon slots the player's level gives: 1 below level 5, 2 up to level 14, then 3.
class WeaponSlotSizeCalc {
  public:
    explicit WeaponSlotSizeCalc(PlayerManager* playerManager) : playerManager_(playerManager) {}
    // EquipSlotSet::ON_ERROR_SLOT_SIZE, with a warning, without a player manager.
    int Calc() const;
    static int SlotCountAt(int playerLevel);

  private:
    PlayerManager* playerManager_;
};

}  // namespace Quarn::Item::Weapons::usecase
