/*
 * Lets the player charge, upgrade and take down an energy provider. Charging goes either through a
 * slider that spends WP or through a list of items to use up; upgrading opens the same kind of
 * list with another filter and other callbacks. These dialogs report back through a handle to this
 * window, and itemList_ remembers the list opened last. The callbacks change the provider, and the
 * gauge and texts are then redrawn from it. Init comes first, since it sets the provider that
 * charging and upgrading work on.
 */
#include "windows/devices/MMEProviderUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "dialogs/GeneralSliderInputPanel.h"
#include "field/FieldObject.h"
#include "field/devices/FieldMMEProvider.h"
#include "items/Storage.h"
#include "items/kinds/MMEProvider.h"
#include "items/loot/LootManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "ui/fields/FieldIcons.h"
#include "ui/itemlist/GeneralItemListUI.h"
#include "windows/devices/DeviceWindowParts.h"

namespace Build = Engine::Build;
namespace DW = Quarn::UI::DeviceWindow;
using Engine::Object;
using Quarn::Field::Device::FieldMMEProvider;
using Quarn::Item::Item;

namespace {

// Returns void, so a handler can refuse and leave in a single return statement.
void Refuse(std::string_view term) {
    Utility::TransToast(term, true, std::string(SpeakerPaths::ngSE1));
}

}  // namespace

void MMEProviderUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        DW::Frame("MMEProviderCanvas", "Item/mme_provider", &MMEProviderUI::OnCloseButton)
            .Children({
                DW::InfoBox("InfoBox",
                            {
                                DW::InfoLine("MMEText", 52).Color("goldLight"),
                                DW::Gauge("MMEGauge"),
                                DW::InfoLine("UpgradeText").Color("parchment"),
                            }),
                Build::Row("ChargeButtons")
                    .Fit(false, true)
                    .StretchChildren(true)
                    .Children({
                        DW::ActionButton("ChargeWithWPButton", "mme/charge_wp", "device_charge_wp")
                            .Flexible(1, 0)
                            .PreferredWidth(0)
                            .OnClick(&MMEProviderUI::OnChargeWithWPButton),
                        DW::ActionButton("ChargeWithItemButton", "mme/charge_items", "device_charge_items")
                            .Flexible(1, 0)
                            .PreferredWidth(0)
                            .OnClick(&MMEProviderUI::OnChargeWithItemButton),
                    }),
                DW::ActionButton("UpgradeButton", "mme/upgrade", "device_upgrade")
                    .OnClick(&MMEProviderUI::OnUpgradeButton),
                Build::SecondaryButton("RemoveButton", "")
                    .Term("mme/remove")
                    .Icon(Quarn::UI::Fields::FieldIcon("device_remove", 56))
                    .OnClick(&MMEProviderUI::OnRemoveButton),
            })
            .After([](Object& o) {
                // The label and gauge handles are found by name in the finished window, so these
                // names must match the ones used above and in DW::Gauge.
                auto& ui = o.AddComponent<MMEProviderUI>();
                ui.mmeText = DW::LabelOf(o, "MMEText");
                ui.upgradeText = DW::LabelOf(o, "UpgradeText");
                if (Object* fill = o.FindDeep("GaugeFill"))
                    ui.gauge = Engine::Handle<Engine::Ui::Image>(fill->GetComponent<Engine::Ui::Image>());
            })(root);
    });
}

void MMEProviderUI::Init(FieldMMEProvider& provider) {
    provider_ = Engine::Handle<FieldMMEProvider>(provider);
    // Comes before the three updates so that any energy it adds is already in the first figures
    // shown.
    provider.CheckAutoChargedMME();
    UpdateGauge(false);
    UpdateMMEInfoText();
    UpdateMMEUpgradeText();
}

