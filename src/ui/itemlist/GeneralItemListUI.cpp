/*
 * Drives a dialog that lists stored stacks as rows, each with an optional amount stepper under it.
 * RegisterTemplates has to run before the templates are instantiated; a caller then sets places,
 * texts and actions with Init and runs GenGeneralNodes, which reads the stacks, filters them and
 * adds one row per frame. A tap goes from the row's button through OnClick to the action that Init
 * stored, and the OK button hands the live rows to the other action. Rows are held by handles, so
 * one destroyed elsewhere reads as empty.
 */
#include "ui/itemlist/GeneralItemListUI.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/util/Utility.h"
#include "items/ItemDictExtractService.h"
#include "items/generation/RingUtility.h"
#include "items/kinds/ItemPack.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/inventory/ScrollInventory.h"
#include "ui/itemlist/ItemListLooks.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;
using Quarn::Item::Item;

namespace {

Ui::Label* LabelOf(Object& o, std::string_view path) {
    Object* child = o.FindDeep(path);
    return child ? child->GetComponent<Ui::Label>() : nullptr;
}

}  // namespace

// ---- the stepper ----

void ItemNodeNumInput::ShowNum() {
    if (auto* label = LabelOf(Owner(), "NumText")) label->SetText(std::to_string(num_));
}

// The sum is taken in 64 bits because the default maximum is the largest int: at 2147483647,
// adding 1 gives 2147483648, which the bound brings back, where an int sum would overflow.
// Listeners are told even when the bound left the amount unchanged.
void ItemNodeNumInput::AddNum(int v) {
    num_ = static_cast<int>(std::min<std::int64_t>(maxNum_, std::int64_t{num_} + v));
    ShowNum();
    NotifyOnValueChanged(num_);
    Quarn::Sound::SEPlayer::PlayPlusAmount(Locator::GetSpeaker());
}

void ItemNodeNumInput::SubNum(int v) {
    num_ = static_cast<int>(std::max<std::int64_t>(minNum_, std::int64_t{num_} - v));
    ShowNum();
    NotifyOnValueChanged(num_);
    Quarn::Sound::SEPlayer::PlayMinusAmount(Locator::GetSpeaker());
}

// ---- a row ----

void GeneralItemNode::OnClick() {
    if (pOnClickAction) pOnClickAction(*this);
}

// The new state is stored before the signal fires, so a listener that reads Selected() sees it.
// The signal fires even when b equals the current state.
void GeneralItemNode::SetSelectedAndChangeColor(bool b, bool withSound) {
    selected_ = b;
    if (auto* image = Owner().GetComponent<Ui::Image>())
        image->SetColor(b ? Quarn::UI::ItemList::Looks::SelectedFill(selectedColor_)
                          : Quarn::UI::ItemList::Looks::RowFill());
    if (withSound) {
        if (b)
            Quarn::Sound::SEPlayer::PlayItemSelect(Locator::GetSpeaker());
        else
            Quarn::Sound::SEPlayer::PlayItemDeselect(Locator::GetSpeaker());
    }
    NotifyOnSelectedNumChagned(*this);
}

ItemNodeNumInput& GeneralItemNode::MakeItemNodeNumInput() {
    DestoyItemNodeNumInput();
    // The stepper becomes a sibling of the row, not its child, so the list lays it out as a line
    // of its own. Destroying the row therefore does not take it along, and the row's OnDestroy has
    // to remove it.
    Object* stepper = Engine::Templates::Instantiate(ItemNodeNumInput::PrefabPath, Owner().Parent());
    if (!stepper) throw std::runtime_error("no stepper template");
    stepper->SetSiblingIndex(Owner().SiblingIndex() + 1);
    auto* input = stepper->GetComponent<ItemNodeNumInput>();
    numInput_ = Engine::Handle<ItemNodeNumInput>(*input);
    // A change that arrives after the row has gone reports nothing.
    Engine::Handle<GeneralItemNode> self(*this);
    input->NotifyOnValueChanged.Add([self](int) {
        if (self) self->NotifyOnSelectedNumChagned(*self);
    });
    return *input;
}

void GeneralItemNode::DestoyItemNodeNumInput() {
    if (numInput_) Object::Destroy(numInput_->Owner());
    // With the handle emptied, a second call does nothing and GetSpecifiedNum goes back to 1.
    numInput_ = {};
}

int GeneralItemNode::GetSpecifiedNum() const {
    return numInput_ ? numInput_->Num() : 1;
}

void GeneralItemNode::SetText(std::string txt) {
    if (auto* label = LabelOf(Owner(), "Text")) label->SetText(std::move(txt));
}

void GeneralItemNode::AppendText(const std::string& txt) {
    SetText(Text() + txt);
}

std::string GeneralItemNode::Text() const {
    auto* label = LabelOf(Owner(), "Text");
    return label ? label->GetText() : std::string();
}

