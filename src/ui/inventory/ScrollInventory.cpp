/*
 * Builds the scrolling item list and opens an item's window when its row is clicked. The filter
 * buttons end in GenItemNodes, which stops a running build and starts a new Build routine. Build
 * clears the list, reads the storage chosen by the mode, sorts, filters and adds one row per
 * frame, while LateUpdate switches rows on and off as they enter and leave the view. These steps
 * share nodeObjList_, where a row's index also fixes its height in the content. The mode outlives
 * the build, because a click needs it to find the item in the right storage.
 */
#include "ui/inventory/ScrollInventory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "field/FieldManager.h"
#include "items/ItemDictExtractService.h"
#include "items/ItemNodeTextColor.h"
#include "items/Storage.h"
#include "items/generation/RingUtility.h"
#include "items/kinds/ItemPack.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/IVCanvas.h"
#include "ui/weaponslot/WeaponSlotSelectUI.h"

namespace Quarn::UI {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Quarn::Item::Item;

namespace {

G::ItemType TypeOf(const Item::ItemInfo& info) {
    // A type string the enum does not know becomes none, so it matches no list that leaves none
    // out.
    return Engine::ParseEnum<G::ItemType>(info.type, true).value_or(G::ItemType::none);
}

ScrollInventory::Predicate TypeIn(std::initializer_list<G::ItemType> types) {
    std::vector<G::ItemType> list(types);
    // The types are copied into a vector that the lambda owns, since an initializer_list's array
    // does not outlive the call that made it.
    return [list](const Item::ItemInfo& info) { return std::ranges::count(list, TypeOf(info)) > 0; };
}

// Having no battle manager counts as being out of battle.
bool InBattle() {
    auto* battle = Locator::GetBattleManager();
    return battle && battle->BattleMode();
}

// The outline of a row's icon by rarity: the game's rarity colours, softened to sit on slate.
glm::vec4 FrameColour(int rarity) {
    const Ui::Theme& theme = Ui::Theme::Get();
    switch (rarity) {
        case 0:
            return {1.0f, 0.5f, 0.0f, 1.0f};
        case 4:
            return {0.35f, 0.55f, 1.0f, 1.0f};
        case 5:
            return {1.0f, 0.3f, 1.0f, 1.0f};
        case 100:
            return theme.Color("goldLight");
        default:
            return theme.Color("slateEdge");
    }
}

}  // namespace

void ScrollInventory::RegisterTemplates() {
    // The row's builder chain is put together during registration, so the rows keep the colours of
    // the theme in force at that moment.
    const Ui::Theme& theme = Ui::Theme::Get();
    // The frame and icon pass pointers on, so a press on them reaches the row's button. The text
    // prefers no width and takes what the icon leaves over, which gives it a bounded width to
    // shrink into.
    Engine::Templates::Register(
        kRowTemplatePath, Build::Row("IVItemNode")
                              .Box(theme.listRow.box)
                              .Padding(Ui::Padding{16, 24, 12, 12})
                              .Fit(false, false)
                              .With([](Engine::Object& o) {
                                  o.AddComponent<Ui::Button>();
                                  o.AddComponent<IVItemNode>();
                              })
                              .Children({
                                  Build::Image("IconFrame")
                                      .Box(Ui::BoxStyle{theme.Color("slateDark"), theme.Color("slateEdge"), 4, 16})
                                      .Size(96, 96)
                                      .PassPointers()
                                      .Child(Build::Image("IVItemIcon").Stretch(10, 10, 10, 10).PassPointers()),
                                  // A long name shrinks to fit its row rather than running out of it.
                                  Build::Label("Text")
                                      .Rich(true)
                                      .Align(Ui::Align::Left)
                                      .Overflow(Ui::Overflow::Shrink)
                                      .Flexible(1, 0)
                                      .PreferredWidth(0),
                              })
                              .After([](Engine::Object& o) {
                                  // The row's ID is filled in by Build after the template has run,
                                  // so the handler goes through the node at the click instead of
                                  // capturing an id here.
                                  o.GetComponent<Ui::Button>()->Clicked.Add([&o] {
                                      if (auto* node = o.GetComponent<IVItemNode>()) node->ClickItem();
                                  });
                              }));
    // Build puts slot labels on weapon rows, so their template is registered along with the row's.
    WeaponSlot::WeaponSlotLabelService::RegisterTemplate();
}

// The sprite has the attribute's own name, except that "electro" is drawn with "thunder" and an
// unknown name with "question". "fire" gives three spaces and then the tag for the sprite "fire".
std::string ScrollInventory::AttributeIconText(std::string_view attribute) {
    static constexpr std::array<std::string_view, 11> kNamed{"fire", "wind",  "water", "dark",   "light",  "ground",
                                                             "ice",  "slash", "blow",  "thrust", "electro"};
    std::string_view sprite = "question";
    if (attribute == "electro")
        sprite = "thunder";
    else if (std::ranges::count(kNamed, attribute) > 0)
        sprite = attribute;
    return "   <sprite name=" + std::string(sprite) + ">";
}

// Makes the rich text of one row. A stack of three potions reads as the name followed by " (3)"; a
// single item has no count. Weapons add attack and attributes, rings add their own extra text.
std::string ScrollInventory::RowLabel(const ItemInfo& info) {
    std::string name = info.type == "item_pack" ? ItemPack::GetPackedItemNameFromitemInfo(info, true)
                                                : Item::GetTransLatedName(info.name);
    std::string text = info.num > 1 ? name + " (" + std::to_string(info.num) + ")" : name;
    if (info.type == "weapon") {
        auto dict = Item::GenItemDictFromItemInfo(info);
        if (dict) {
            // Build searches for this exact colour tag to break the line before the stats, so the
            // two places must change together. If the item's dictionary cannot be made, the row
            // shows just the name.
            text += "<color=white> " + Utility::Translate("etc/atk", true) + Item::TextOf(*dict, "attack").value_or("");
            auto list = dict->find("attribute_list");
            if (list != dict->end() && list->is_array())
                for (const auto& attribute : *list) {
                    // Asking a JSON value that is not a string for one would throw, so such
                    // entries are passed over.
                    if (!attribute.is_string()) continue;
                    const std::string a = attribute.get<std::string>();
                    // Each attribute's name is also the key of its value in the same dictionary:
                    // "fire" in the list prints the fire sprite and then the text under "fire", or
                    // nothing after the sprite if that is missing.
                    text += AttributeIconText(a) + Item::TextOf(*dict, a).value_or("");
                }
        }
    } else if (info.type == RingUtility::RingItemTypeString) {
        text += RingUtility::GenRingAdditionalInfo4ItemNode(info);
    }
    return text;
}

// Rarity 100 has no text colour of its own here; its row stands out by a wider, golden icon frame
// instead.
glm::vec4 ScrollInventory::RarityTextColour(int rarity) {
    switch (rarity) {
        case 0:
        case 4:
        case 5:
            return ItemNodeTextColor::GetColor(rarity);
        default:
            return Ui::Theme::Get().Color("parchment");
    }
}

// Three separate tests admit an item: weapons by their id being in a slot, potions by exact name,
// and smoke by type. A potion of another name therefore stays hidden during a battle.
bool ScrollInventory::UsableInBattle(const ItemInfo& info, const std::vector<int>& slottedWeapons) {
    if (std::ranges::count(slottedWeapons, info.id) > 0) return true;
    static constexpr std::array<std::string_view, 4> kBattlePotions{"hp_potion", "hp_potion_lv2", "stimulant",
                                                                    "high_polish_potion"};
    return std::ranges::count(kBattlePotions, info.name) > 0 || TypeOf(info) == G::ItemType::smoke;
}

Engine::Object* ScrollInventory::Content() const {
    return Owner().FindDeep("Content");
}

// Includes rows that are switched off for being out of view, but leaves out destroyed ones, so an
// index here need not match one in nodeObjList_.
std::vector<Engine::Object*> ScrollInventory::Rows() const {
    std::vector<Engine::Object*> rows;
    for (const auto& h : nodeObjList_)
        if (h) rows.push_back(h.Get());
    return rows;
}

void ScrollInventory::OnEnable() {
    // Showing the list starts over with the whole inventory; a filter chosen before it was hidden
    // is not kept.
    GenItemNodes(G::ItemType::none, {}, GenItemNodeMode::inventory);
}

void ScrollInventory::OnDisable() {
    // Routines end with their owner's deactivation; the next show starts a build of its own.
    routine_.reset();
    // A build cut short never reaches its own last lines, so the flag is lowered here.
    building_ = false;
}

// Puts a row at its place in the list and sizes the content to end just below it. Rows must come
// in rising index order, since the content's height is worked out from the latest index alone.
void ScrollInventory::PlaceRow(Engine::Object& row, std::size_t index) {
    auto& w = Ui::Widget::Of(row);
    // The anchors span the content's top edge, so the width set below is relative to the content:
    // minus twice the padding leaves one padding free on each side. Heights run upwards, hence the
    // negative position.
    w.SetAnchors({0, 1}, {1, 1});
    w.SetPivot({0.5f, 1});
    w.SetAnchoredPosition({0, -(kListPadding + static_cast<float>(index) * (kRowHeight + kRowGap))});
    w.SetSize({-2 * kListPadding, kRowHeight});
    if (Engine::Object* content = Content()) {
        auto& c = Ui::Widget::Of(*content);
        // For index 2 this makes three rows, two gaps and the padding at top and bottom; the gap
        // after the last row is taken off again.
        c.SetSize({c.Size().x, 2 * kListPadding + static_cast<float>(index + 1) * (kRowHeight + kRowGap) - kRowGap});
    }
}

void ScrollInventory::LateUpdate() {
    ShowRowsInView();
}

// Keeps active just the rows in or near the visible stretch, working from indices alone, so no
// row's own rectangle has to be measured.
void ScrollInventory::ShowRowsInView() {
    Engine::Object* content = Content();
    if (!content || nodeObjList_.empty()) return;
    const float offset = Ui::Widget::Of(*content).AnchoredPosition().y;
    const float viewport = Ui::Widget::Of(Owner()).CanvasRect().h;
    const float pitch = kRowHeight + kRowGap;
    // Two spare rows are kept on either side. Leaving the padding aside, a pitch of 100, an offset
    // of 450 and a view 600 high give rows 2 to 13. At the top of the list the first index is
    // negative, so the comparison is done in signed numbers.
    const auto first = static_cast<long>(std::floor((offset - kListPadding) / pitch)) - 2;
    const auto last = static_cast<long>(std::ceil((offset + viewport) / pitch)) + 2;
    for (std::size_t i = 0; i < nodeObjList_.size(); ++i) {
        Engine::Object* row = nodeObjList_[i].Get();
        // A destroyed row keeps its entry, so the indices of the rows after it still match their
        // positions.
        if (!row) continue;
        const bool inView = static_cast<long>(i) >= first && static_cast<long>(i) <= last;
        // The state is set only when it changes, as this runs every frame.
        if (row->ActiveSelf() != inView) row->SetActive(inView);
    }
}

void ScrollInventory::ShowEmptyText(bool show) {
    Engine::Object* screen = Owner().Parent();
    // The text is looked up under the list's parent, outside the rows, so clearing the rows does
    // not touch it.
    if (Engine::Object* text = screen ? screen->Find("EmptyListText") : nullptr) text->SetActive(show);
}

void ScrollInventory::ClearRows() {
    ShowEmptyText(false);
    // The old rows are destroyed at once, not at the end of the frame, so they are gone before the
    // next build adds its first row.
    for (auto& h : nodeObjList_)
        if (h) Engine::Object::DestroyImmediate(*h);
    nodeObjList_.clear();
    if (Engine::Object* content = Content()) Ui::Widget::Of(*content).SetSize({0, 0});
}

// Starts a fresh build in place of a running one. The old routine has to stop first, or both would
// append to nodeObjList_ and their rows would mix.
void ScrollInventory::GenItemNodes(G::ItemType incItemType, Predicate predicate, GenItemNodeMode mode,
                                   SortFunc sortFunc) {
    if (routine_) StopRoutine(*routine_);
    routine_.reset();
    // Raised before the routine starts because Build lowers it itself, and a build with no rows
    // gets there without waiting a single frame.
    building_ = true;
    routine_ = StartRoutine(Build(incItemType, std::move(predicate), mode, std::move(sortFunc)));
}

Engine::Routine ScrollInventory::Build(G::ItemType incItemType, Predicate predicate, GenItemNodeMode mode,
                                       SortFunc sortFunc) {
    genItemNodeMode_ = mode;
    ClearRows();
    std::vector<ItemInfo> infos;
    switch (mode) {
        case GenItemNodeMode::inventory:
            infos = Item::GetAllOwnItemInfo(Storage::DefaultStoragePlace);
            break;
        // Without a field manager the list stays empty and the empty text appears.
        case GenItemNodeMode::dungeon:
            // What this dungeon's bag holds, kept in the field's own storage.
            if (Quarn::Field::FieldManager::Instance())
                infos = Item::GetAllItemInfo(Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false),
                                             Storage::DefaultStoragePlace);
            break;
        case GenItemNodeMode::artifact:
            infos = Item::GetAllOwnItemInfo(Storage::ArtifactPlace);
            break;
    }
    const std::vector<int> equipped = Storage::GetAllEquipedItemIDs();
    const WeaponSlot::WeaponSlotLabelService labels;
    // Sorting comes before the filters, so the function receives everything in the storage,
    // including items that get no row. With no function the storage's own order stands.
    if (sortFunc) infos = sortFunc(std::move(infos));
    const bool battle = InBattle();
    // Battle state and slots are read once, so one rule holds for the whole build although it
    // spreads over many frames.
    const std::vector<int> slotted =
        battle ? ::Quarn::Item::Weapons::usecase::WeaponSlotAccess().GetItemIDs() : std::vector<int>{};
    // The type none becomes an empty name, which turns the type test off and leaves the choice to
    // the predicate.
    const std::string typeName = incItemType == G::ItemType::none ? "" : std::string(Engine::EnumName(incItemType));
    for (const ItemInfo& info : infos) {
        // Entries with a count of zero get no row. Skipped items also cost no frame, since the
        // wait is at the end of the loop body.
        if (info.num == 0) continue;
        if (!typeName.empty() && info.type != typeName) continue;
        if (predicate && !predicate(info)) continue;
        if (battle && !UsableInBattle(info, slotted)) continue;
        Engine::Object* row = Engine::Templates::Instantiate(kRowTemplatePath, Content());
        if (!row) co_return;
        row->GetComponent<IVItemNode>()->ID = info.id;
        auto* label = row->Find("Text")->GetComponent<Ui::Label>();
        std::string text = RowLabel(info);
        // A weapon's attack and attributes take a line of their own under the name, starting where the name does.
        if (auto stats = text.find("<color=white>"); stats != std::string::npos) {
            text.insert(stats, "<br>");
            // Finds the position just past both tags and drops the space that RowLabel put there,
            // which would indent the second line. "Sword", the tag and " 12" become "Sword", a
            // break, the tag and "12".
            const std::size_t after = stats + std::string_view("<br><color=white>").size();
            if (after < text.size() && text[after] == ' ') text.erase(after, 1);
        }
        label->SetText(std::move(text));
        label->SetColor(RarityTextColour(info.rarity));
        // The list's size is the new row's index only until the row is added, so placing comes
        // first.
        PlaceRow(*row, nodeObjList_.size());
        nodeObjList_.emplace_back(*row);
        auto* icon = row->Find("IconFrame/IVItemIcon")->GetComponent<Ui::Image>();
        auto* frame = row->Find("IconFrame")->GetComponent<Ui::Image>();
        frame->SetOutline(FrameColour(info.rarity), info.rarity == 100 ? 6.0f : 4.0f);
        std::string iconPath = info.iconPath;
        if (info.type == "weapon") {
            auto dict = Item::GenItemDictFromItemInfo(info);
            const std::string kind = dict ? Item::TextOf(*dict, "weapon-type").value_or("sword") : "sword";
            // Axes and wands have icons of their own; any other kind, or a weapon without a
            // dictionary, gets the sword.
            iconPath = "Icons/" + (kind == "axe" || kind == "wand" ? kind : std::string("sword"));
        } else if (info.type == "seed") {
            iconPath = "Icons/seed";
        }
        // An empty path leaves the icon as the template made it, while an icon that fails to load
        // is replaced by an empty sprite.
        if (!iconPath.empty()) icon->SetSprite(Quarn::Item::ItemIconLoader(iconPath).Load().value_or(Engine::Sprite{}));
        if (info.type == "weapon") labels.TryCreateLabel(*row, info.id);
        // A ring that is being worn is marked by turning its whole row green.
        if (info.type == RingUtility::RingItemTypeString && std::ranges::count(equipped, info.id) > 0)
            row->GetComponent<Ui::Image>()->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
        // Spreads the work out: forty rows take forty frames, and the rows already made can be
        // seen and clicked meanwhile.
        co_await Engine::NextFrame{};
    }
    building_ = false;
    // Decided only when the build has run through, so the text does not flash up while the first
    // row is still to come.
    ShowEmptyText(nodeObjList_.empty());
}

