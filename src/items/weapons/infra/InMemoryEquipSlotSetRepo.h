#pragma once

#include "items/weapons/domain/IEquipSlotSetRepo.h"

namespace Quarn::Item::Weapons::infra {

// Keeps one slot set in memory: an empty set of three slots, slot 0 current, until one is saved.
class InMemoryEquipSlotSetRepo final : public domain::IEquipSlotSetRepo {
  public:
    static constexpr int DEFAULT_SIZE = 3;

    void Save(const domain::EquipSlotSet& set) override { set_ = set; }
    std::optional<domain::EquipSlotSet> Load() override { return set_; }

  private:
    domain::EquipSlotSet set_{DEFAULT_SIZE, 0};
};

}  // namespace Quarn::Item::Weapons::infra
