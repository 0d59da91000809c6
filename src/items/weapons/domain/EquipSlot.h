#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Quarn::Item::Weapons::domain {

// One weapon slot: empty, or the storage row id of the weapon in it. Equal when both are empty or hold the same id.
class EquipSlot {
  public:
    EquipSlot() = default;
    explicit EquipSlot(std::optional<int> itemID) : itemID_(itemID) {}

    const std::optional<int>& ItemID() const { return itemID_; }
    bool IsEmpty() const { return !itemID_.has_value(); }
    EquipSlot Clone() const { return *this; }
    bool operator==(const EquipSlot&) const = default;
    // For logs.
    std::string ToString() const;

  private:
    std::optional<int> itemID_;
};

}  // namespace Quarn::Item::Weapons::domain

template <>
struct std::hash<Quarn::Item::Weapons::domain::EquipSlot> {
    std::size_t operator()(const Quarn::Item::Weapons::domain::EquipSlot& s) const noexcept {
        return s.IsEmpty() ? 0x9e3779b9u : std::hash<int>{}(*s.ItemID());
    }
};
