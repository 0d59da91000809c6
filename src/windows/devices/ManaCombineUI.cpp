/*
 * Runs a window with a menu and two work panels: one sets a manastone into a weapon's empty
 * socket, the other breaks weapons down into their stones and fragments. Each choice opens a
 * separate item list whose taps come back through callbacks and are kept as item IDs, not as item
 * data. The action buttons look those IDs up in storage again before changing anything, so a stale
 * choice is refused or skipped. Afterwards the IDs are cleared and the texts redrawn. Items are
 * taken from the default and house storage places, and results go back to the same two.
 */
#include "windows/devices/ManaCombineUI.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/GameLog.h"
#include "items/Storage.h"
#include "items/gems/Gem.h"
#include "items/weapons/EquipmentFlagment.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollView.h"
#include "player/PlayerManager.h"
#include "ui/UIManager.h"
#include "ui/fields/FieldIcons.h"
#include "ui/itemlist/GeneralItemListUI.h"
#include "windows/devices/DeviceWindowParts.h"

namespace Build = Engine::Build;
namespace DW = Quarn::UI::DeviceWindow;
using Engine::Object;
using Quarn::Item::Item;
using Quarn::Item::Gems::Gem;

namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kWhite{1, 1, 1, 1};
// The resolver's list of chosen weapons: one line while none is chosen, else room for about two weapons' sockets.
constexpr float kResolveHintHeight = 64;
constexpr float kResolveListHeight = 640;

// Returns void so that a handler can refuse and leave in one statement, as OnCombineButton does.
void Refuse(std::string_view term) {
    Utility::TransToast(term, true, std::string(SpeakerPaths::ngSE1));
}

// The places the item lists are opened on. IsInPlaces accepts the same two, and both have to
// change together, or listed items would be turned down when tapped or used.
std::vector<std::string> Places() {
    return {std::string(Storage::DefaultStoragePlace), std::string(Storage::HouseStoragePlace)};
}

void Tint(GeneralItemNode& node, const glm::vec4& colour) {
    node.SetSelectedColor(colour);
}

Build::Node Back(const std::string& name, void (ManaCombineUI::*method)()) {
    return Build::SecondaryButton(name, "").Term("combiner/back").OnClick(method);
}

}  // namespace

void ManaCombineUI::RegisterTemplate() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        DW::Frame("ManaCombienrCanvas", "combiner/title", &ManaCombineUI::OnClose)
            .Children({
                Build::Column("MenuPanel")
                    .StretchChildren(true)
                    .Children({
                        DW::InfoBox("MenuInfo", {DW::InfoLine("MenuText").Term("combiner/about")}),
                        DW::ActionButton("CombineMenuButton", "combiner/combine", "device_combine")
                            .OnClick(&ManaCombineUI::ShowCombinneUI),
                        DW::ActionButton("ResolveMenuButton", "combiner/resolve", "device_resolve")
                            .OnClick(&ManaCombineUI::ShowResolveUI),
                    }),
                Build::Column("CombinePanel")
                    .StretchChildren(true)
                    .Active(false)
                    .Children({
                        DW::InfoBox("CombineInfo",
                                    {
                                        DW::InfoLine("CombineEquipText"),
                                        DW::InfoLine("CombineManastoneText").Color("goldLight"),
                                    }),
                        Build::Row("ChooseButtons")
                            .Fit(false, true)
                            .StretchChildren(true)
                            .Children({
                                DW::ActionButton("SelectEquipButton", "combiner/choose_weapon", "device_choose_weapon")
                                    .Flexible(1, 0)
                                    .PreferredWidth(0)
                                    .OnClick(&ManaCombineUI::OnCombineSelectEquipButton),
                                DW::ActionButton("SelectManastoneButton", "combiner/choose_stone",
                                                 "device_choose_stone")
                                    .Flexible(1, 0)
                                    .PreferredWidth(0)
                                    .OnClick(&ManaCombineUI::OnCombineSelectManastoneButton),
                            }),
                        DW::ActionButton("CombineButton", "combiner/do_combine", "device_combine")
                            .OnClick(&ManaCombineUI::OnCombineButton),
                        Back("CombineBackButton", &ManaCombineUI::OnCombineClose),
                    }),
                Build::Column("ResolvePanel")
                    .StretchChildren(true)
                    .Active(false)
                    .Children({
                        // The chosen weapons with their sockets scroll: a few of them outgrow the screen.
                        DW::InfoBox(
                            "ResolveInfo",
                            {Build::ScrollView("ResolveScroll",
                                               Build::Column("ResolveContent")
                                                   .StretchChildren(true)
                                                   .Children({DW::InfoLine("ResolveText").Term("combiner/no_targets")}))
                                 .PreferredHeight(kResolveHintHeight)}),
                        DW::ActionButton("SelectResolveButton", "combiner/choose_weapons", "device_choose_weapon")
                            .OnClick(&ManaCombineUI::OnResolveSelectWeaponButton),
                        DW::ActionButton("ResolveButton", "combiner/do_resolve", "device_resolve")
                            .OnClick(&ManaCombineUI::OnResolveButton),
                        Back("ResolveBackButton", &ManaCombineUI::OnResolveClose),
                    }),
            })
            .After([](Object& o) {
                auto& ui = o.AddComponent<ManaCombineUI>();
                ui.resolveText = DW::LabelOf(o, "ResolveText");
                ui.combineEquipText = DW::LabelOf(o, "CombineEquipText");
                ui.combineManastoneText = DW::LabelOf(o, "CombineManastoneText");
                // Looks a part up by its name in the template above. A name that isn't found gives
                // an empty handle, which the users of these handles check for, so renaming a part
                // there without changing it here silently disables it.
                auto handle = [&o](const char* name) {
                    Object* found = o.FindDeep(name);
                    return found ? Engine::Handle<Object>(*found) : Engine::Handle<Object>();
                };
                // This is the menu's button that opens the resolve panel, not the "ResolveButton"
                // inside that panel which does the work.
                ui.resolveButton = handle("ResolveMenuButton");
                ui.menuPanel = handle("MenuPanel");
                ui.combinePanel = handle("CombinePanel");
                ui.resolvePanel = handle("ResolvePanel");
                ui.UpdateCombineEquipInfo();
                ui.UpdateCombineManastoneInfo();
                // Has to follow the binding of resolveButton, because OnEnable does nothing while
                // that handle is empty.
                ui.OnEnable();
            })(root);
    });
}