void MMEProviderUI::UpdateGauge(bool animation) {
    // Stops an animation still under way, so that two routines never write the fill amount at
    // once. The flag tells whether gaugeRoutine_ is still live; the animation clears it at its own
    // end.
    if (gaugeRunning_) StopRoutine(gaugeRoutine_);
    gaugeRunning_ = false;
    FieldMMEProvider* provider = provider_.Get();
    if (!provider || !gauge) return;
    // Both sides are converted first, as whole-number division would give 0 for any charge below
    // the maximum: 250 of 1000 has to give 0.25. MaxMME must be above 0.
    const float goal = static_cast<float>(provider->MME()) / static_cast<float>(provider->MaxMME());
    if (!animation) {
        gauge->SetFillAmount(goal);
        return;
    }
    gaugeRunning_ = true;
    gaugeRoutine_ = StartRoutine(GaugeAnimation(goal));
}

Engine::Routine MMEProviderUI::GaugeAnimation(float goalValue) {
    const double start = Engine::Clock::Time();
    // Starts from the fill now shown, so a charge made during an animation carries on from there
    // without a jump.
    const float from = gauge ? gauge->FillAmount() : 0.0f;
    for (;;) {
        // Runs from 0 to 1 while the clock advances by 1. Going from 0.2 to 0.6, the gauge stands
        // at 0.4 halfway. The clamp keeps a late frame from overshooting the goal.
        const float t = std::clamp(static_cast<float>(Engine::Clock::Time() - start) / 1.0f, 0.0f, 1.0f);
        if (gauge) gauge->SetFillAmount(from + t * (goalValue - from));
        // Tested after drawing, so that the goal itself is still shown before the loop ends.
        if (t >= 1.0f) break;
        co_await Engine::NextFrame();
    }
    gaugeRunning_ = false;
}

void MMEProviderUI::UpdateMMEInfoText() {
    FieldMMEProvider* provider = provider_.Get();
    if (!provider || !mmeText) return;
    mmeText->SetText(
        Engine::FormatText("{0} MME / {1} MME", std::to_string(provider->MME()), std::to_string(provider->MaxMME())));
}

void MMEProviderUI::UpdateMMEInfo() {
    // Used after energy was added, when the gauge should be seen moving; Init and a capacity
    // upgrade set it at once instead.
    UpdateGauge(true);
    UpdateMMEInfoText();
}

void MMEProviderUI::UpdateMMEUpgradeText() {
    FieldMMEProvider* provider = provider_.Get();
    if (!provider || !upgradeText) return;
    const auto& p = provider->param;
    std::string text = Engine::FormatText("{0} / {1} LEVEL", std::to_string(provider->Level()),
                                          std::to_string(MMEProvider::DefaultMaxLevel));
    // Each line brings its own leading newline, so the order of the calls below is the order on
    // screen.
    auto line = [](std::string_view term, int level) {
        return Engine::FormatText("\n{0} {1} LEVEL", Utility::Translate(term, true), std::to_string(level));
    };
    text += line("Item/mme_capacity_upgrader", p.capacityLevel);
    text += line("Item/auto_mme_collector", p.autoChargeLevel);
    text += line("Item/item_mme_converter", p.itemConvertLevel);
    upgradeText->SetText(text);
}

// ---- charging with WP ----

void MMEProviderUI::OnChargeWithWPButton() {
    // A dialog of its own over the window, so that its slider takes the drags.
    Object* panel = Engine::Templates::Instantiate(GeneralSliderInputPanel::PrefabPath);
    if (!panel) return;
    // The dialog is an object of its own and may outlast this window, so its callbacks go through
    // a handle; without the window the preview is empty and confirming does nothing.
    Engine::Handle<MMEProviderUI> self(*this);
    panel->GetComponent<GeneralSliderInputPanel>()->Init(
        Utility::Translate("mme/charge_wp", true), GenInfoText(0), Utility::Translate("UI/confirm", true),
        [self](float v) { return self ? self->GenInfoText(v) : std::string(); },
        [self](float v) {
            if (self) self->GetInputValue(v);
        });
}

