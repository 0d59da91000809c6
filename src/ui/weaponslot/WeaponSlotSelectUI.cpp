/*
 * Builds the weapon slot chooser and the slot labels of inventory rows. The chooser's template is
 * registered first; an instance is then given its callbacks through Init, and Start reads the slot
 * set and makes one button per slot. A click passes from the button's component to the stored slot
 * action, which runs the caller's callback and then closes the window. The label service works
 * apart from the chooser: it takes a map of weapon IDs to slots when constructed and looks each
 * row up in it.
 */
#include "ui/weaponslot/WeaponSlotSelectUI.h"

#include <fmt/format.h>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "items/Item.h"
#include "items/weapons/domain/IEquipSlotSetRepo.h"
#include "items/weapons/infra/SQLiteWeaponModelRepo.h"
#include "items/weapons/usecase/WeaponSlotSetFactory.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace Quarn::UI::WeaponSlot {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Quarn::Item::Weapons::domain::EquipSlot;

void WeaponSlotSelectUI::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath,
                                Build::Window("WeaponSlotSelectCanvas")
                                    .SortOrder(Quarn::Layer::kWeaponSlotSelect)
                                    .PanelSize(840, 0)
                                    .Title("")
                                    .Children({
                                        Build::Label("Hint").Term("ItemBtn/choose_slot_hint").Color("parchmentDim"),
                                        Build::Column("Slots").Spacing(16).StretchChildren(),
                                        Build::SecondaryButton("UnEquipButton", "")
                                            .Term("ItemBtn/take_out_of_slot")
                                            .OnClick(&WeaponSlotSelectUI::OnUnEquipBtn),
                                    })
                                    .After([](Engine::Object& o) {
                                        // The window is built with an empty title, and the label
                                        // gets its term here, once the objects exist.
                                        o.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("ItemBtn/choose_slot");
                                        o.AddComponent<WeaponSlotSelectUI>();
                                    }));
}

void WeaponSlotSelectUI::Init(std::function<void(int)> slotNumCallback, std::function<void()> unEquipCallback) {
    initialised_ = true;
    // An empty slot callback is allowed: the click then just closes the window.
    slotAction_ = [this, slotNumCallback = std::move(slotNumCallback)](int slot) {
        if (slotNumCallback) slotNumCallback(slot);
        Close();
    };
    // The button must be set before the callback is moved into the lambda below, since the
    // moved-from function can no longer be relied on to test true.
    if (Engine::Object* button = Owner().FindDeep("UnEquipButton")) button->SetActive(bool(unEquipCallback));
    if (unEquipCallback)
        unEquipAction_ = [this, unEquipCallback = std::move(unEquipCallback)] {
            unEquipCallback();
            Close();
        };
    else
        unEquipAction_ = {};
}

void WeaponSlotSelectUI::OnUnEquipBtn() {
    if (unEquipAction_) unEquipAction_();
}

void WeaponSlotSelectUI::Close() {
    Engine::Object::Destroy(Owner());
}

void WeaponSlotSelectUI::Start() {
    auto& repo = Locator::GetWeaponEquipSlotRepo();
    auto set = repo.Load();
    // With no stored set, a new one is made and saved at once, so the buttons show slots that the
    // repository also holds.
    if (!set) {
        set = Quarn::Item::Weapons::usecase::WeaponSlotSetFactory::Create();
        repo.Save(*set);
    }
    if (!initialised_) {
        Engine::Log::Warning("Init function should be called");
        slotAction_ = [this](int slot) {
            Engine::Log::Info("slog num {} was selected", slot);
            Close();
        };
    }
    Engine::Object* slots = Owner().FindDeep("Slots");
    for (int i = 0; i < set->Size(); ++i) {
        EquipSlot slot = set->GetSlot(i).value_or(EquipSlot());
        Engine::Object& button =
            Build::SecondaryButton("Slot" + std::to_string(i), WeaponSlotSelectBtn::LabelFor(i, slot)).Make(slots);
        auto& selectBtn = button.AddComponent<WeaponSlotSelectBtn>();
        // The action is looked up at the click, not copied here, so a later Init also reaches
        // buttons already made.
        selectBtn.Init(i, slot, [this](int n) {
            if (slotAction_) slotAction_(n);
        });
        // The handler keeps a reference to the component on this same button object, so that
        // component must stay as long as clicks can arrive.
        button.GetComponent<Ui::Button>()->Clicked.Add([&selectBtn] { selectBtn.OnClick(); });
    }
}

void WeaponSlotSelectBtn::Init(int slotNum, EquipSlot, std::function<void(int)> callback) {
    slotNum_ = slotNum;
    callback_ = std::move(callback);
}

void WeaponSlotSelectBtn::OnClick() {
    if (callback_) callback_(slotNum_);
}

// Slots count from 0 in code and from 1 on screen: slot 0 reads "SLOT1" and then the translated
// weapon name. The empty test comes first because the item ID is dereferenced after it.
std::string WeaponSlotSelectBtn::LabelFor(int slotNum, const EquipSlot& equipSlot) {
    if (equipSlot.IsEmpty()) return "-----";
    std::optional<Quarn::Item::Weapons::Weapon> weapon;
    try {
        weapon = Quarn::Item::Weapons::infra::SQLiteWeaponModelRepo().Load(*equipSlot.ItemID());
    } catch (const std::exception& e) {
        // A damaged weapon row still leaves its slot to be chosen.
        Engine::Log::Exception("reading the weapon of slot " + std::to_string(slotNum), e);
    }
    // A failed read and a weapon that is not found both end here, with the same dashes as an empty
    // slot.
    if (!weapon) return "-----";
    return fmt::format("SLOT{}  {}", slotNum + 1, Quarn::Item::Item::GetTransLatedName(weapon->Name()));
}

void WeaponSlotLabelService::RegisterTemplate() {
    Engine::Templates::Register(kLabelTemplatePath, Build::Label("WeaponSlotItemLabel")
                                                        .FontSize(28)
                                                        .Bold()
                                                        .Color("goldLight")
                                                        .Wrap(false)
                                                        .Align(Ui::Align::Right)
                                                        .PreferredWidth(150));
}

// The map is filled through access_, so access_ must stay declared before slotOf_ in the class.
WeaponSlotLabelService::WeaponSlotLabelService() : slotOf_(access_.GetWeaponIDSlotNum()) {}

void WeaponSlotLabelService::TryCreateLabel(Engine::Object& row, int itemID) const {
    auto it = slotOf_.find(itemID);
    if (it == slotOf_.end()) return;
    Engine::Object* label = Engine::Templates::Instantiate(kLabelTemplatePath, &row);
    if (label) label->GetComponent<Ui::Label>()->SetText(GenLabelName(it->second));
}

// The current slot is asked for on each call, while the map keeps what construction read. With
// slot 1 current, 1 gives "SLOT2" behind the star and 0 gives plain "SLOT1".
std::string WeaponSlotLabelService::GenLabelName(int slotNum) const {
    return fmt::format("{}SLOT{}", slotNum == access_.GetCurrentEquipSlotNum() ? "\xE2\x98\x85" : "", slotNum + 1);
}

}  // namespace Quarn::UI::WeaponSlot
