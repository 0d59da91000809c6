/*
 * Runs the shop window, which lists either a merchant's goods to buy or the player's items to sell
 * and trades the selected rows. Init only stores the configuration; enabling the window starts a
 * routine that adds the rows one by one. Clicking a row flips its selection and adjusts the shared
 * balance, and the trade button collects the selected rows, moves goods and money, and rebuilds
 * the list. The row ids tie these steps together: they are stock row ids, positions in a fixed
 * list or the player's item ids, depending on the mode and the configuration.
 */
#include "windows/shop/ShopUI.h"

#include <algorithm>
#include <array>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/ItemDictExtractService.h"
#include "items/ItemPriceCalculator.h"
#include "items/ItemText.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "ui/IVCanvas.h"
#include "ui/UIManager.h"

using Engine::Object;
using Quarn::Item::Item;
using Quarn::Item::ItemDict;

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kRed{1, 0, 0, 1};
// How far a selected row's panel leans toward its mode's colour: enough to stand out, not so far that the name fades.
constexpr float kSelectedMix = 0.3f;

// A missing or empty rarity counts as 0, which RarityColor shows in orange.
int RarityOf(const ItemDict& dict) {
    const std::optional<std::string> rarity = Item::TextOf(dict, "rarity");
    if (!rarity || rarity->empty()) return 0;
    return Quarn::Item::Text::ParseInt(*rarity, "rarity");
}

PlayerManager* Player() {
    return Locator::GetPlayerManager();
}

void Play(const char* path) {
    Locator::GetSpeaker().PlaySound(path, 0.4f);
}

}  // namespace

// ---- configuration ----

void ShopUI::Init(bool isBuy, NPCPlace npcPlace, const std::optional<std::string>& dbFullPath, std::int64_t npcID,
                  std::int32_t npcSeed, ItemFilter itemFilter,
                  const std::optional<std::vector<std::string>>& fixedSellingItemJsonList, float priceRate,
                  bool canBuyInfinity) {
    // Nothing is listed here. The window must be enabled after this call for the new settings to
    // show.
    buyMode = isBuy;
    configured = true;
    this->npcPlace = npcPlace;
    // A missing or empty path means the inventory database, which is how the sell command calls
    // it.
    this->dbFullPath = dbFullPath && !dbFullPath->empty() ? *dbFullPath : DBHelper::InventoryDBPath();
    this->npcID = npcID;
    this->npcSeed = npcSeed;
    iFilter = std::move(itemFilter);
    this->fixedSellingItemJsonList = fixedSellingItemJsonList;
    this->priceRate = priceRate;
    this->canBuyInfinity = canBuyInfinity;
    // Fixed goods have list positions for ids, not stock rows, so they are never marked sold (see Buy).
    if (fixedSellingItemJsonList && !canBuyInfinity)
        Engine::Log::Error("shop: fixed goods are offered without limit; a limited fixed stock is not supported");
}

// ---- showing ----

void ShopUI::OnEnable() {
    // The map camera stays locked for as long as the window is enabled; OnDisable releases it.
    UIManager::LockMapOrbit(true);
    if (notEnoughMoneyObj) notEnoughMoneyObj->SetActive(false);
    // Made from its template the window wakes before any opener has set it up: there is nothing to list yet.
    if (!configured) return;
    if (buyMode)
        StartBuying();
    else
        StartSelling();
}

void ShopUI::OnDisable() {
    UIManager::LockMapOrbit(false);
    // Routines end with the window's deactivation.
    builder_.reset();
    // Both the id and the flag are cleared, so the next StartBuilder does not try to stop a
    // routine that ended with the window.
    building_ = false;
}

void ShopUI::OnDestroy() {
    builder_.reset();
}

