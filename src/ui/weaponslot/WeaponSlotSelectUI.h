#pragma once

#include <functional>
#include <map>
#include <string>

#include "items/weapons/domain/EquipSlot.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Component.h"

namespace Engine {
class Object;
}

namespace Quarn::UI::WeaponSlot {

// The chooser the equip action opens once the player has two weapon slots or more: one button per slot, showing
// what it holds, and a button that takes the weapon out of its slots. Either choice closes it.
class WeaponSlotSelectUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/WeaponSlot/WeaponSlotSelectCanvas";
    static void RegisterTemplate();

    // Without an unequip action the chooser offers slots only.
    void Init(std::function<void(int)> slotNumCallback, std::function<void()> unEquipCallback);
    void OnUnEquipBtn();

  protected:
    void Start() override;

  private:
    void Close();

    std::function<void(int)> slotAction_;
    std::function<void()> unEquipAction_;
    bool initialised_ = false;
};

// One slot's button in the chooser.
class WeaponSlotSelectBtn final : public Engine::Component {
  public:
    void Init(int slotNum, Quarn::Item::Weapons::domain::EquipSlot equipSlot, std::function<void(int)> callback);
    void OnClick();
    // "SLOT{n}  {name}" for a slot whose weapon is still there, else "-----".
    static std::string LabelFor(int slotNum, const Quarn::Item::Weapons::domain::EquipSlot& equipSlot);

  private:
    int slotNum_ = 0;
    std::function<void(int)> callback_;
};

// Puts "SLOT n" on the inventory rows of slotted weapons, a star on the current one. Made once for a build of the
// list; the slots are read when it is made.
class WeaponSlotLabelService {
  public:
    static constexpr const char* kLabelTemplatePath = "Prefabs/UI/ItemList/General/WeaponSlotItemLabel";
    static void RegisterTemplate();

    WeaponSlotLabelService();
    // A weapon that no slot holds gets no label.
    void TryCreateLabel(Engine::Object& row, int itemID) const;
    std::string GenLabelName(int slotNum) const;

  private:
    Quarn::Item::Weapons::usecase::WeaponSlotAccess access_;
    std::map<int, int> slotOf_;
};

}  // namespace Quarn::UI::WeaponSlot