// The way into the resolve panel is shown only while the resolver flag is set. Combining needs no
// flag.
void ManaCombineUI::OnEnable() {
    if (resolveButton) resolveButton->SetActive(Flag::Check(ResolverFlag));
}

// Activates the given panel and deactivates the other two by comparing pointers. Handles that are
// empty are skipped.
void ManaCombineUI::ShowOnly(Object* panel) {
    for (Object* p : {menuPanel.Get(), combinePanel.Get(), resolvePanel.Get()})
        if (p) p->SetActive(p == panel);
}

void ManaCombineUI::ShowResolveUI() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pageSE, 0.4f);
    ShowOnly(resolvePanel.Get());
}

void ManaCombineUI::ShowCombinneUI() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pageSE, 0.4f);
    ShowOnly(combinePanel.Get());
}

void ManaCombineUI::OnResolveClose() {
    Quarn::Sound::SEPlayer::PlayCancel();
    ShowOnly(menuPanel.Get());
}

void ManaCombineUI::OnCombineClose() {
    Quarn::Sound::SEPlayer::PlayCancel();
    ShowOnly(menuPanel.Get());
}

void ManaCombineUI::OnClose() {
    // The list is created under "Canvases" and not under this window, so it would stay on screen
    // if it weren't destroyed here as well.
    if (GeneralItemListUI* list = itemList_.Get()) Object::Destroy(list->Owner());
    Object::Destroy(Owner());
}

// Opens a new list and remembers it in itemList_, through which the tap handlers later close it.
// Gives null when the template or its component is missing, and the callers then leave without
// opening anything.
GeneralItemListUI* ManaCombineUI::GenGeneralItemList() {
    Object* dialog =
        Engine::Templates::Instantiate(GeneralItemListUI::PrefabPath, Engine::World::Get().Find("Canvases"));
    auto* list = dialog ? dialog->GetComponent<GeneralItemListUI>() : nullptr;
    if (list) itemList_ = Engine::Handle<GeneralItemListUI>(*list);
    return list;
}

// An ID counts only while its row exists, holds at least one item and lies in one of the two
// places. This is what catches items that were sold, spent or moved after being chosen.
bool ManaCombineUI::IsInPlaces(std::int64_t id) {
    const auto row = Storage::GetSQLDataByID(id);
    if (!row || row->Num < 1) return false;
    return row->Place == Storage::DefaultStoragePlace || row->Place == Storage::HouseStoragePlace;
}

// Used both when a weapon is tapped and again when the action runs. Weapons of rarity 0 and
// equipped ones are excluded, so neither combining nor resolving can remove what the player is
// wearing.
bool ManaCombineUI::IsUsableWeapon(std::int64_t id) {
    if (!IsInPlaces(id)) return false;
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(id);
    if (info.type != "weapon" || info.rarity == 0) return false;
    const auto equipped = Storage::GetAllEquipedItemIDs();
    return std::ranges::count(equipped, static_cast<int>(id)) == 0;
}

