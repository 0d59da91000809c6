/*
 * Runs a sale through the general item list dialog. GenSellItemUI opens the dialog and hooks into
 * it: new rows get a price and a listener, a tap selects a row, and each change of an amount
 * recalculates the total shown. On confirmation OnOKSelllItemsSelected checks every chosen row
 * against the storage, takes the pieces out and pays once for all of them. The controller and the
 * dialog end together, as closing the list destroys this object.
 */
#include "ui/sell/SellItemUIController.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/ItemNames.h"
#include "items/ItemPriceCalculator.h"
#include "items/Storage.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "ui/itemlist/GeneralItemListUI.h"

namespace UI {

using Engine::Object;
using Quarn::Item::Item;

int SellItemUIController::UnitPrice(int id) {
    return ItemPriceCalculator::CalcPrice(Item::GetOwnItemInfoByID(id), ItemPriceCalculator::TradeType::sell, 1.0f);
}

void SellItemUIController::GenSellItemUI() {
    // The worn items as the list opens; SellExcludeFilter reads this copy while the rows are made.
    equipItemIDs_ = Storage::GetAllEquipedItemIDs();
    Object* dialog =
        Engine::Templates::Instantiate(GeneralItemListUI::PrefabPath, Engine::World::Get().Find("Canvases"));
    if (!dialog) return;
    auto* list = dialog->GetComponent<GeneralItemListUI>();
    generalItemListUI_ = Engine::Handle<GeneralItemListUI>(*list);
    // The callbacks hold a handle rather than this, because the list may call them after the
    // controller is destroyed.
    Engine::Handle<SellItemUIController> self(*this);
    // Hooked up before Init and GenGeneralNodes, so that the first rows already get their price
    // and listener.
    list->NotifyInitilizedNode.Add([self](GeneralItemNode& node) {
        if (!self) return;
        self->AppendSellPriceText2Node(node);
        self->SetNodeOnSelectedNumChagnedEvent(node);
    });
    list->NotifyOnDestroy.Add([self] {
        if (self) Object::Destroy(*self.Get());
    });
    list->Init(
        "inventory", Utility::Translate("etc/sell", true), Utility::Translate("etc/sell_selected_items", true),
        [self](GeneralItemNode& node) {
            if (self) self->OnNodeSellItem(node);
        },
        [self](const std::vector<GeneralItemNode*>& nodes) {
            if (self) self->OnOKSelllItemsSelected(nodes);
        });
    // The list wants to know what to keep, hence the negated filter.
    StartRoutine(list->GenGeneralNodes(
        G::ItemType::none, {}, [self](const Item::ItemInfo& info) { return !self || self->SellExcludeFilter(info); }));
}

bool SellItemUIController::SellExcludeFilter(const Item::ItemInfo& itemInfo) const {
    return std::ranges::count(equipItemIDs_, itemInfo.id) > 0 || itemInfo.name == Quarn::Item::ItemNames::HouseSeed;
}

int SellItemUIController::GetCurrentNodeStatePrice(const GeneralItemNode& node) const {
    // An unselected row counts as 0, whatever amount it holds; a selected one with 3 pieces at 40
    // counts as 120.
    return node.Selected() ? node.GetSpecifiedNum() * UnitPrice(node.ID()) : 0;
}

int SellItemUIController::CalcTotalSellValue() const {
    int total = 0;
    if (auto* list = generalItemListUI_.Get())
        for (const auto& node : list->GeneralNodeList())
            if (node) total += GetCurrentNodeStatePrice(*node);
    return total;
}

void SellItemUIController::AppendSellPriceText2Node(GeneralItemNode& node) {
    node.AppendText("  " + std::to_string(UnitPrice(node.ID())) + "G");
}

void SellItemUIController::SetNodeOnSelectedNumChagnedEvent(GeneralItemNode& node) {
    Engine::Handle<SellItemUIController> self(*this);
    node.NotifyOnSelectedNumChagned.Add([self](GeneralItemNode&) {
        if (self) self->ShowTotal();
    });
}

void SellItemUIController::ShowTotal() {
    if (auto* list = generalItemListUI_.Get()) list->SetInfoText(std::to_string(CalcTotalSellValue()) + "G");
}

void SellItemUIController::OnNodeSellItem(GeneralItemNode& node) {
    // Read anew instead of using equipItemIDs_, since something may have been put on after the
    // list was opened. A worn item or one of rarity 0 ignores the tap.
    const auto equipped = Storage::GetAllEquipedItemIDs();
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(node.ID());
    if (info.rarity == 0 || std::ranges::count(equipped, node.ID()) > 0) return;
    node.SetSelectedColor({1.0f, 0.0f, 0.0f, 1.0f});
    node.ToggleAndChangeColor(true);
    // The amount field exists only while a row is selected, and only for stacks: a single piece
    // needs no choice.
    if (!node.Selected())
        node.DestoyItemNodeNumInput();
    else if (info.num > 1)
        node.MakeItemNodeNumInput().SetMaxNum(info.num);
}

void SellItemUIController::OnOKSelllItemsSelected(const std::vector<GeneralItemNode*>& nodeList) {
    int total = 0;
    bool sold = false;
    // Sold-out rows are collected and removed after the loop, so that the list doesn't change
    // while its nodes are being walked.
    std::vector<GeneralItemNode*> emptied;
    for (GeneralItemNode* node : nodeList) {
        if (!node->Selected() || node->GetSpecifiedNum() < 1) continue;
        // The stack is read again: what was sold or moved since the row was made can be neither sold nor paid twice.
        const int held = Storage::CountItemByID(node->ID());
        // With 5 chosen and 3 still held, 3 are sold and 3 are paid.
        const int amount = std::min(node->GetSpecifiedNum(), held);
        if (amount < 1) continue;
        // The price has to be read before the subtraction: it comes from the stored row, which may
        // be gone once the last piece leaves.
        const int unit = UnitPrice(node->ID());
        // If the storage refuses, the row is skipped before anything is added to the total.
        if (!Storage::SubItemByID(node->ID(), amount)) continue;
        total += amount * unit;
        sold = true;
        const Item::ItemInfo left = Item::GetOwnItemInfoByID(node->ID());
        if (Storage::CountItemByID(node->ID()) <= 0) {
            emptied.push_back(node);
            continue;
        }
        // A stack sold in part stays in the list, with its text built from what is left. It is
        // also deselected, so that the closing ShowTotal doesn't count it again.
        std::string text = GeneralItemListUI::GenNodeItemNameByItemInfo(left, -1);
        if (left.type == "weapon") text += GeneralItemListUI::GenWeaponExtraStr(left.json);
        node->SetText(text);
        node->DestoyItemNodeNumInput();
        node->SetSelectedAndChangeColor(false, false);
    }
    for (GeneralItemNode* node : emptied) generalItemListUI_->RemoveNode(*node);
    // A flag of its own rather than a test of the total, because a sale at a price of 0 is still a
    // sale.
    if (!sold) return;
    if (PlayerManager* player = PlayerManager::Instance()) player->AddMoney(total, true);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::registerSE, 0.4f);
    // What is still selected, after the sale.
    ShowTotal();
}

}  // namespace UI