void ShopUI::SetTitle(const char* titleTerm, const char* tradeTerm, bool setTradeText) {
    if (titleText)
        if (auto* label = titleText->GetComponent<Engine::Ui::Label>())
            label->SetText(Utility::Translate(titleTerm, true));
    // Without setTradeText the button's text stays and tradeTerm is not read, so SwitchMode can
    // pass an empty one.
    if (!setTradeText || !tradeButton) return;
    if (Object* text = tradeButton->FindDeep("TradeText"))
        if (auto* label = text->GetComponent<Engine::Ui::Label>()) label->SetText(Utility::Translate(tradeTerm, true));
}

void ShopUI::StartBuying() {
    Engine::Log::Info("Start Buy");
    SetTitle("etc/buy", "etc/buy_selected_items", true);
    StartBuilder(GenBuyItemNodes());
}

void ShopUI::StartSelling() {
    Engine::Log::Info("Start Sell");
    SetTitle("etc/sell", "etc/sell_selected_items", true);
    StartBuilder(GenSellItemNodes());
}

// One builder at a time: a new list (after a trade or a switch) stops the one still adding rows, so no stale row
// joins the new list.
void ShopUI::StartBuilder(Engine::Routine routine) {
    if (builder_) StopRoutine(*builder_);
    builder_.reset();
    // Set before the start, because the routine may run to its end inside StartRoutine, for
    // example with an empty list. It then clears building_ and builder_ itself, and the check
    // after the call keeps the id of a finished routine from being stored.
    building_ = true;
    const Engine::RoutineId id = StartRoutine(std::move(routine));
    if (building_) builder_ = id;
}

// ---- building the lists ----

std::string ShopUI::AttributeSpriteTag(std::string_view attribute) {
    static constexpr std::array<std::string_view, 9> kSameName{"fire",   "wind",  "water", "dark",  "light",
                                                               "ground", "slash", "blow",  "thrust"};
    // An attribute outside the known names gets the question sprite, so it still shows in the row.
    // Only electro has a sprite under another name, thunder.
    std::string_view sprite = "question";
    if (attribute == "electro")
        sprite = "thunder";
    else if (std::ranges::count(kSameName, attribute) > 0)
        sprite = attribute;
    return " <sprite name=" + std::string(sprite) + ">     ";
}

std::string ShopUI::WeaponExtras(const ItemDict& dict) {
    std::string text = "<color=white> " + Utility::Translate("etc/atk", true);
    const std::optional<std::string> attack = Item::TextOf(dict, "attack");
    // A weapon without an attack value shows the bare label and no attributes.
    if (!attack) return text;
    text += *attack;
    auto list = dict.find("attribute_list");
    if (list == dict.end() || !list->is_array()) return text;
    // Each list entry is itself a key of the same dictionary, holding that attribute's value. With
    // attack 12, the list [fire, electro], fire 3 and electro 5, the text reads 12, the fire
    // sprite with 3, then the thunder sprite with 5. The first entry that is no string or has no
    // value ends the text there, keeping what was added before it.
    for (const auto& attribute : *list) {
        if (!attribute.is_string()) return text;
        const std::string name = attribute.get<std::string>();
        const std::optional<std::string> value = Item::TextOf(dict, name);
        if (!value) return text;
        text += AttributeSpriteTag(name) + *value;
    }
    return text;
}

std::optional<glm::vec4> ShopUI::RarityColor(int rarity) {
    switch (rarity) {
        case 0:
            return orangeC;
        case 4:
            return kRarity4Color;
        case 5:
            return kRarity5Color;
        default:
            // Other rarities give no colour, and the label keeps the one from its template.
            return std::nullopt;
    }
}

void ShopUI::ResetItemNodes() {
    balance = 0;
    // A price of 0 changes nothing in either mode; the call is made to redraw the cleared balance
    // in white and to hide the money warning. The selection goes with the old rows, so the balance
    // has to restart at 0 with them.
    UpdateBalance(0);
    for (auto& node : nodeObjList)
        if (node) {
            // Out of the layout at once; gone at the end of the frame.
            node->SetActive(false);
            Object::Destroy(*node);
        }
    nodeObjList.clear();
}