// ---- combining ----

void ManaCombineUI::OnCombineSelectEquipButton() {
    // The earlier choice is dropped before the list opens, so closing the list without a tap
    // leaves no weapon chosen.
    combineEquipID_ = -1;
    UpdateCombineEquipInfo();
    GeneralItemListUI* list = GenGeneralItemList();
    if (!list) return;
    // The callback holds a handle and not a bare this, so a tap that arrives after the window is
    // gone does nothing.
    Engine::Handle<ManaCombineUI> self(*this);
    const std::string title = Utility::Translate("combiner/list_weapon", true);
    list->Init(Places(), title, title,
               [self](GeneralItemNode& node) {
                   if (self) self->OnNodeCombineEquip(node);
               },
               {});
    // A single tap makes the choice and closes the list, so there is nothing to confirm; the
    // confirm callback passed above is empty for the same reason.
    if (Object* ok = list->OKButton()) ok->SetActive(false);
    StartRoutine(list->GenGeneralNodes(G::ItemType::weapon));
}

void ManaCombineUI::OnNodeCombineEquip(GeneralItemNode& node) {
    if (!IsUsableWeapon(node.ID())) return;
    node.ToggleAndChangeColor(true);
    // Only a tap that leaves the node selected stores its ID. The node is read and coloured before
    // the list is closed, and is not touched after that.
    if (node.Selected()) {
        combineEquipID_ = node.ID();
        Engine::Log::Info("{}", combineEquipID_);
        Tint(node, kRed);
        if (GeneralItemListUI* list = itemList_.Get()) list->OnClose();
    }
    UpdateCombineEquipInfo();
}

void ManaCombineUI::OnCombineSelectManastoneButton() {
    combineManastoneID_ = -1;
    UpdateCombineManastoneInfo();
    GeneralItemListUI* list = GenGeneralItemList();
    if (!list) return;
    Engine::Handle<ManaCombineUI> self(*this);
    const std::string title = Utility::Translate("combiner/list_stone", true);
    list->Init(Places(), title, title,
               [self](GeneralItemNode& node) {
                   if (self) self->OnNodeCombineManastone(node);
               },
               {});
    if (Object* ok = list->OKButton()) ok->SetActive(false);
    StartRoutine(list->GenGeneralNodes(G::ItemType::manastone));
}

// Takes the tapped ID without a test. OnCombineButton checks that it is still a stored manastone
// before using it.
void ManaCombineUI::OnNodeCombineManastone(GeneralItemNode& node) {
    combineManastoneID_ = node.ID();
    Engine::Log::Info("{}", combineManastoneID_);
    if (GeneralItemListUI* list = itemList_.Get()) list->OnClose();
    UpdateCombineManastoneInfo();
}

void ManaCombineUI::UpdateCombineEquipInfo() {
    if (!combineEquipText) return;
    if (combineEquipID_ < 0) {
        combineEquipText->SetText(Utility::Translate("etc/select_combine_equip", true));
        return;
    }
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(combineEquipID_);
    const auto dict = Item::GenItemDictFromItemInfo(info);
    // Without a readable dictionary the weapon's name is shown alone, with no socket lines.
    combineEquipText->SetText(info.name + "\n" + (dict ? Gem::GetItemGemsDesc(*dict, 1) : std::string()));
}

void ManaCombineUI::UpdateCombineManastoneInfo() {
    if (!combineManastoneText) return;
    if (combineManastoneID_ < 0) {
        combineManastoneText->SetText(Utility::Translate("etc/select_combine_manastone", true));
        return;
    }
    combineManastoneText->SetText(
        Utility::Translate("Item/" + Item::GetOwnItemInfoByID(combineManastoneID_).name, true));
}

// The bag comes first, then the house if its storage is unlocked. With the bag at 30 of 30 and the
// house at 10 of 50 the result is the house; with both full, or the bag full and the house locked,
// it is empty and the combination is refused. The counts are taken while the weapon and the stone
// are still stored, so the places they will free are not reckoned in.
std::optional<std::string> ManaCombineUI::CombineDestination() {
    PlayerManager* player = PlayerManager::Instance();
    const int maxInventory = player ? player->MaxInventory() : Storage::MaxInventoryNow();
    if (Storage::SumCountableItem(Storage::DefaultStoragePlace) < maxInventory)
        return std::string(Storage::DefaultStoragePlace);
    if (Flag::Check(HouseStorageFlag) &&
        Storage::SumCountableItem(Storage::HouseStoragePlace) < Storage::GetMaxHouseStorage())
        return std::string(Storage::HouseStoragePlace);
    return std::nullopt;
}

