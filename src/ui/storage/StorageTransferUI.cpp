/*
 * Opens the item-list dialog for a push or a pull and moves the confirmed rows between the two
 * storages. Open wires the dialog's tap and OK callbacks back to this window; taps select rows and
 * set amounts, and OK ends in MoveSelected. The virtual methods supply the place, database, room
 * test and count line, so one path serves each kind of storage. The window follows its dialog
 * through the handle itemListUI, which reads null once the dialog is gone.
 */
#include "ui/storage/StorageTransferUI.h"

#include <algorithm>

#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/Storage.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/text/TextFormat.h"
#include "player/PlayerManager.h"

namespace Quarn::UI {

using Engine::Object;
using Quarn::Item::Item;

// The translated pattern receives the numbers in this fixed order: inventory count and limit, then
// storage count and limit.
std::string StorageTransferUI::PushInfo(int inventoryNum, int inventoryMax, int storageNum, int storageMax) {
    return Engine::FormatText(Utility::Translate("etc/push_storage_counts", true), inventoryNum, inventoryMax,
                              storageNum, storageMax);
}

std::string StorageTransferUI::PullInfo(int inventoryNum, int inventoryMax, int storageNum, int storageMax) {
    return Engine::FormatText(Utility::Translate("etc/pull_storage_counts", true), inventoryNum, inventoryMax,
                              storageNum, storageMax);
}

void StorageTransferUI::OnPushButton() {
    Open(Way::push);
}

void StorageTransferUI::OnPullButton() {
    Open(Way::pull);
}

void StorageTransferUI::Open(Way way) {
    if (PlaysWindowSounds()) Quarn::Sound::SEPlayer::PlaySelect();
    // One dialog at a time: two open over the same stacks could move the same pieces twice.
    if (auto* older = itemListUI.Get()) Object::DestroyImmediate(older->Owner());
    Object* dialog = Engine::Templates::Instantiate(GeneralItemListUI::PrefabPath, DialogParent());
    if (!dialog) return;
    auto* list = dialog->GetComponent<GeneralItemListUI>();
    // Set before the count line is written below, because the update methods reach the dialog
    // through this handle.
    itemListUI = Engine::Handle<GeneralItemListUI>(*list);
    // The callbacks belong to the dialog, which may outlast this window; the handle lets them do
    // nothing in that case instead of using a dead pointer.
    Engine::Handle<StorageTransferUI> self(*this);
    const bool push = way == Way::push;
    const std::string words = Utility::Translate(push ? "etc/push_storage" : "etc/pull_storage", true);
    auto onTap = [self, push](GeneralItemNode& node) {
        if (!self) return;
        if (push)
            self->OnNodePushItem(node);
        else
            self->OnNodePullItem(node);
    };
    auto onOK = [self, push](const std::vector<GeneralItemNode*>& nodes) {
        if (!self) return;
        if (push)
            self->OnOKPushItemsSelected(nodes);
        else
            self->OnOKPullItemsSelected(nodes);
    };
    if (push) {
        list->Init(std::string(Storage::DefaultStoragePlace), words, words, onTap, onOK);
        UpdateInfo4Push();
        StartRoutine(list->GenGeneralNodes(G::ItemType::none, PushFilter()));
    } else {
        // Set before the rows are generated, so that they are read from the storage's own
        // database. An empty name leaves the list's default in place.
        if (!StorageDB().empty()) list->targetDBFullPath = StorageDB();
        list->Init(StoragePlace(), words, words, onTap, onOK);
        UpdateInfo4Pull();
        StartRoutine(list->GenGeneralNodes(G::ItemType::none));
    }
}

// Only a selected row of more than one piece carries a number input. With 3 held it is limited to
// 3, with 1 held none is made, and deselecting removes it.
void StorageTransferUI::ToggleWithStepper(GeneralItemNode& node, int held) {
    node.ToggleAndChangeColor(true);
    if (!node.Selected())
        node.DestoyItemNodeNumInput();
    else if (held > 1)
        node.MakeItemNodeNumInput().SetMaxNum(held);
}

void StorageTransferUI::OnNodePushItem(GeneralItemNode& node) {
    const Item::ItemInfo info = Item::GetOwnItemInfoByID(node.ID());
    // What is never lost and what is worn stay in the bag.
    if (info.rarity == 0) return;
    if (std::ranges::count(Storage::GetAllEquipedItemIDs(), node.ID()) > 0) return;
    ToggleWithStepper(node, info.num);
}

void StorageTransferUI::OnNodePullItem(GeneralItemNode& node) {
    ToggleWithStepper(node, Storage::CountItemByID(node.ID(), StorageDB()));
}

void StorageTransferUI::OnOKPushItemsSelected(const std::vector<GeneralItemNode*>& nodeList) {
    MoveSelected(Way::push, nodeList);
}

void StorageTransferUI::OnOKPullItemsSelected(const std::vector<GeneralItemNode*>& nodeList) {
    MoveSelected(Way::pull, nodeList);
}

void StorageTransferUI::MoveSelected(Way way, const std::vector<GeneralItemNode*>& nodeList) {
    const bool push = way == Way::push;
    const std::string fromDB = push ? std::string() : StorageDB();
    const std::string toDB = push ? StorageDB() : std::string();
    const std::string toPlace = push ? StoragePlace() : std::string(Storage::DefaultStoragePlace);
    int maxInventory = Storage::MaxInventoryNow();
    if (PlayerManager* player = PlayerManager::Instance()) maxInventory = player->MaxInventory();
    bool moved = false;
    // The rows are copied into handles because RemoveNode takes rows out of the list during the
    // loop; one that is gone reads null and is skipped.
    std::vector<Engine::Handle<GeneralItemNode>> rows(nodeList.begin(), nodeList.end());
    for (auto& handle : rows) {
        GeneralItemNode* node = handle.Get();
        if (!node || !node->Selected() || node->GetSpecifiedNum() <= 0) continue;
        // The stack is read again: what left it since the list was made cannot be moved twice.
        const int held = Storage::CountItemByID(node->ID(), fromDB);
        // Asking for 5 when 3 are left moves 3. With 0 left nothing moves, but the code below
        // still removes the row.
        const int amount = std::min(node->GetSpecifiedNum(), held);
        if (amount > 0) {
            // Room is counted anew for each row, so pieces moved by earlier rows are included.
            // With 98 of 100 in the inventory, 2 more fit and 3 do not.
            const bool fits = push ? StorageHasRoomFor(amount)
                                   : Storage::SumCountableItem(Storage::DefaultStoragePlace) + amount <= maxInventory;
            if (!fits) {
                Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
                Locator::GetToast().AddText(
                    Utility::Translate(push ? "etc/no_house_storage_space" : "etc/no_inventory_space", true));
                // The first row that does not fit ends the run. Rows already moved stay moved, and
                // the later ones keep their selection.
                break;
            }
            // A negative result means the move failed; the row keeps its text, amount and
            // selection.
            if (Storage::MoveItem(node->ID(), amount, toPlace, fromDB, toDB) < 0) continue;
            moved = true;
        }
        GeneralItemListUI* list = itemListUI.Get();
        if (Storage::CountItemByID(node->ID(), fromDB) <= 0) {
            if (list) list->RemoveNode(*node);
            continue;
        }
        const Item::ItemInfo left = Item::GetOwnItemInfoByID(node->ID(), fromDB);
        std::string text = GeneralItemListUI::GenNodeItemNameByItemInfo(left, -1);
        if (left.type == "weapon") text += GeneralItemListUI::GenWeaponExtraStr(left.json);
        node->SetText(text);
        // The input's limit is the count from before the move, so it goes away with the selection;
        // the next tap makes one with the new limit.
        node->DestoyItemNodeNumInput();
        node->SetSelectedAndChangeColor(false, false);
    }
    if (!moved) return;
    if (push)
        UpdateInfo4Push();
    else
        UpdateInfo4Pull();
    Locator::GetSpeaker().PlaySound(SpeakerPaths::throwAwaySE, 0.4f);
}

}  // namespace Quarn::UI