Object* ShopUI::AddItemNode(int id, int price, std::string text, const std::optional<glm::vec4>& color,
                            const std::optional<std::string>& iconPath) {
    if (!itemGrid) return nullptr;
    Object* node = Engine::Templates::Instantiate(itemNode, itemGrid.Get());
    if (!node) return nullptr;
    node->SetLocalPosition({0, 0, 0});
    auto* row = node->GetComponent<ShopItemNode>();
    // The row component is added when the template lacks it, so every row in the list has an id
    // and a price.
    if (!row) row = &node->AddComponent<ShopItemNode>();
    row->SetID(id);
    row->SetPrice(price);
    text += Engine::FormatText(" {0}G", price);
    if (Object* label = node->FindDeep("Text"))
        if (auto* l = label->GetComponent<Engine::Ui::Label>()) {
            l->SetText(std::move(text));
            if (color) l->SetColor(*color);
        }
    // Without an icon path, or when the icon does not load, the row keeps the picture of its
    // template.
    if (iconPath)
        if (Object* icon = node->FindDeep("ItemIcon"))
            if (auto sprite = Quarn::Item::ItemIconLoader(*iconPath).Load())
                icon->GetComponent<Engine::Ui::Image>()->SetSprite(*sprite);
    nodeObjList.emplace_back(*node);
    return node;
}

Engine::Routine ShopUI::GenBuyItemNodes() {
    // The two lists run in parallel: index i is the same good in both. RequestDetailWindow finds a
    // good's JSON through its id this way, so goods that are filtered out or damaged stay in both
    // lists and merely get no row.
    sellingItemJsonList.clear();
    sellingItemIDList.clear();
    if (fixedSellingItemJsonList) {
        sellingItemJsonList = *fixedSellingItemJsonList;
        // Fixed goods have no database rows, so their position serves as the id: the first is "0",
        // the second "1".
        for (std::size_t i = 0; i < sellingItemJsonList.size(); ++i) sellingItemIDList.push_back(std::to_string(i));
    } else {
        for (const auto& row : DBHelper::Read(
                 dbFullPath, "select json, id from npc_inventory where npc_id = ? and sold = 0", {npcID}, 2)) {
            sellingItemJsonList.push_back(row[0]);
            sellingItemIDList.push_back(row[1]);
        }
    }
    ResetItemNodes();
    // The window can be destroyed while the routine waits. The handle is checked after each wait,
    // before another member is touched.
    Engine::Handle<ShopUI> self(*this);
    for (std::size_t i = 0; i < sellingItemJsonList.size(); ++i) {
        ItemDict dict;
        try {
            dict = ItemDict::parse(sellingItemJsonList[i]);
            // The filter runs inside the try block, so a good on which it throws is skipped like a
            // damaged one.
            if (iFilter && !iFilter(Item::GenItemInfoFromItemDict(dict))) continue;
        } catch (const std::exception& e) {
            // One damaged good must not empty the whole shop.
            Engine::Log::Error("shop: good {} cannot be read: {}", sellingItemIDList[i], e.what());
            continue;
        }
        const int price = ItemPriceCalculator::CalcPrice(dict, ItemPriceCalculator::TradeType::buy, priceRate);
        std::string text = Item::GetTransLatedName(Item::TextOf(dict, "name").value_or(""));
        std::optional<std::string> icon = Item::TextOf(dict, "icon");
        if (icon) Engine::Log::Info("Try Change Icon");
        if (Item::TextOf(dict, "type") == "weapon") text += WeaponExtras(dict);
        const int id = Quarn::Item::Text::ParseInt(sellingItemIDList[i], "good id");
        Object* node = AddItemNode(id, price, std::move(text), RarityColor(RarityOf(dict)), icon);
        // The row keeps the good's JSON as it was read, because Buy stores exactly this text in
        // the player's inventory.
        if (node) node->GetComponent<ShopItemNode>()->SetGood(sellingItemJsonList[i]);
        // Rows appear one per interval. The list can therefore be clicked, traded or switched
        // while it is still growing, which is why StartBuilder stops the earlier routine.
        co_await Engine::Seconds(kNodeInterval);
        if (!self) co_return;
    }
    building_ = false;
    builder_.reset();
}