void ManaCombineUI::OnCombineButton() {
    if (combineEquipID_ < 0 || combineManastoneID_ < 0) return Refuse("etc/select_item");
    // What was chosen is read again: it may have been sold, equipped or spent meanwhile.
    const bool stoneThere =
        IsInPlaces(combineManastoneID_) && Item::GetOwnItemInfoByID(combineManastoneID_).type == "manastone";
    if (!IsUsableWeapon(combineEquipID_) || !stoneThere) {
        // Both choices are dropped even if only one went stale, so the player picks the pair
        // again.
        combineEquipID_ = combineManastoneID_ = -1;
        UpdateCombineEquipInfo();
        UpdateCombineManastoneInfo();
        return Refuse("etc/select_item");
    }
    const auto destination = CombineDestination();
    if (!destination) return Refuse("etc/no_inventory_space");
    const Item::ItemInfo weapon = Item::GetOwnItemInfoByID(combineEquipID_);
    const Item::ItemInfo stone = Item::GetOwnItemInfoByID(combineManastoneID_);
    const auto effects = Gem::GetCurrentEffectList(weapon);
    // Needs at least one empty socket, and the stone's effect must not be on the weapon yet. A
    // weapon with one socket filled and one empty takes a stone of a different effect, but not a
    // second one of the same effect. Both tests come before the sound and the storage changes, so
    // a refusal costs nothing.
    if (std::ranges::count(effects, Gem::EffectType::empty) == 0) return Refuse("etc/no_empty_socket");
    if (std::ranges::count(effects, Gem::GetEffectTypeByManastone(stone.name)) > 0)
        return Refuse("etc/cannot_combine_same_manastone");
    Locator::GetSpeaker().PlaySound(SpeakerPaths::manaCombineSE, 0.4f);
    const nlohmann::ordered_json combined = Gem::GenCombinedManastoneEquip(weapon, stone.name);
    {
        // The weapon, the stone and the new weapon change together or not at all.
        DBTransaction tx(DBHelper::StorageDBPath());
        Storage::SubItemByID(combineEquipID_, 1);
        Storage::SubItemByID(combineManastoneID_, 1);
        // The result is added as a new item and the old weapon is taken away, so the combined
        // weapon doesn't keep the old ID. If the combined data has no name, the old weapon's name
        // is used.
        Storage::AddItem(combined.value("name", weapon.name), combined.dump(), 1, true, *destination);
        tx.Commit();
    }
    // Both IDs now refer to items that were just spent, so they are cleared before the texts are
    // redrawn.
    combineEquipID_ = combineManastoneID_ = -1;
    UpdateCombineEquipInfo();
    UpdateCombineManastoneInfo();
}

// ---- resolving ----

void ManaCombineUI::OnResolveSelectWeaponButton() {
    // Taps gather in a pending list, apart from resolveIDList_. If the player leaves the list
    // without confirming, the targets confirmed earlier stay as they were.
    pendingResolveIDs_.clear();
    GeneralItemListUI* list = GenGeneralItemList();
    if (!list) return;
    Engine::Handle<ManaCombineUI> self(*this);
    list->Init(
        Places(), Utility::Translate("combiner/choose_weapons", true), Utility::Translate("combiner/do_resolve", true),
        [self](GeneralItemNode& node) {
            if (self) self->OnNodeResolveItem(node);
        },
        [self](const std::vector<GeneralItemNode*>& nodes) {
            if (self) self->OnOKResolveItemsSelected(nodes);
        });
    StartRoutine(list->GenGeneralNodes(G::ItemType::weapon));
}

void ManaCombineUI::OnNodeResolveItem(GeneralItemNode& node) {
    if (!IsUsableWeapon(node.ID())) return;
    Tint(node, kRed);
    node.ToggleAndChangeColor(true);
    const std::int64_t id = node.ID();
    // Removing the ID first and adding it only when selected keeps it from appearing twice.
    // Tapping 7, 9 and then 7 again leaves just 9.
    std::erase(pendingResolveIDs_, id);
    if (node.Selected()) pendingResolveIDs_.push_back(id);
}

// The nodes passed in are ignored, since the pending list already holds the IDs, in the order they
// were tapped and limited to usable weapons.
void ManaCombineUI::OnOKResolveItemsSelected(const std::vector<GeneralItemNode*>&) {
    resolveIDList_ = pendingResolveIDs_;
    pendingResolveIDs_.clear();
    if (GeneralItemListUI* list = itemList_.Get()) Object::Destroy(list->Owner());
    UpdateResolveTargetsInfo();
}