namespace {

// Turns the slider's value, a share of the WP held, into whole points. The cast drops fractions:
// 250 WP at 0.5 give 125, and 10 WP at 0.33 give 3. Without a player the result is 0, and it is
// never negative.
int WPFor(float value) {
    PlayerManager* player = PlayerManager::Instance();
    const int wp = player ? player->WP() : 0;
    return std::max(0, static_cast<int>(static_cast<float>(wp) * value));
}

}  // namespace

// Uses the same two conversions as GetInputValue, so the preview matches what is spent as long as
// the player's WP stays the same.
std::string MMEProviderUI::GenInfoText(float value) const {
    const int wp = WPFor(value);
    return Engine::FormatText("{0} WP  \u2192  {1} MME", std::to_string(wp),
                              std::to_string(MMEProvider::CalcMMEByWP(wp)));
}

void MMEProviderUI::GetInputValue(float value) {
    FieldMMEProvider* provider = provider_.Get();
    PlayerManager* player = PlayerManager::Instance();
    if (!provider || !player) return;
    // Worked out again from the WP held now, so the share applies to the current amount and not to
    // the one last previewed.
    const int wp = WPFor(value);
    Engine::Log::Info("Confirm Inputed WP = {}", wp);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::magicStatusUPSE, 0.4f);
    // Spending is adding a negative amount. The energy below is derived from the same whole
    // number, so a fraction lost in rounding is neither paid nor credited.
    player->AddWP(-wp);
    provider->AddMME(MMEProvider::CalcMMEByWP(wp), true);
    UpdateMMEInfo();
}

// ---- charging with items ----

GeneralItemListUI* MMEProviderUI::OpenItemList(const std::string& headerTerm) {
    Object* dialog =
        Engine::Templates::Instantiate(GeneralItemListUI::PrefabPath, Engine::World::Get().Find("Canvases"));
    auto* list = dialog ? dialog->GetComponent<GeneralItemListUI>() : nullptr;
    if (!list) return nullptr;
    // Kept so that the callbacks can read the list's rows and close it; opening another list
    // replaces it. Callers get null when the dialog or its component can't be had, and stop there.
    itemList_ = Engine::Handle<GeneralItemListUI>(*list);
    (void)headerTerm;
    return list;
}

// Decides whether a listed row may be marked. Rarity 0 is ruled out, and so is equipped gear,
// which would otherwise be used up while worn.
bool MMEProviderUI::Selectable(const GeneralItemNode& node) const {
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(node.ID());
    if (info.rarity == 0) return false;
    const auto equipped = Storage::GetAllEquipedItemIDs();
    return std::ranges::count(equipped, node.ID()) == 0;
}

// Decides only what is listed. An equipped weapon passes here and appears in the list, but
// Selectable keeps it from being marked.
bool MMEProviderUI::ChargeItemFilter(const Item::ItemInfo& itemInfo) {
    return itemInfo.type == "manastone" || itemInfo.type == "weapon" || itemInfo.name == "mana_crystal" ||
           itemInfo.name == "1000_mme_capsule" || itemInfo.name == "100_mme_capsule";
}

void MMEProviderUI::OnChargeWithItemButton() {
    FieldMMEProvider* provider = provider_.Get();
    if (!provider) return;
    // Charging with items needs at least one converter level; the same level later goes into the
    // value of each item.
    if (provider->param.itemConvertLevel <= 0) return Refuse("UI/need_upgrade");
    GeneralItemListUI* list = OpenItemList("UI/charge_mme_with_items");
    if (!list) return;
    Engine::Handle<MMEProviderUI> self(*this);
    list->Init(
        std::string(Storage::DefaultStoragePlace), Utility::Translate("UI/charge_mme_with_items", true),
        Utility::Translate("etc/ok", true),
        [self](GeneralItemNode& node) {
            if (self) self->OnItemNodeTapped(node);
        },
        [self](const std::vector<GeneralItemNode*>& nodes) {
            if (self) self->OnOKPushItemsSelected(nodes);
        });
    // No row is marked yet, so the total starts at 0; each accepted tap then replaces this text.
    list->SetInfoText("0 MME");
    StartRoutine(list->GenGeneralNodes(G::ItemType::none, &MMEProviderUI::ChargeItemFilter));
}