// ---- the dialog ----

void GeneralItemListUI::RegisterTemplates() {
    namespace Looks = Quarn::UI::ItemList::Looks;
    Engine::Templates::Register(
        GeneralItemNode::PrefabPath,
        Looks::Row("GeneralItemNode").With([](Object& o) { o.AddComponent<GeneralItemNode>(); }).After([](Object& o) {
            o.GetComponent<Ui::Button>()->Clicked.Add([&o] { o.GetComponent<GeneralItemNode>()->OnClick(); });
        }));
    Engine::Templates::Register(
        ItemNodeNumInput::PrefabPath,
        Looks::Stepper("IVItemNumNode")
            .With([](Object& o) { o.AddComponent<ItemNodeNumInput>(); })
            .After([](Object& o) {
                // The button lookups below are unchecked, so the names must stay those that
                // Looks::Stepper gives its buttons.
                auto* input = o.GetComponent<ItemNodeNumInput>();
                o.Find("MinusButton")->GetComponent<Ui::Button>()->Clicked.Add([input] { input->SubNum(1); });
                o.Find("PlusButton")->GetComponent<Ui::Button>()->Clicked.Add([input] { input->AddNum(1); });
            }));
    Engine::Templates::Register(
        PrefabPath, Looks::Window("GeneralItemListCanvas",
                                  Build::Button("okButton", "").OnClick(&GeneralItemListUI::OnOKButton), 1100)
                        .Closable([](Object& window) { window.GetComponent<GeneralItemListUI>()->OnClose(); })
                        .After([](Object& o) { o.AddComponent<GeneralItemListUI>(); }));
}

// Has to run before GenGeneralNodes, which copies the places when it starts and gives each row the
// click action stored here. Rows already built keep the action they were given.
void GeneralItemListUI::Init(std::vector<std::string> tStoragePlaceList, const std::string& header,
                             const std::string& okBtnText, GeneralItemNode::OnClickAction func1, OnOKFunc func2) {
    Engine::Log::Info("Init GeneralUI");
    targetStoragePlaceList_ = std::move(tStoragePlaceList);
    if (auto* title = LabelOf(Owner(), "Title")) title->SetText(header);
    if (Object* ok = OKButton())
        if (auto* label = LabelOf(*ok, "Text")) label->SetText(okBtnText);
    onNodeClickAction_ = std::move(func1);
    okFunc_ = std::move(func2);
}

void GeneralItemListUI::Init(const std::string& tStoragePlace, const std::string& header, const std::string& okBtnText,
                             GeneralItemNode::OnClickAction func1, OnOKFunc func2) {
    Init(std::vector<std::string>{tStoragePlace}, header, okBtnText, std::move(func1), std::move(func2));
}

void GeneralItemListUI::Init(const std::string& tStoragePlace, const std::string& dbFullPath, const std::string& header,
                             const std::string& okBtnText, GeneralItemNode::OnClickAction func1, OnOKFunc func2) {
    // The path stays set for later calls of the other overloads, which leave it alone. While it is
    // unset, GenGeneralNodes passes an empty path.
    targetDBFullPath = dbFullPath;
    Init(tStoragePlace, header, okBtnText, std::move(func1), std::move(func2));
}

Object* GeneralItemListUI::Grid() const {
    Object* scroll = Owner().FindDeep("NodeScroll");
    return scroll ? scroll->Find("Content") : nullptr;
}

Object* GeneralItemListUI::OKButton() const {
    return Owner().FindDeep("okButton");
}

void GeneralItemListUI::SetInfoText(const std::string& txt) {
    if (auto* label = LabelOf(Owner(), "infoPanel")) label->SetText(txt);
}

void GeneralItemListUI::ClearNodes() {
    for (auto& node : generalNodeList_)
        if (node) Object::DestroyImmediate(node->Owner());
    generalNodeList_.clear();
}

void GeneralItemListUI::RemoveNode(GeneralItemNode& node) {
    // Handles of rows that have already gone are dropped in the same pass. The row leaves the list
    // before it is destroyed, so OnOKButton no longer hands it out.
    std::erase_if(generalNodeList_, [&node](const auto& h) { return !h || h.Get() == &node; });
    Object::Destroy(node.Owner());
}

void GeneralItemListUI::OnDestroy() {
    NotifyOnDestroy();
}

void GeneralItemListUI::OnOKButton() {
    // The callback gets every live row, selected or not, and picks for itself. Its vector is
    // separate from generalNodeList_, so calling RemoveNode inside it does not disturb the one
    // being walked.
    std::vector<GeneralItemNode*> nodes;
    for (auto& node : generalNodeList_)
        if (node) nodes.push_back(node.Get());
    if (okFunc_) {
        okFunc_(nodes);
        return;
    }
    for (auto* node : nodes) Engine::Log::Info("{}", node->ID());
}