Engine::Routine ShopUI::GenSellItemNodes() {
    // Read once per build. Equipped items are left out of the list, so they cannot be sold from
    // under the player; items of rarity 0 are left out as well.
    const std::vector<int> equipped = Storage::GetAllEquipedItemIDs();
    ResetItemNodes();
    Engine::Handle<ShopUI> self(*this);
    for (const ItemInfo& info : Item::GetAllOwnItemInfo(Storage::DefaultStoragePlace)) {
        if (info.rarity == 0) continue;
        if (std::ranges::count(equipped, info.id) > 0) continue;
        if (iFilter && !iFilter(info)) continue;
        const int price = ItemPriceCalculator::CalcPrice(info, ItemPriceCalculator::TradeType::sell, priceRate);
        std::string text = Item::GetTransLatedName(info.name);
        // A row stands for the whole stack; its price is that of one piece, and a sale takes one.
        if (info.num > 1) text += " (" + std::to_string(info.num) + ")";
        if (info.type == "weapon") {
            if (auto dict = Item::GenItemDictFromItemInfo(info)) text += WeaponExtras(*dict);
        }
        std::optional<glm::vec4> color;
        if (info.rarity == 4 || info.rarity == 5) color = RarityColor(info.rarity);
        // The row id is the item's own id in the inventory, which Sell passes on to storage. No
        // good is set, as selling works from the id.
        AddItemNode(info.id, price, std::move(text), color, Item::GetIconPath(info));
        co_await Engine::Seconds(kNodeInterval);
        if (!self) co_return;
    }
    building_ = false;
    builder_.reset();
}

std::vector<Object*> ShopUI::Nodes() const {
    std::vector<Object*> nodes;
    // Handles whose object is gone are skipped, so the callers can use the pointers without a
    // check.
    for (const auto& node : nodeObjList)
        if (node) nodes.push_back(node.Get());
    return nodes;
}

// ---- the balance ----

void ShopUI::UpdateBalance(int price) {
    if (notEnoughMoneyObj) notEnoughMoneyObj->SetActive(false);
    // Deselecting passes the negative price and so undoes the selection. Buying for 30 takes the
    // balance from 0 to -30, and letting go gives -30 - (-30) = 0. When selling, the balance
    // counts up instead.
    if (buyMode)
        balance -= price;
    else
        balance += price;
    auto* label = balanceText ? balanceText->GetComponent<Engine::Ui::Label>() : nullptr;
    if (label) label->SetText(Engine::FormatText("{0}G", balance));
    if (purseText)
        if (auto* purse = purseText->GetComponent<Engine::Ui::Label>(); purse && Player())
            purse->SetText(Engine::FormatText(Utility::Translate("etc/shop_purse", true), Player()->Money()));
    if (balance < 0) {
        if (label) label->SetColor(kRed);
        PlayerManager* player = Player();
        // The balance is already negative here, so adding it to the purse gives what would be
        // left: 100 - 120 = -20 shows the warning. The sum is taken in 64 bits so that it cannot
        // overflow. A missing player counts as having no money.
        const std::int64_t left = static_cast<std::int64_t>(player ? player->Money() : 0) + balance;
        if (left < 0) {
            Engine::Log::Info("Not Enough Money");
            // The warning only informs; Buy checks the money again before it trades.
            if (notEnoughMoneyObj) notEnoughMoneyObj->SetActive(true);
        }
    } else if (label) {
        label->SetColor(kWhite);
    }
}

// ---- trading ----

void ShopUI::TradeButton() {
    if (buyMode)
        Buy();
    else
        Sell();
}