void MMEProviderUI::OnItemNodeTapped(GeneralItemNode& node) {
    // A row that can't be used ignores the tap, and the total stays as it was.
    if (!Selectable(node)) return;
    node.ToggleAndChangeColor(true);
    // The total is summed anew from the rows and not adjusted by one, so unmarking a row lowers it
    // without extra bookkeeping.
    UpdateItem2MMEInfo();
}

// Counts one piece for each marked row, whatever the size of its stack, just as confirming takes
// one piece from each. Two marked rows worth 30 and 50 show 80.
int MMEProviderUI::SelectedRowsMME(const std::vector<GeneralItemNode*>& nodeList) const {
    FieldMMEProvider* provider = provider_.Get();
    if (!provider) return 0;
    int total = 0;
    for (GeneralItemNode* node : nodeList)
        if (node && node->Selected())
            total += MMEProvider::CalcItemMME(Item::GetOwnItemInfoByID(node->ID()), provider->param.itemConvertLevel);
    return total;
}

void MMEProviderUI::UpdateItem2MMEInfo() {
    GeneralItemListUI* list = itemList_.Get();
    if (!list) return;
    std::vector<GeneralItemNode*> nodes;
    // Entries whose row no longer exists are left out. The bare pointers are used only within this
    // call.
    for (const auto& node : list->GeneralNodeList())
        if (node) nodes.push_back(node.Get());
    const int total = SelectedRowsMME(nodes);
    Engine::Log::Info("Total {} MME", total);
    list->SetInfoText(Engine::FormatText("{0} MME", std::to_string(total)));
}

void MMEProviderUI::OnOKPushItemsSelected(const std::vector<GeneralItemNode*>& nodeList) {
    FieldMMEProvider* provider = provider_.Get();
    if (!provider) return;
    // Each row is read again as it is spent: a stack another window emptied meanwhile gives nothing.
    int total = 0;
    for (GeneralItemNode* node : nodeList) {
        if (!node || !node->Selected() || Storage::CountItemByID(node->ID()) < 1) continue;
        // The value is read before the piece is taken, because the lookup goes by the ID of an
        // owned item and this may be the last one.
        total += MMEProvider::CalcItemMME(Item::GetOwnItemInfoByID(node->ID()), provider->param.itemConvertLevel);
        Storage::SubItemByID(node->ID(), 1);
    }
    Engine::Log::Info("Total {} MME", total);
    // Added in one sum after the loop. With nothing marked this adds 0, and the list closes all
    // the same.
    provider->AddMME(total, true);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::magicStatusUPSE, 0.4f);
    UpdateMMEInfo();
    // Destroyed last, since the nodes handled above are the list's own rows.
    if (GeneralItemListUI* list = itemList_.Get()) Object::Destroy(list->Owner());
}

// ---- upgrades ----

bool MMEProviderUI::UpgradeItemFilter(const Item::ItemInfo& itemInfo) {
    return itemInfo.type == "device_upgrader";
}

void MMEProviderUI::OnUpgradeButton() {
    GeneralItemListUI* list = OpenItemList("UI/upgrade_selecter");
    if (!list) return;
    Engine::Handle<MMEProviderUI> self(*this);
    list->Init(
        std::string(Storage::DefaultStoragePlace), Utility::Translate("UI/upgrade_selecter", true),
        Utility::Translate("etc/ok", true),
        [self](GeneralItemNode& node) {
            if (self) self->OnSelectUpgraderItemNodeTapped(node);
        },
        [self](const std::vector<GeneralItemNode*>& nodes) {
            if (self) self->OnOKPushUpgraderSelected(nodes);
        });
    // An upgrade has no running total, so the panel that would show it is hidden.
    if (Object* info = list->Owner().FindDeep("infoPanel")) info->SetActive(false);
    StartRoutine(list->GenGeneralNodes(G::ItemType::device_upgrader, &MMEProviderUI::UpgradeItemFilter));
}