void GeneralItemListUI::OnClose() {
    Quarn::Sound::SEPlayer::PlayCancel();
    ClearNodes();
    Object::Destroy(Owner());
}

Engine::Routine GeneralItemListUI::GenGeneralNodes(G::ItemType incItemType, Filter inFilter, Filter exFilter) {
    // The routine runs on the caller's component; it stops by itself once this dialog has gone.
    Engine::Handle<GeneralItemListUI> self(*this);
    ClearNodes();
    // Places, type name and path are local copies, since the loop goes on using them after a wait,
    // when the dialog may be gone. A list whose first entry is empty is replaced as a whole.
    std::vector<std::string> places = targetStoragePlaceList_;
    if (places.empty() || places.front().empty()) {
        Engine::Log::Warning("There is no target Storage Place");
        places = {"inventory"};
    }
    const std::string typeName = incItemType == G::ItemType::none ? "" : std::string(Engine::EnumName(incItemType));
    const std::string db = targetDBFullPath.value_or("");
    for (const std::string& place : places) {
        const auto stacks = Item::GetAllItemInfo(db, place);
        for (const auto& info : stacks) {
            // After a wait the loop either comes back through this check or ends, so no member is
            // touched once the dialog has gone.
            if (!self) co_return;
            if (info.num == 0) continue;
            // The excluding filter wins over the including one. Stacks skipped here cost no frame:
            // of 50 stacks with 3 accepted, the routine waits three times.
            if (exFilter && exFilter(info)) continue;
            if (!typeName.empty() && info.type != typeName) continue;
            if (inFilter && !inFilter(info)) continue;
            Object* row = Engine::Templates::Instantiate(GeneralItemNode::PrefabPath, Grid());
            if (!row) co_return;
            auto* node = row->GetComponent<GeneralItemNode>();
            node->SetID(info.id);
            node->pOnClickAction = onNodeClickAction_;
            generalNodeList_.emplace_back(*node);
            if (auto* label = LabelOf(*row, "Text")) label->SetColor(ChooseColorByRarity(info.rarity));
            if (!info.iconPath.empty()) ChangeItemSprite(*node, info.iconPath);
            std::string text = GenNodeItemNameByItemInfo(info, -1);
            if (info.type == "weapon") text += GenWeaponExtraStr(info.json);
            if (info.type == RingUtility::RingItemTypeString) text += RingUtility::GenRingAdditionalInfo4ItemNode(info);
            node->SetText(text);
            // Announced last, when id, action, icon and text are in place, so a listener can read
            // the row, append to its text or replace its click action.
            NotifyInitilizedNode(*node);
            co_await Engine::NextFrame{};
        }
    }
}

// A count shows only above 1: 3 gives the translated name followed by " (3)", while 1 or 0 gives
// the bare name.
std::string GeneralItemListUI::GenNodeItemName(const std::string& originName, int num) {
    std::string name = Item::GetTransLatedName(originName);
    return num > 1 ? name + " (" + std::to_string(num) + ")" : name;
}

// A num of -1 stands for the stack's own count. Packs are named by ItemPack, and num has no effect
// on them.
std::string GeneralItemListUI::GenNodeItemNameByItemInfo(const Item::ItemInfo& itemInfo, int num) {
    if (itemInfo.type == "item_pack") return ItemPack::GetPackedItemNameFromitemInfo(itemInfo, true);
    return GenNodeItemName(itemInfo.name, num == -1 ? itemInfo.num : num);
}

// Builds the text from the stack's JSON: the attack first, then for each name in attribute_list
// its icon and the value stored under that same name. A listed name with no value of its own adds
// just the icon, and without the list the attack stands alone.
std::string GeneralItemListUI::GenWeaponExtraStr(const std::string& json) {
    auto dict = Quarn::Item::ItemDict::parse(json);
    std::string text =
        "  <color=white>" + Utility::Translate("etc/weapon_attack", true) + Item::TextOf(dict, "attack").value_or("");
    auto list = dict.find("attribute_list");
    if (list == dict.end() || !list->is_array()) return text;
    for (const auto& attribute : *list) {
        const std::string name = attribute.get<std::string>();
        const auto type = Engine::ParseEnumOrThrow<G::AttributeType>(name, true);
        text += Quarn::UI::ScrollInventory::AttributeIconText(Engine::EnumName(type)) +
                Item::TextOf(dict, name).value_or("");
    }
    return text;
}

glm::vec4 GeneralItemListUI::ChooseColorByRarity(int rarity) {
    return Quarn::UI::ScrollInventory::RarityTextColour(rarity);
}

void GeneralItemListUI::ChangeItemSprite(GeneralItemNode& node, const std::string& iconPath) {
    if (Object* icon = node.Owner().FindDeep("ItemIcon"))
        icon->GetComponent<Ui::Image>()->SetSprite(Quarn::Item::ItemIconLoader(iconPath).Load());
}