void ShopUI::Buy() {
    Engine::Log::Info("Start Buy");
    std::vector<ShopItemNode*> selected;
    std::int64_t sum = 0;
    for (Object* node : Nodes())
        if (auto* row = node->GetComponent<ShopItemNode>(); row && row->Selected()) {
            selected.push_back(row);
            sum += row->Price();
        }
    // With nothing selected the button does nothing, and makes no sound.
    if (selected.empty()) return;
    PlayerManager* player = Player();
    if (!player) return;
    // Every good counts as one piece here, whatever its kind.
    const int countable = Storage::SumCountableItem(Storage::DefaultStoragePlace);
    const int max = player->MaxInventory();
    // All or nothing: with room for 20, 18 pieces held and 3 selected, 18 + 3 = 21 is too many and
    // nothing is bought. The message shows the free places, here [2].
    if (static_cast<std::int64_t>(max) < static_cast<std::int64_t>(selected.size()) + countable) {
        Play(SpeakerPaths::ngSE1);
        Utility::Toast(Utility::Translate("etc/no_inventory_space") + " [" + std::to_string(max - countable) + "]");
        return;
    }
    // Both refusals come before the first write, so they leave goods, stock and money as they
    // were.
    if (player->Money() < sum) {
        Play(SpeakerPaths::ngSE1);
        Utility::TransToast("etc/not_enough_money", true);
        return;
    }
    Play(SpeakerPaths::registerSE);
    Engine::Log::Info("shop: bought for {}", sum);
    // Goods first, all of them in one go, then the stock rows in one go: a failure between the two can leave a good
    // offered twice, never take one that was not delivered, nor deliver part of a purchase.
    std::vector<DBStatement> sold;
    DBTransaction delivery(DBHelper::StorageDBPath());
    for (ShopItemNode* row : selected) {
        const ItemDict dict = ItemDict::parse(row->Good());
        Storage::AddItem2Inventory(Item::TextOf(dict, "name").value_or(""), row->Good(), 1, false);
        // Only goods from the stock table are marked sold. A fixed good's id is a list position,
        // and using it here would mark whichever stock row happens to have that number.
        if (!canBuyInfinity && !fixedSellingItemJsonList)
            sold.push_back({"update npc_inventory set sold = 1 where id = ?", {static_cast<std::int64_t>(row->ID())}});
    }
    delivery.Commit();
    if (!sold.empty()) DBHelper::MultipleInsert(dbFullPath, sold);
    // Paid after the delivery is committed: an exception before this point costs the player
    // nothing.
    player->AddMoney(static_cast<int>(-sum), true);
    // The selected row pointers are no longer used here, as the rebuild destroys the rows. The new
    // list reads unsold rows alone, so what was just bought drops out.
    StartBuilder(GenBuyItemNodes());
}

void ShopUI::Sell() {
    std::vector<int> ids;
    for (Object* node : Nodes())
        if (auto* row = node->GetComponent<ShopItemNode>(); row && row->Selected()) ids.push_back(row->ID());
    if (ids.empty()) return;
    Play(SpeakerPaths::registerSE);
    // The sale must finish before the list is rebuilt from storage, or the rows would show the old
    // counts.
    DellItems(ids);
    StartBuilder(GenSellItemNodes());
}

// Takes one piece of each row and pays for the pieces really taken: a row that went meanwhile pays nothing.
void ShopUI::DellItems(const std::vector<int>& idList) {
    std::int64_t paid = 0;
    for (int id : idList) {
        const ItemInfo info = Item::GetOwnItemInfoByID(id);
        // The price is computed anew from the item as stored now, with the same rate as the list,
        // and before the piece is taken, since taking the last one may leave nothing to price.
        // With two rows at 10 and 15 of which the second can no longer be taken, 10 is paid.
        const int price = ItemPriceCalculator::CalcPrice(info, ItemPriceCalculator::TradeType::sell, priceRate);
        if (Storage::SubItemByID(id, 1)) paid += price;
    }
    Engine::Log::Info("shop: sold for {}", paid);
    if (PlayerManager* player = Player()) player->AddMoney(static_cast<int>(paid), true);
}

// ---- details, mode, closing ----

