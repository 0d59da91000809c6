#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/config/G.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"

// One of the item window's two action buttons. The window gives it a mode, the storage row of the shown item, an
// optional click action and what closes after that action; a tap then runs what the mode says: take or decline a
// got item, plant, equip, unequip, drink, eat, put or discard.
class ItemWindowButton final : public Engine::Component {
  public:
    ENGINE_NESTED_ENUM(OnClickoMode, int, none, only_close_itemwindow, no_close)
    using ClickAction = std::function<void(std::int64_t)>;

    // The components of map objects near the player that stop a seed from being planted.
    static constexpr const char* SeedBlockCompoNames[] = {"MapSeed"};
    // A house seed may be planted again this many seconds after it was last planted.
    static constexpr std::int64_t HouseSeedCoolTime = 30;
    // A planted seed's map row lasts this long.
    static constexpr std::int64_t PlantedSeedLifeSec = 2592000;

    void Click();

    void SetActiveWithItemID(bool active, std::int64_t id);
    G::ItemWindowButtonMode ItemWindowBtnMode() const { return mode_; }
    void SetItemWindowBtnMode(G::ItemWindowButtonMode mode) { mode_ = mode; }
    void SetOnClickMode(OnClickoMode mode) { onClickMode_ = mode; }
    void SetClickCallBack(ClickAction action) { clickAction_ = std::move(action); }
    bool HasClickCallBack() const { return static_cast<bool>(clickAction_); }
    std::int64_t ItemID() const { return itemID_; }

    // Plays the sound when one is given, then closes the item window and the inventory.
    static void CloseDetailWindow(const std::string& sePath = {});

    // Potions of the batch that fill the missing HP, at most the stack; 0 offers no batch (a heal of nothing, or
    // nothing missing).
    static int BatchPotionCount(int missingHP, int healPerPotion, int stack);
    // Maximum HP times the percentage, in whole HP, truncated.
    static int PotionHeal(int maxHP, int percentage);

  protected:
    void OnEnable() override;

  private:
    void GetItem();
    void NoGetItem();
    void UseSeed();
    void Equip();
    void ShowWeaponSlotSelectUI(std::int64_t id);
    void Unequip();
    void UseHPPotoin();
    void UseAmnesiaPotion();
    void UsePerceptionPotion();
    void UseFood();
    void UseWatch();
    void UseFertilizer();
    void UseCropChecker();
    void TryEquipRing();
    void PutDevice();
    void DiscardItem();
    void ApplyCloseMode() const;

    G::ItemWindowButtonMode mode_ = G::ItemWindowButtonMode::nouse;
    std::int64_t itemID_ = -1;
    ClickAction clickAction_;
    OnClickoMode onClickMode_ = OnClickoMode::none;
    bool battleWhenEnabled_ = false;
};

namespace Quarn::UI {

// What the window's actions do to the player and the databases, apart from the buttons, so that the rules can be
// run and checked without a screen.
struct ItemActions {
    // Uses `count` HP potions of that row at once: one heal of count times the heal, count times the fullness.
    static void BatchUsePostions(std::int64_t id, int count);
    static void UseOnePotion(std::int64_t id) { BatchUsePostions(id, 1); }
    // Removes n pieces and rebuilds what equipment gives the player when the piece was worn.
    static void Discard(std::int64_t id, int n);
    // Rebuilds the gem effects and the resistances after the worn weapons or rings changed.
    static void UpdateEquipEffects();
};

}  // namespace Quarn::UI
