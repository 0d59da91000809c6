#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {
class Object;
}

namespace Quarn::UI {

// The inventory screen's scrolling list: one row per stored stack of one place, filtered by type, by a caller's
// test and, during a battle, by what may be used there. Rows are made one a frame, so a large inventory never holds
// up the screen; a new filter stops the build before it and starts over.
class ScrollInventory final : public Engine::Component {
  public:
    ENGINE_NESTED_ENUM(GenItemNodeMode, int, inventory, dungeon, artifact)
    using ItemInfo = Quarn::Item::Item::ItemInfo;
    using Predicate = std::function<bool(const ItemInfo&)>;
    using SortFunc = std::function<std::vector<ItemInfo>(std::vector<ItemInfo>)>;

    static constexpr const char* kRowTemplatePath = "Prefabs/UI/IVItemNode";
    // Rows are of one height, placed by the list itself, and only those in view (and a few around) are active: a bag
    // of hundreds scrolls as lightly as one of ten.
    static constexpr float kRowHeight = 132;
    static constexpr float kRowGap = 12;
    static constexpr float kListPadding = 12;
    static void RegisterTemplates();

    // The row's words: the name (with the count above one), a weapon's attack and attributes, a ring's values.
    static std::string RowLabel(const ItemInfo& info);
    // The inline sign of an attribute, set off from what comes before; thunder stands for electro, the question
    // mark for any other.
    static std::string AttributeIconText(std::string_view attribute);
    // The colour of a name by rarity: the rarity palette's orange for 0, blue for 4 and magenta for 5, parchment
    // otherwise.
    static glm::vec4 RarityTextColour(int rarity);
    // Whether a battle's list offers the item: slotted weapons, the battle potions and smoke.
    static bool UsableInBattle(const ItemInfo& info, const std::vector<int>& slottedWeapons);

    void DetailFilter(G::ItemType itemType, Predicate includeFilter = {}, SortFunc sortFunc = {});
    void DetailFilterWithSound(G::ItemType itemType, Predicate includeFilter, SortFunc sortFunc,
                               const std::string& sePath);
    void GenItemNodes(G::ItemType incItemType, Predicate includeFilter, GenItemNodeMode mode, SortFunc sortFunc = {});

    void OnAllSelectButton();
    void OnItemTypeSelectButton(G::ItemType type);
    void OnWeaponSelectButton();
    void OnRingSelectButton();
    void OnFoodSelectButton() { OnItemTypeSelectButton(G::ItemType::food); }
    void OnMaterialSelectButton() { OnItemTypeSelectButton(G::ItemType::material); }
    void OnSeedSelectButton() { OnItemTypeSelectButton(G::ItemType::seed); }
    void OnMapButton() { OnItemTypeSelectButton(G::ItemType::magick_map); }
    void OnPotionButton();
    void OnWeaponUpgradeItemButton();
    void OnToolButton();
    void OnAgricultureButton();
    void OnPuttableItemButton();
    void OnEtcItemButton();
    void OnDungeonButton();
    void OnArtifactButton();

    GenItemNodeMode Mode() const { return genItemNodeMode_; }
    // The rows made so far, in order.
    std::vector<Engine::Object*> Rows() const;
    bool IsBuilding() const { return building_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    Engine::Routine Build(G::ItemType incItemType, Predicate predicate, GenItemNodeMode mode, SortFunc sortFunc);
    void Restart(G::ItemType type, Predicate predicate, GenItemNodeMode mode, SortFunc sortFunc, bool withSound);
    void ClearRows();
    // The line that tells an empty list from one still to fill.
    void ShowEmptyText(bool show);
    void PlaceRow(Engine::Object& row, std::size_t index);
    // Activates the rows in view and a few around, and rests the others.
    void ShowRowsInView();
    Engine::Object* Content() const;

    std::vector<Engine::Handle<Engine::Object>> nodeObjList_;
    std::optional<Engine::RoutineId> routine_;
    GenItemNodeMode genItemNodeMode_ = GenItemNodeMode::inventory;
    bool building_ = false;
};

// The storage row a list row stands for; a tap opens it in the item window.
class IVItemNode final : public Engine::Component {
  public:
    std::int64_t ID = 0;
    void ClickItem();
};

}  // namespace Quarn::UI