#include "platform/ui/Builder.h"

namespace Quarn::UI {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

Build::WindowNode StorageWindow(std::string name, std::string titleTerm) {
    const Ui::Theme& theme = Ui::Theme::Get();
    // The title is built empty and gets its term in After, once the label exists. The close
    // handler looks up the component at click time, since the caller adds it later.
    return Build::Window(std::move(name))
        .PanelSize(900, 0)
        .Title("")
        .Closable([](Object& window) {
            if (auto* ui = window.GetComponent<StorageTransferUI>()) ui->OnClose();
        })
        .Children({
            Build::Label("Counter").Style(theme.body).Align(Ui::Align::Center),
            Build::Row("Buttons")
                .Spacing(32)
                .Fit(false, true)
                .Children({
                    Build::Button("PushButton", "")
                        .Term("etc/push_storage")
                        .OnClick(&StorageTransferUI::OnPushButton)
                        .Flexible(1, 0)
                        .PreferredWidth(0),
                    Build::Button("PullButton", "")
                        .Term("etc/pull_storage")
                        .OnClick(&StorageTransferUI::OnPullButton)
                        .Flexible(1, 0)
                        .PreferredWidth(0),
                }),
        })
        .After([titleTerm](Object& o) { o.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm(titleTerm); });
}

}  // namespace Quarn::UI
