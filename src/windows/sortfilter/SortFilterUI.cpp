/*
 * Builds the weapon and ring panels from one window template and applies their choices to the
 * inventory list. Each time a panel is enabled it drops its filter and refills both dropdowns, the
 * filter's from the items owned at that moment. A new filter choice is stored through InForce()
 * and then goes through the sort handler, which hands filter and order to the list together. The
 * stored filter is static for each panel class, so it outlasts the hiding of the panel.
 */
#include "windows/sortfilter/SortFilterUI.h"

#include <algorithm>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/generation/RingUtility.h"
#include "items/weapons/WeaponUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "ui/IVCanvas.h"
#include "ui/inventory/ScrollInventory.h"
#include "ui/widgets/EquipmentFilterUIAnimator.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace {

// Null both when no object has that name and when the object has no dropdown.
Ui::Dropdown* DropdownAt(Object& o, std::string_view name) {
    Object* d = o.FindDeep(name);
    return d ? d->GetComponent<Ui::Dropdown>() : nullptr;
}

// The panel class brings the handlers and the title term the words; the layout is the same for
// both. The class has to offer OnCloseBtn, OnSortValueChanged and OnFilterValueChanged.
template <class Panel>
Build::WindowNode PanelWindow(const char* name, const char* titleTerm) {
    return Build::Window(name)
        .Modeless()
        .SortOrder(Quarn::Layer::kSortFilter)
        .PanelSize(1032, 0)
        .Title("")
        .Closable([](Object& window) { window.GetComponent<Panel>()->OnCloseBtn(); })
        .Child(Build::Row("Choices")
                   .Spacing(24)
                   .Fit(false, true)
                   .Children({
                       Build::Dropdown("sortDropdown", {""}).Flexible(1, 0).PreferredWidth(0),
                       Build::Dropdown("filterDropdown", {""}).Flexible(1, 0).PreferredWidth(0),
                   }))
        .After([titleTerm](Object& o) {
            o.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm(titleTerm);
            // Above the filter buttons, with the list still in view over it.
            auto& panel = Ui::Widget::Of(*o.Find("Panel"));
            panel.SetAnchors({0.5f, 0}, {0.5f, 0});
            panel.SetPivot({0.5f, 0});
            // Anchor and pivot are both at the bottom centre, so the panel's lower edge sits 264 +
            // 12 + 32 + 24 = 332 above its parent's, and a taller panel grows upwards.
            panel.SetAnchoredPosition({0, 2 * 132 + 12 + 32 + 24});
            auto& ui = o.AddComponent<Panel>();
            // The handlers hold a reference to the panel component, so it has to live as long as
            // the dropdowns in the same window.
            DropdownAt(o, "sortDropdown")->ValueChanged.Add([&ui](int i) { ui.OnSortValueChanged(i); });
            DropdownAt(o, "filterDropdown")->ValueChanged.Add([&ui](int i) { ui.OnFilterValueChanged(i); });
            o.SetActive(false);
            // Added while hidden, so that it wakes with its panel known, at the first show.
            o.AddComponent<Quarn::UI::EquipmentFilterUIAnimator>().targetTransform =
                Engine::Handle<Object>(*o.Find("Panel"));
        });
}

// Stable, so that equal attacks keep their storage order.
std::vector<Quarn::Item::Item::ItemInfo> ByAttack(std::vector<Quarn::Item::Item::ItemInfo> list, bool highFirst) {
    // Each attack is looked up once and kept beside its item, not looked up again in each
    // comparison. Items that are not weapons are left out of the result. Attacks 5, 9, 5 with the
    // high first come out as 9, 5, 5, the earlier 5 still ahead of the later.
    std::vector<std::pair<int, Quarn::Item::Item::ItemInfo>> weapons;
    for (auto& info : list)
        if (info.type == WeaponSortFilterUI::sWeaponItemTypeStr)
            weapons.emplace_back(WeaponUtility::GetWeaponInfo(info).attack, std::move(info));
    // Both comparisons are strict, so equal attacks compare as neither before the other, which the
    // sort requires. Reversing an ascending result instead would turn the ties around.
    std::stable_sort(weapons.begin(), weapons.end(), [highFirst](const auto& a, const auto& b) {
        return highFirst ? a.first > b.first : a.first < b.first;
    });
    std::vector<Quarn::Item::Item::ItemInfo> out;
    for (auto& [attack, info] : weapons) out.push_back(std::move(info));
    return out;
}

}  // namespace

void RegisterSortFilterWindows() {
    Engine::Templates::Register(WeaponSortFilterUI::kTemplatePath,
                                PanelWindow<WeaponSortFilterUI>("WeaponSortFilterCanvas", "inventory/sort_weapons"));
    Engine::Templates::Register(RingSortFilterUI::kTemplatePath,
                                PanelWindow<RingSortFilterUI>("RingSortFilterCanvas", "inventory/sort_rings"));
}

// An item that is neither weapon nor ring gives an empty list, so no element filter matches it.
std::vector<G::AttributeType> SortFilterUI::AttributesOf(const ItemInfo& info) {
    std::vector<G::AttributeType> attributes;
    if (info.type == WeaponSortFilterUI::sWeaponItemTypeStr) {
        for (const auto& [type, value] : WeaponUtility::GetWeaponInfo(info).attribute) attributes.push_back(type);
    } else if (info.type == RingSortFilterUI::sRingItemTypeStr) {
        for (const auto& [type, value] : RingUtility::GetRingInfo(info).attribute) attributes.push_back(type);
    }
    return attributes;
}

