#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine
class GeneralItemListUI;
class GeneralItemNode;

// The house's mana combiner: sets a manastone into an empty socket of a weapon, and, once the resolver is made,
// dismantles weapons into gems and fragments. Weapons and stones come from the bag and the house storage.
class ManaCombineUI : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/ManaCombienrCanvas";
    static constexpr const char* ResolverFlag = "mana_resolver";
    static constexpr const char* HouseStorageFlag = "item_storage";
    static void RegisterTemplate();

    void ShowResolveUI();
    void ShowCombinneUI();
    void OnResolveClose();
    void OnCombineClose();
    void OnClose();
    GeneralItemListUI* GenGeneralItemList();
    // The list of weapons or stones open over the window, or nothing.
    GeneralItemListUI* OpenList() const { return itemList_.Get(); }

    void OnCombineSelectEquipButton();
    void OnNodeCombineEquip(GeneralItemNode& node);
    void OnCombineSelectManastoneButton();
    void OnNodeCombineManastone(GeneralItemNode& node);
    void UpdateCombineEquipInfo();
    void UpdateCombineManastoneInfo();
    void OnCombineButton();

    void OnResolveSelectWeaponButton();
    void OnNodeResolveItem(GeneralItemNode& node);
    void OnOKResolveItemsSelected(const std::vector<GeneralItemNode*>& nodeList);
    void UpdateResolveTargetsInfo();
    void OnResolveButton();

    // Where a combined weapon goes: the bag while it has room, else the house storage once it is unlocked and has
    // room; nothing when neither has.
    static std::optional<std::string> CombineDestination();

    std::int64_t CombineEquipID() const { return combineEquipID_; }
    std::int64_t CombineManastoneID() const { return combineManastoneID_; }
    const std::vector<std::int64_t>& ResolveIDList() const { return resolveIDList_; }

    Engine::Handle<Engine::Ui::Label> resolveText, combineEquipText, combineManastoneText;
    Engine::Handle<Engine::Object> resolveButton, menuPanel, resolvePanel, combinePanel;

  protected:
    void OnEnable() override;

  private:
    // A stored weapon in the bag or the house storage that may be changed: not of rarity 0, not equipped.
    static bool IsUsableWeapon(std::int64_t id);
    static bool IsInPlaces(std::int64_t id);
    void ShowOnly(Engine::Object* panel);

    Engine::Handle<GeneralItemListUI> itemList_;
    std::vector<std::int64_t> resolveIDList_;
    // The rows chosen in the open resolve list; they count only once OK is pressed.
    std::vector<std::int64_t> pendingResolveIDs_;
    std::int64_t combineEquipID_ = -1;
    std::int64_t combineManastoneID_ = -1;
};