void ShopUI::RequestDetailWindow(int nodeID) {
    Engine::Log::Info("In Request Detail Window");
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    Object& inventory = ui->InventoryCanvas();
    auto* iv = inventory.GetComponent<IVCanvas>();
    if (!iv) return;
    // Noted before the item window is shown, because showing it may open the inventory screen and
    // hide whether it was open already.
    const bool inventoryWasOpen = inventory.ActiveSelf();
    if (!buyMode) {
        // When selling, the row id is the inventory item's id and can be shown directly. When
        // buying, the item is not owned yet, so its details are built from the good's JSON.
        iv->ShowItemWindow2(static_cast<std::int64_t>(nodeID), IVCanvas::ItemViewerMode::look);
    } else {
        const std::string id = std::to_string(nodeID);
        auto it = std::ranges::find(sellingItemIDList, id);
        // The row may belong to a list that has since been replaced; then no details are shown.
        if (it == sellingItemIDList.end()) return;
        const auto& json = sellingItemJsonList[static_cast<std::size_t>(it - sellingItemIDList.begin())];
        iv->ShowItemWindow2(Item::GenItemInfoFromItemDict(ItemDict::parse(json)), IVCanvas::ItemViewerMode::look);
    }
    // The item window belongs to the inventory screen: a look from the shop shows the window alone and closes the
    // screen again after it.
    if (!inventoryWasOpen) {
        iv->SetActiveItemListUI(false);
        StartRoutine(CloseInventoryAfterLook(Engine::Handle<IVCanvas>(*iv)));
    }
}

Engine::Routine ShopUI::CloseInventoryAfterLook(Engine::Handle<IVCanvas> iv) {
    while (iv && iv->IsViewingItem()) co_await Engine::NextFrame();
    // The inventory stays open when it has gone on to show an item the player just got, which
    // closing would hide. It is also left alone when it is gone altogether.
    if (!iv || iv->IsViewingGotItem()) co_return;
    if (UIManager* ui = UIManager::Instance()) ui->OnCloseInventoryButton(false);
}

void ShopUI::SwitchMode() {
    // Takes the old value of buyMode before that is flipped, so the two are opposites afterwards.
    // The flip must precede the builder, whose choice of list depends on it. The filter and the
    // rate from Init stay in force for the other mode.
    sellMode = buyMode;
    buyMode = !buyMode;
    SetTitle(buyMode ? "etc/buy" : "etc/sell", "", false);
    StartBuilder(buyMode ? GenBuyItemNodes() : GenSellItemNodes());
}

void ShopUI::OnCloseButton() {
    Play(SpeakerPaths::ngSE2);
    // Closing hides the window and keeps it for the next Init. The hiding runs OnDisable, which
    // frees the camera, and is also what the dialogue commands wait for.
    Owner().SetActive(false);
}

// ---- a row ----

ShopUI* ShopItemNode::Shop() {
    // The shop is looked up on first use and kept, because the row is created first and may not
    // need it until it is clicked.
    if (!shopUI)
        if (auto* shop = Owner().GetComponentInParent<ShopUI>()) shopUI = Engine::Handle<ShopUI>(*shop);
    return shopUI.Get();
}

void ShopItemNode::ClickItem() {
    Engine::Log::Info("clicked");
    selected = !selected;
    auto* image = Owner().GetComponent<Engine::Ui::Image>();
    // The row's own colour is remembered at the first click, before any tint. Each tint starts
    // from it, so repeated clicks do not darken the row step by step and deselecting restores it
    // exactly.
    if (image && !baseColor) baseColor = image->Color();
    if (image) {
        const glm::vec4 tint = ShopUI::BuyMode() ? ShopUI::kBuySelectedTint : ShopUI::kSellSelectedTint;
        // With a mix of 0.3, a channel of 1.0 leaning toward a tint of 0 becomes 0.7.
        image->SetColor(selected ? glm::mix(*baseColor, tint, kSelectedMix) : *baseColor);
    }
    // The sign follows the new selection state, so a select and a deselect of the same row cancel
    // out in the balance.
    if (ShopUI* shop = Shop()) shop->UpdateBalance(selected ? price : -price);
}

void ShopItemNode::OnDetailButton() {
    if (ShopUI* shop = Shop()) shop->RequestDetailWindow(id);
}
