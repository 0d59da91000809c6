#pragma once

#include <cstdint>

namespace UI {

// The use of the general usable artifacts: the gem remover, the botanizer's bell and the two area orbs. The item
// window makes one per use.
class GeneralItemUseService {
  public:
    // A name other than those four is a programming error (std::invalid_argument).
    void Use(std::int64_t itemID);

  private:
    void UseGemRemover(std::int64_t itemID);
    void UseBellOfBotanizer(std::int64_t itemID);
    void ConsumeUsedItem(std::int64_t itemID);
    void CloseCanvas();
};

}  // namespace UI

namespace Quarn::Item {

// Reads the equipment's effects again after the gear changed: the gems first, then the attribute resistances.
class PlayerEquipEffectUpdater {
  public:
    void UpdateAll();

  private:
    void UpdateGemEffect();
    void UpdateAttributeResistance();
};

}  // namespace Quarn::Item