void MMEProviderUI::OnSelectUpgraderItemNodeTapped(GeneralItemNode& node) {
    GeneralItemListUI* list = itemList_.Get();
    if (!list) return;
    // At most one upgrader may be marked. The check is skipped for a row that is already marked,
    // so tapping it again takes the mark off.
    if (!node.Selected())
        for (const auto& other : list->GeneralNodeList())
            if (other && other.Get() != &node && other->Selected()) return Refuse("etc/cannot_select_multiple");
    node.ToggleAndChangeColor(true);
}

void MMEProviderUI::OnOKPushUpgraderSelected(const std::vector<GeneralItemNode*>& nodeList) {
    FieldMMEProvider* provider = provider_.Get();
    GeneralItemListUI* list = itemList_.Get();
    if (!provider) return;
    // Checked before an upgrader is looked at, so at the top level nothing is spent and the list
    // stays open.
    if (provider->IsLevelMax()) return Refuse("etc/cannot_upgrade_anymore");
    GeneralItemNode* chosen = nullptr;
    for (GeneralItemNode* node : nodeList)
        if (node && node->Selected()) chosen = node;
    // With nothing marked, or with the chosen item used up in the meantime, the list closes and
    // the provider stays as it was.
    if (!chosen || Storage::CountItemByID(chosen->ID()) < 1) {
        if (list) Object::Destroy(list->Owner());
        return;
    }
    const std::string name = Item::GetOwnItemInfoByID(chosen->ID()).name;
    // A reference, so the level raised below is the provider's own and is what Save then stores.
    auto& p = provider->param;
    if (name == DeviceUpgrader::MMECapacityUpgrader) {
        ++p.capacityLevel;
        // Both the text and the gauge's share depend on MaxMME, so both are redrawn. The gauge is
        // set at once, as no energy was added.
        UpdateMMEInfoText();
        UpdateGauge(false);
    } else if (name == DeviceUpgrader::AutoMMECollector) {
        ++p.autoChargeLevel;
        // Moves the starting point to now, so that time from before the upgrade isn't counted as
        // collecting time.
        p.lastAutoChargeSec = static_cast<std::int32_t>(UnixTime::Now());
    } else if (name == DeviceUpgrader::ItemMMEConverter) {
        ++p.itemConvertLevel;
    } else {
        // Leaves before Save and before the item is taken, so an upgrader of an unknown name costs
        // nothing and the list stays open.
        return Refuse("etc/invalid_upgrader");
    }
    provider->Save();
    UpdateMMEUpgradeText();
    // The chosen node belongs to the list, so its ID has to be read before the list is destroyed
    // below.
    Storage::SubItemByID(chosen->ID(), 1);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::InsertUpgraderSE, 0.4f);
    if (list) Object::Destroy(list->Owner());
}

// ---- taking it down ----

void MMEProviderUI::OnRemoveButton() {
    FieldMMEProvider* provider = provider_.Get();
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    // removed_ keeps a second tap from granting another provider while this window is on its way
    // out.
    if (!provider || removed_ || !loot) return;
    // The provider goes only once a fresh one is on its way back; its energy and upgrades go with it.
    if (!loot->GetSpecificItem(MMEProvider::GenItemDict(), Quarn::Item::Loot::HowGot::buy)) return;
    // Set after the grant, so a refused one leaves the button working.
    removed_ = true;
    // A provider that is a field object is removed through that component; otherwise its object is
    // destroyed directly.
    if (auto* fieldObject = provider->Owner().GetComponent<Quarn::Field::FieldObject>())
        fieldObject->Delete(true);
    else
        Object::Destroy(provider->Owner());
    Object::Destroy(Owner());
}

void MMEProviderUI::OnCloseButton() {
    Object::Destroy(Owner());
}