void ManaCombineUI::UpdateResolveTargetsInfo() {
    if (!resolveText) return;
    // The box grows from the one-line hint to the tall list once there are targets, and shrinks
    // back when they are gone. The scroll position is reset on each refresh so that it doesn't
    // carry over from a list of another length.
    if (Object* scroll = Owner().FindDeep("ResolveScroll")) {
        if (auto* element = scroll->GetComponent<Engine::Ui::LayoutElement>())
            element->SetPreferredHeight(resolveIDList_.empty() ? kResolveHintHeight : kResolveListHeight);
        if (auto* view = scroll->GetComponent<Engine::Ui::ScrollView>()) view->SetVerticalNormalizedPosition(1);
    }
    if (resolveIDList_.empty()) {
        resolveText->SetTerm("combiner/no_targets");
        return;
    }
    std::string text;
    for (std::int64_t id : resolveIDList_) {
        const Item::ItemInfo info = Item::GetOwnItemInfoByID(id);
        const auto dict = Item::GenItemDictFromItemInfo(info);
        text += info.name + "\n" + (dict ? Gem::GetItemGemsDesc(*dict, 2) : std::string()) + "\n\n\n";
    }
    resolveText->SetText(text);
}

void ManaCombineUI::OnResolveButton() {
    if (!resolveIDList_.empty()) Locator::GetSpeaker().PlaySound(SpeakerPaths::manaResolveSE, 0.4f);
    std::vector<std::string> yielded;
    for (std::int64_t id : resolveIDList_) {
        // A weapon gone or equipped since it was chosen is left alone.
        if (!IsUsableWeapon(id)) continue;
        const Item::ItemInfo info = Item::GetOwnItemInfoByID(id);
        // The stones and the fragment are read from the weapon before it is removed below; they
        // are only collected here and are stored after the loop.
        for (auto& name : Gem::BreakDownGemItem(info)) yielded.push_back(name);
        if (EquipmentFlagment::CanExtractFlagment(info, false)) {
            const std::string fragment = EquipmentFlagment::GetFlagmentItemNameByItem(info);
            if (!fragment.empty()) yielded.push_back(fragment);
        }
        Storage::SubItemByID(id, 1);
    }
    // Room is measured after the weapons are gone, so the places they occupied can take what they
    // yielded. A locked house counts as no room.
    int houseRoom = Flag::Check(HouseStorageFlag) ? Storage::HouseStorageSpace() : 0;
    PlayerManager* player = PlayerManager::Instance();
    // Can be negative when the bag holds more than its limit; the test for more than 0 below then
    // treats it as full.
    int bagRoom = (player ? player->MaxInventory() : Storage::MaxInventoryNow()) -
                  Storage::SumCountableItem(Storage::DefaultStoragePlace);
    Engine::Log::Info("HouseStorega Capa={} Inventory Capa={}", houseRoom, bagRoom);
    std::vector<std::pair<std::string, int>> placed;
    for (const std::string& name : yielded) {
        std::string_view place;
        // Fills the house first and then the bag, one place for each item. With room for 1 in the
        // house and 2 in the bag, four items go house, bag, bag, and the fourth is dropped with a
        // log line. The counters are lowered by hand so that storage isn't counted again for each
        // item.
        if (houseRoom > 0) {
            place = Storage::HouseStoragePlace;
            --houseRoom;
        } else if (bagRoom > 0) {
            place = Storage::DefaultStoragePlace;
            --bagRoom;
        } else {
            Engine::Log::Info("Disposed for no storage space");
            continue;
        }
        Storage::AddItem(name, "{}", 1, false, place);
        // Counts equal names together in the order they were first stored: A, B, A is reported as
        // A (2), then B (1). Dropped items never get this far, so the report lists only what was
        // kept.
        auto it = std::ranges::find_if(placed, [&name](const auto& p) { return p.first == name; });
        if (it == placed.end())
            placed.emplace_back(name, 1);
        else
            ++it->second;
    }
    std::string report;
    for (const auto& [name, count] : placed)
        report += Engine::FormatText("{0}: {1} ({2})\n", Utility::Translate("etc/log_got", true),
                                     Item::GetTransLatedName(name), std::to_string(count));
    GameLog::AddMessage(report);
    if (UIManager* ui = UIManager::Instance()) ui->ShowModalNotify(report);
    // The targets have been broken down or skipped by now, so the list is emptied and the panel
    // goes back to its hint.
    resolveIDList_.clear();
    UpdateResolveTargetsInfo();
}