void ScrollInventory::DetailFilter(G::ItemType itemType, Predicate predicate, SortFunc sortFunc) {
    GenItemNodes(itemType, std::move(predicate), GenItemNodeMode::inventory, std::move(sortFunc));
}

// The last parameter is unnamed because it has no effect on the filter.
void ScrollInventory::DetailFilterWithSound(G::ItemType itemType, Predicate predicate, SortFunc sortFunc,
                                            const std::string&) {
    Locator::GetSpeaker().PlayItemFilterSE();
    DetailFilter(itemType, std::move(predicate), std::move(sortFunc));
}

void ScrollInventory::Restart(G::ItemType type, Predicate predicate, GenItemNodeMode mode, SortFunc sortFunc,
                              bool withSound) {
    if (withSound) Locator::GetSpeaker().PlayItemFilterSE();
    GenItemNodes(type, std::move(predicate), mode, std::move(sortFunc));
}

void ScrollInventory::OnAllSelectButton() {
    Restart(G::ItemType::none, {}, GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnItemTypeSelectButton(G::ItemType type) {
    Restart(type, {}, GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnWeaponSelectButton() {
    // The panel needs the canvas, but the list is filtered even when there is none.
    if (auto* canvas = IVCanvas::Instance()) canvas->ShowSortFilterPanel(IVCanvas::kWeaponSortFilterPath);
    Restart(G::ItemType::weapon, {}, GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnRingSelectButton() {
    if (auto* canvas = IVCanvas::Instance()) canvas->ShowSortFilterPanel(IVCanvas::kRingSortFilterPath);
    Restart(G::ItemType::ring, {}, GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnPotionButton() {
    // A group of types cannot go through the single type argument, so none is passed and the
    // predicate picks the items. The other group buttons below work the same way.
    Restart(G::ItemType::none,
            TypeIn({G::ItemType::hp_potion, G::ItemType::amnesia_potion, G::ItemType::perception_potion,
                    G::ItemType::training_potion, G::ItemType::potion}),
            GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnWeaponUpgradeItemButton() {
    Restart(G::ItemType::none, TypeIn({G::ItemType::manastone, G::ItemType::equipment_flagment}),
            GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnToolButton() {
    Restart(G::ItemType::none,
            TypeIn({G::ItemType::lockpick, G::ItemType::light, G::ItemType::smoke, G::ItemType::conquest}),
            GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnAgricultureButton() {
    Restart(G::ItemType::none,
            TypeIn({G::ItemType::seed, G::ItemType::crop, G::ItemType::fertilizer, G::ItemType::crop_checker}),
            GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnPuttableItemButton() {
    Restart(G::ItemType::none, TypeIn({G::ItemType::magick_device, G::ItemType::decoration, G::ItemType::device}),
            GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnEtcItemButton() {
    Restart(G::ItemType::none,
            TypeIn({G::ItemType::device_upgrader, G::ItemType::item_pack, G::ItemType::melody_apple,
                    G::ItemType::treasure_chest}),
            GenItemNodeMode::inventory, {}, true);
}
void ScrollInventory::OnDungeonButton() {
    Locator::GetSpeaker().PlayItemFilterSE();
    auto* field = Locator::GetFieldManager();
    // Outside a dungeon the sound still plays, but the list stays as it was.
    if (field && field->IsDungeon()) GenItemNodes(G::ItemType::none, {}, GenItemNodeMode::dungeon);
}
void ScrollInventory::OnArtifactButton() {
    Restart(G::ItemType::none, {}, GenItemNodeMode::artifact, {}, true);
}

void IVItemNode::ClickItem() {
    auto* canvas = IVCanvas::Instance();
    if (!canvas) return;
    auto* list = canvas->List();
    // With no list to ask, the item is taken to be the player's own.
    const bool carried = list && list->Mode() == ScrollInventory::GenItemNodeMode::dungeon;
    // A carried item is only looked at: it is the dungeon's until it comes out.
    const Item::ItemInfo info =
        carried ? Item::GetOwnItemInfoByID(ID, Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false))
                : Item::GetOwnItemInfoByID(ID);
    Quarn::Sound::SEPlayer::PlayItemDetial(info);
    canvas->ShowItemWindow2(info, carried ? IVCanvas::ItemViewerMode::look : IVCanvas::ItemViewerMode::use);
}

}  // namespace Quarn::UI