// The choices are built anew at each show, since the items owned may have changed while the panel
// was hidden.
void SortFilterUI::OnEnable() {
    InForce() = {};
    if (auto* sort = DropdownAt(Owner(), "sortDropdown")) {
        std::vector<std::string> options;
        for (const auto& name : SortNames()) options.push_back(Utility::Translate("SortWeapon/" + name));
        sort->SetOptions(std::move(options));
        // Without notifying, or opening the panel would run the sort handler, with its sound,
        // before the player has chosen anything.
        sort->SetValueWithoutNotify(0);
    }
    filterAttrList_.clear();
    // Items carry their type as text, so the enumerator's name has to be spelled just like it.
    const std::string typeName(Engine::EnumName(itemType_));
    for (const auto& info : Quarn::Item::Item::GetAllOwnItemInfo("inventory")) {
        if (info.type != typeName) continue;
        // Only attributes found on owned items are offered, each once and in the order first met:
        // A, B on one item and B, C on the next give A, B, C.
        for (G::AttributeType a : AttributesOf(info))
            if (std::ranges::find(filterAttrList_, a) == filterAttrList_.end()) filterAttrList_.push_back(a);
    }
    if (auto* filter = DropdownAt(Owner(), "filterDropdown")) {
        // "ALL" takes index 0, so the attribute at position i of filterAttrList_ is choice i + 1.
        std::vector<std::string> options{"ALL"};
        for (G::AttributeType a : filterAttrList_)
            options.push_back(Utility::Translate("Battle/" + std::string(Engine::EnumName(a))));
        filter->SetOptions(std::move(options));
        filter->SetValueWithoutNotify(0);
    }
}

// Runs for a new order and, called by the filter handler, for a new filter. Without an inventory
// list, or with an index that has no order, it stops after the sound and the list stays as it is.
void SortFilterUI::OnSortValueChanged(int index) {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::OpenConfig, 0.4f);
    IVCanvas* canvas = IVCanvas::Instance();
    Quarn::UI::ScrollInventory* list = canvas ? canvas->List() : nullptr;
    if (!list) return;
    SortFunc sort = SortAt(index);
    if (!sort) return;
    list->DetailFilterWithSound(itemType_, InForce(), sort, "");
}

void SortFilterUI::OnFilterValueChanged(int index) {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::OpenConfig, 0.4f);
    // With three attributes, choices 1 to 3 read positions 0 to 2; 0, 4 or a negative index clears
    // the filter.
    if (index <= 0 || index > static_cast<int>(filterAttrList_.size())) {
        Engine::Log::Info("all selected");
        InForce() = {};
    } else {
        const G::AttributeType attribute = filterAttrList_[index - 1];
        Engine::Log::Info("{}", Engine::EnumName(attribute));
        const std::string typeName(Engine::EnumName(itemType_));
        // Captures copies and not the panel, because the static filter can outlive this component.
        InForce() = [typeName, attribute](const ItemInfo& info) {
            return info.type == typeName && std::ranges::count(AttributesOf(info), attribute) > 0;
        };
    }
    // Applies the stored filter with the order now chosen; without this call the list would not
    // change. If the dropdown is missing, the first order is used.
    auto* sort = DropdownAt(Owner(), "sortDropdown");
    OnSortValueChanged(sort ? sort->Value() : 0);
}

// Only hides the window. The filter stays stored until the panel is enabled again.
void SortFilterUI::OnCloseBtn() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2, 0.4f);
    Owner().SetActive(false);
}

// Takes the list as being in order of getting, so get_asc returns it untouched and get_des
// reverses it. These two keep items of other types, while the attack orders drop them.
std::vector<SortFilterUI::ItemInfo> WeaponSortFilterUI::WeaponSort(std::vector<ItemInfo> list, SortType sortType) {
    switch (sortType) {
        case SortType::get_asc:
            return list;
        case SortType::get_des:
            std::ranges::reverse(list);
            return list;
        case SortType::atk_des:
            return ByAttack(std::move(list), true);
        case SortType::atk_asc:
            return ByAttack(std::move(list), false);
    }
    throw std::logic_error("the weapon list offers no such order");
}

// The dropdown shows these names in this order and SortAt reads the choice as a position in
// SortType, so a new order goes at the same place in both.
std::vector<std::string> WeaponSortFilterUI::SortNames() const {
    return {"get_asc", "get_des", "atk_des", "atk_asc"};
}

// An empty function tells the caller that the index has no order. Otherwise the function holds its
// own copy of the sort type and does not depend on the panel: index 2 gives atk_des.
SortFilterUI::SortFunc WeaponSortFilterUI::SortAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Engine::EnumCount<SortType>())) return {};
    const SortType t = Engine::EnumValues<SortType>()[static_cast<std::size_t>(index)];
    return [t](std::vector<ItemInfo> list) { return WeaponSort(std::move(list), t); };
}

// Rings are ordered only by getting, on the same assumption that the list comes in with the
// earliest first.
std::vector<SortFilterUI::ItemInfo> RingSortFilterUI::RingSort(std::vector<ItemInfo> list, SortType sortType) {
    switch (sortType) {
        case SortType::get_asc:
            return list;
        case SortType::get_des:
            std::ranges::reverse(list);
            return list;
    }
    throw std::logic_error("the ring list offers only the order of getting");
}

// Translated under the same "SortWeapon/" prefix as the weapon orders, so both panels share these
// words.
std::vector<std::string> RingSortFilterUI::SortNames() const {
    return {"get_asc", "get_des"};
}

// The count is that of the ring's own SortType, so index 2, an attack order for weapons, gives
// nothing here.
SortFilterUI::SortFunc RingSortFilterUI::SortAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Engine::EnumCount<SortType>())) return {};
    const SortType t = Engine::EnumValues<SortType>()[static_cast<std::size_t>(index)];
    return [t](std::vector<ItemInfo> list) { return RingSort(std::move(list), t); };
}
