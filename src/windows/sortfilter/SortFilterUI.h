#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"

// The small panels over the inventory list that order and narrow its weapons or rings: a sort choice and an
// element filter, each applied at once. Weapons sort four ways, rings two; the rest is shared.
class SortFilterUI : public Engine::Component {
  public:
    using ItemInfo = Quarn::Item::Item::ItemInfo;
    using Filter = std::function<bool(const ItemInfo&)>;
    using SortFunc = std::function<std::vector<ItemInfo>(std::vector<ItemInfo>)>;

    void OnSortValueChanged(int index);
    void OnFilterValueChanged(int index);
    void OnCloseBtn();
    // The attributes of an item, in the order its own table keeps them.
    static std::vector<G::AttributeType> AttributesOf(const ItemInfo& info);

  protected:
    explicit SortFilterUI(G::ItemType itemType) : itemType_(itemType) {}
    void OnEnable() override;
    virtual std::vector<std::string> SortNames() const = 0;
    // Nothing for an index outside the sort types.
    virtual SortFunc SortAt(int index) const = 0;
    virtual Filter& InForce() const = 0;

  private:
    G::ItemType itemType_;
    std::vector<G::AttributeType> filterAttrList_;
};

class WeaponSortFilterUI final : public SortFilterUI {
  public:
    ENGINE_NESTED_ENUM(SortType, int, get_asc, get_des, atk_des, atk_asc)
    static constexpr const char* kTemplatePath = "Prefabs/UI/WeaponSortFilterCanvas";
    static constexpr std::string_view sWeaponItemTypeStr = "weapon";
    static inline Filter sWeaponFilter;
    WeaponSortFilterUI() : SortFilterUI(G::ItemType::weapon) {}
    static std::vector<ItemInfo> WeaponSort(std::vector<ItemInfo> list, SortType sortType);

  protected:
    std::vector<std::string> SortNames() const override;
    SortFunc SortAt(int index) const override;
    Filter& InForce() const override { return sWeaponFilter; }
};

class RingSortFilterUI final : public SortFilterUI {
  public:
    ENGINE_NESTED_ENUM(SortType, int, get_asc, get_des)
    static constexpr const char* kTemplatePath = "Prefabs/UI/RingSortFilterCanvas";
    static constexpr std::string_view sRingItemTypeStr = "ring";
    static inline Filter sRingFilter;
    RingSortFilterUI() : SortFilterUI(G::ItemType::ring) {}
    static std::vector<ItemInfo> RingSort(std::vector<ItemInfo> list, SortType sortType);

  protected:
    std::vector<std::string> SortNames() const override;
    SortFunc SortAt(int index) const override;
    Filter& InForce() const override { return sRingFilter; }
};

// Registers both panels' windows.
void RegisterSortFilterWindows();
