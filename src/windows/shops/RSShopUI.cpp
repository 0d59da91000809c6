/*
 * Shows the goods sold for rare stones, keeps a running balance of the chosen rows and carries out
 * the trade. Showing the window starts a routine that clears the old rows and adds the new ones
 * one at a time. A tap on a row flips its own choice and sends its signed price to the shop's
 * balance, which is for display; the trade itself adds up the chosen rows afresh. It then tests
 * space and stones, stores the goods, takes the stones and builds the rows again. A row's id is
 * its index in the list of goods, so that list must keep its order while rows exist.
 */
#include "windows/shops/RSShopUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "app/config/ScreenLayers.h"
#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/ItemDictExtractService.h"
#include "items/ItemGen.h"
#include "items/ItemNodeTextColor.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "ui/itemlist/ItemListLooks.h"
#include "windows/shop/ShopUI.h"
#include "windows/shops/ShopProducts.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
namespace Looks = Quarn::UI::ItemList::Looks;
using Engine::Object;
using Quarn::Item::ItemDict;

namespace {

// Seconds between two rows. With twelve goods the last one appears about 11 * 0.05 = 0.55 seconds
// after the first.
constexpr double kRowWait = 0.05;

}  // namespace

// ---- the goods ----

ItemDict RSShopUI::GenItemDictWithRSValue(std::string_view itemName, int rsValue,
                                          std::vector<ItemDict>* addTargetList) {
    ItemDict dict = ItemGen::GenItemDictByName(itemName);
    // The price is stored as text, which is why IntOf has to read numbers out of strings as well.
    dict["rs_value"] = std::to_string(rsValue);
    // The list is optional and receives a copy; the dictionary is returned either way.
    if (addTargetList) addTargetList->push_back(dict);
    return dict;
}

// The order of this table is the order of the rows, and so also decides their ids.
std::vector<ItemDict> RSShopUI::GenItems() {
    std::vector<ItemDict> goods;
    static constexpr std::pair<std::string_view, int> kGoods[] = {
        {"lockpick", 10},
        {"hp_potion", 10},
        {"ration", 10},
        {"amnesia_potion", 100},
        {"perception_potion", 40},
        {"grow_fertilizer", 20},
        {"increase_fertilizer", 40},
        {"crop_checker", 10},
        {"wood", 5},
        {"stone", 5},
        {"mana_crystal", 10},
        {"eternal_snow", 100},
    };
    for (auto [name, price] : kGoods) GenItemDictWithRSValue(name, price, &goods);
    return goods;
}

namespace {

// Reads an int from a JSON number or from text. A missing key, text that does not start with a
// number, a number in text too large for an int and any other JSON type give the fallback. Text is
// read up to the first character that is not part of the number, so "12a" gives 12.
int IntOf(const ItemDict& dict, const char* key, int fallback) {
    if (!dict.contains(key)) return fallback;
    const auto& v = dict[key];
    if (v.is_number()) return v.get<int>();
    if (v.is_string()) {
        try {
            return std::stoi(v.get<std::string>());
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}

}  // namespace

int RSShopUI::PriceOf(const ItemDict& dict) {
    int a = 0;
    // The presence of "value" decides whether "rs_value" is used at all; the content of "value"
    // plays no part. The base is then at least 1, even when "rs_value" is missing.
    if (dict.contains("value")) a = std::max(1, IntOf(dict, "rs_value", 0));
    const std::string type = dict.value("type", std::string());
    // The base can only still be 0 here when the dictionary has no "value". Weapons and seeds are
    // then priced by rarity, so rarity 3 gives a base of 300.
    if ((type == "weapon" || type == "seed") && a == 0) a = IntOf(dict, "rarity", 0) * 100;
    // The fraction is cut off, not rounded: a base of 5 under a bias of 1.5 would give 7.5 and
    // cost 7. The minimum below keeps a good from being free when the product falls under 1.
    const int price = static_cast<int>(std::trunc(buyPriceBias * static_cast<float>(a)));
    return std::max(1, price);
}

// ---- showing ----

void RSShopUI::OnEnable() {
    // The warning may still be visible from an earlier showing, and the first balance update only
    // comes with the new list.
    if (notEnoughMoneyObj) notEnoughMoneyObj->SetActive(false);
    StartBuying();
}

void RSShopUI::StartBuying() {
    Engine::Log::Info("Start Buy");
    if (titleText) titleText->SetText(Utility::Translate("etc/buy", true));
    if (tradeButton)
        if (Object* text = tradeButton->FindDeep("TradeText"))
            text->GetComponent<Ui::Label>()->SetText(Utility::Translate("etc/buy_selected_items", true));
    StartBuilder();
}

// One list builder at a time: a trade while the rows still come in stops the old builder, so no good is listed twice.
void RSShopUI::StartBuilder() {
    if (builder_) StopRoutine(*builder_);
    builder_ = StartRoutine(GenBuyItemNodes());
}

void RSShopUI::ResetItemNodes() {
    balance_ = 0;
    // Subtracts nothing; the call is there to redraw the label as 0RS in its normal colour and to
    // hide the warning.
    UpdateBalance(0);
    for (auto& row : nodeObjList_)
        if (row) {
            // Out of the list at once; gone at the end of the frame.
            row->SetActive(false);
            Object::Destroy(*row);
        }
    // The handles are dropped right away, so a trade or a new build does not meet the old rows.
    nodeObjList_.clear();
}

Engine::Routine RSShopUI::GenBuyItemNodes() {
    // The goods are made once and kept, so a rebuilt row has the same id and the same good as
    // before.
    if (sellingItemDictList_.empty()) sellingItemDictList_ = GenItems();
    // The balance is reset before the first row is added. Rows can be tapped while later ones are
    // still coming in, and a later reset would lose those prices.
    ResetItemNodes();
    for (int i = 0; i < static_cast<int>(sellingItemDictList_.size()); ++i) {
        AddItemNode(i);
        co_await Engine::Seconds(kRowWait);
    }
}

// When the icon node is missing or the picture cannot be loaded, the row keeps the sprite its
// template gave it.
void RSShopUI::ChangeItemSprite(Object& row, const std::string& iconPath) {
    if (Object* icon = row.FindDeep("ItemIcon"))
        if (auto sprite = Quarn::Item::ItemIconLoader(iconPath).Load())
            icon->GetComponent<Ui::Image>()->SetSprite(*sprite);
}

void RSShopUI::AddItemNode(int id) {
    // Without a grid or a row template the good is left out quietly, and the routine goes on with
    // the next one.
    if (!itemGrid) return;
    Object* row = Engine::Templates::Instantiate(itemNode, itemGrid.Get());
    if (!row) return;
    row->SetLocalPosition({0, 0, 0});
    // Recorded before the row is filled in, so that a reset can find and remove it.
    nodeObjList_.emplace_back(*row);
    auto* node = row->GetComponent<RSShopItemNode>();
    node->SetID(id);
    const ItemDict& dict = sellingItemDictList_[static_cast<std::size_t>(id)];
    // The merchant shop's row words: the name, and a weapon's attack and attributes after it.
    std::string text = Quarn::Item::Item::GetTransLatedName(dict.value("name", std::string()));
    if (dict.value("type", std::string()) == "weapon") text += ShopUI::WeaponExtras(dict);
    if (dict.contains("icon") && dict["icon"].is_string()) {
        Engine::Log::Info("Try Change Icon");
        ChangeItemSprite(*row, dict["icon"].get<std::string>());
    }
    const int price = PriceOf(dict);
    // The row keeps the same price it shows, and both the balance and the trade read it from
    // there, so what is charged is what was displayed.
    node->SetPrice(price);
    text += Engine::FormatText(" {0}RS", price);
    if (Object* label = row->FindDeep("Text")) {
        auto* l = label->GetComponent<Ui::Label>();
        l->SetText(text);
        // A good without a rarity is looked up as -1. When no colour comes back, the label keeps
        // the one from its template.
        if (auto colour = ShopUI::RarityColor(IntOf(dict, "rarity", -1))) l->SetColor(*colour);
    }
}

// Gives only rows that still exist. The pointers are plain, so use them at once and do not store
// them.
std::vector<Object*> RSShopUI::Rows() const {
    std::vector<Object*> rows;
    for (const auto& row : nodeObjList_)
        if (row && !row->IsDestroyed()) rows.push_back(row.Get());
    return rows;
}

// ---- choosing and buying ----

void RSShopUI::UpdateBalance(int price) {
    // Hidden first and shown again only if the stones still fall short, so taking back a choice
    // can clear the warning.
    if (notEnoughMoneyObj) notEnoughMoneyObj->SetActive(false);
    // The balance is the chosen sum with its sign turned. Choosing goods at 10 and 40 gives -50,
    // and giving up the first one passes -10 and leads to -40.
    balance_ -= price;
    if (!balanceText) return;
    balanceText->SetText(Engine::FormatText("{0}RS", balance_));
    const Ui::Theme& theme = Ui::Theme::Get();
    if (balance_ < 0) {
        balanceText->SetColor(theme.Color("danger"));
        PlayerManager* pm = PlayerManager::Instance();
        // Adding the negative balance to the stones held gives what would be left: 30 stones and a
        // balance of -50 leave -20, so the warning shows. The sum is done in 64 bits so that it
        // cannot wrap.
        if (pm && std::int64_t{pm->RareStone()} + balance_ < 0) {
            Engine::Log::Info("Not Enough RareStone");
            if (notEnoughMoneyObj) notEnoughMoneyObj->SetActive(true);
        }
    } else {
        balanceText->SetColor(theme.Color("parchment"));
    }
}

void RSShopUI::TradeButton() {
    Engine::Log::Info("Start Buy");
    PlayerManager* pm = PlayerManager::Instance();
    if (!pm) return;
    std::vector<int> ids;
    // Price and number are taken from the chosen rows themselves, so the trade does not depend on
    // balance_.
    std::int64_t sum = 0;
    for (Object* row : Rows()) {
        auto* node = row->GetComponent<RSShopItemNode>();
        if (!node || !node->Selected()) continue;
        ids.push_back(node->ID());
        sum += node->Price();
    }
    if (ids.empty()) return;
    // Each chosen row is bought once and is counted as one place.
    const int count = static_cast<int>(ids.size());
    const int carried = Storage::SumCountableItem(Storage::DefaultStoragePlace);
    ISpeaker& speaker = Locator::GetSpeaker();
    // Filling the inventory exactly is allowed. With a maximum of 50 and 48 carried, two goods
    // pass; three are refused, and the toast ends in "[2]", the places still free.
    if (pm->MaxInventory() < count + carried) {
        speaker.PlaySound(SpeakerPaths::ngSE1, 0.4f);
        Utility::Toast(Utility::Translate("etc/no_inventory_space") + "[" +
                       std::to_string(pm->MaxInventory() - carried) + "]");
        return;
    }
    if (pm->RareStone() < sum) {
        speaker.PlaySound(SpeakerPaths::ngSE1, 0.4f);
        Utility::Toast(Utility::Translate("etc/not_enough_money", true));
        return;
    }
    speaker.PlaySound(SpeakerPaths::registerSE, 0.4f);
    Engine::Log::Info("sum: {}", sum);
    {
        // The goods of one trade land together.
        DBTransaction transaction(DBHelper::StorageDBPath());
        for (int id : ids) {
            const ItemDict& dict = sellingItemDictList_[static_cast<std::size_t>(id)];
            Storage::AddItem2Inventory(dict.value("name", std::string()), dict.dump(), 1, false);
        }
        // The stones are taken only after the commit. If adding a good throws, neither the commit
        // nor the charge is reached.
        transaction.Commit();
    }
    // The test above has shown that sum is no larger than the stones held, so the balance does not
    // go below zero here.
    pm->AddRareStone(-static_cast<int>(sum));
    // The rows come again unchosen, so a second tap finds nothing to buy.
    StartBuilder();
}

void RSShopUI::RequestDetailWindow(int nodeID) {
    // An id outside the list is ignored, because it is used as an index right after.
    if (nodeID < 0 || nodeID >= static_cast<int>(sellingItemDictList_.size())) return;
    Quarn::Shops::ShowProductDetail(sellingItemDictList_[static_cast<std::size_t>(nodeID)]);
}

void RSShopUI::DellItems(const std::vector<int>& idList) {
    for (int id : idList) Storage::SubItemByID(id, 1);
}

void RSShopUI::OnCloseButton() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2, 0.4f);
    Object::Destroy(Owner());
}

// ---- a row ----

RSShopUI* RSShopItemNode::Shop() const {
    // The shop is found through the row's parents, so a row outside a shop window gets null and
    // its two handlers do nothing.
    return Owner().GetComponentInParent<RSShopUI>();
}

void RSShopItemNode::ClickItem() {
    Engine::Log::Info("clicked");
    RSShopUI* shop = Shop();
    // Leaves before the choice is flipped, so a row is not marked as chosen without its price
    // being counted.
    if (!shop) return;
    selected_ = !selected_;
    if (auto* image = Owner().GetComponent<Ui::Image>())
        image->SetColor(selected_ ? Looks::SelectedFill({0.0f, 1.0f, 0.0f, 1.0f}) : Looks::RowFill());
    // Runs after the flip, so selected_ is already the new state: a row at 10 sends 10 when chosen
    // and -10 when given up.
    shop->UpdateBalance(selected_ ? price_ : -price_);
}

void RSShopItemNode::OnDetailButton() {
    Engine::Log::Info("ID={}", id_);
    if (RSShopUI* shop = Shop()) shop->RequestDetailWindow(id_);
}

// ---- the templates ----

void RegisterRSShopWindow() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(RSShopUI::NodePrefabPath,
                                Looks::Row("RSShopItemNode")
                                    .With([](Object& o) { o.AddComponent<RSShopItemNode>(); })
                                    .Child(Build::SecondaryButton("detailButton", "").Term("UI/detail").Size(200, 96))
                                    .After([](Object& o) {
                                        // Both buttons capture a handle and test it at the click,
                                        // so a click that comes after the row is gone does
                                        // nothing.
                                        Engine::Handle<RSShopItemNode> self(*o.GetComponent<RSShopItemNode>());
                                        o.GetComponent<Ui::Button>()->Clicked.Add([self] {
                                            if (self) self->ClickItem();
                                        });
                                        // The details button is a child with its own signal,
                                        // separate from the row's button, which makes the choice.
                                        o.Find("detailButton")->GetComponent<Ui::Button>()->Clicked.Add([self] {
                                            if (self) self->OnDetailButton();
                                        });
                                    }));
    auto list = Build::ScrollView("ItemScroll", Build::Column("itemGrid").Spacing(12).Padding(12).StretchChildren())
                    .PreferredHeight(1000);
    Engine::Templates::Register(
        RSShopUI::PrefabPath,
        Build::Window("RSShopCanvas")
            .Title("")
            .PanelSize(960, 0)
            // Under the item window, so that a good's details show over the shop, as at the merchant's.
            .SortOrder(Quarn::Layer::kShop)
            .Closable([](Object& window) {
                if (auto* shop = window.GetComponent<RSShopUI>()) shop->OnCloseButton();
            })
            .Children({
                list,
                Build::Row("BalanceLine")
                    .Fit(false, true)
                    .Spacing(24)
                    .Children({
                        Build::Label("notEnoughMoney")
                            .Term("house/not_enough_rare_stone")
                            .Color(theme.Color("danger"))
                            .Align(Ui::Align::Left)
                            .Overflow(Ui::Overflow::Shrink)
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                        Build::Label("balanceText", "0RS")
                            .Bold()
                            .Align(Ui::Align::Right)
                            .Wrap(false)
                            .PreferredWidth(300),
                    }),
                Build::Button("tradeButton", "").Flexible(1, 0).PreferredWidth(0),
            })
            .After([](Object& o) {
                // StartBuying looks for the button's text under this new name. The button is built
                // with an empty text, so without the rename it would stay blank.
                o.FindDeep("tradeButton")->Find("Text")->SetName("TradeText");
                auto& shop = o.AddComponent<RSShopUI>();
                // The rows' parent is looked up as Content under ItemScroll, not by the itemGrid
                // name given to the column above.
                shop.itemGrid = Engine::Handle<Object>(o.FindDeep("ItemScroll")->Find("Content"));
                shop.tradeButton = Engine::Handle<Object>(o.FindDeep("tradeButton"));
                shop.balanceText = Engine::Handle<Ui::Label>(o.FindDeep("balanceText")->GetComponent<Ui::Label>());
                shop.titleText = Engine::Handle<Ui::Label>(o.FindDeep("Title")->GetComponent<Ui::Label>());
                shop.notEnoughMoneyObj = Engine::Handle<Object>(o.FindDeep("notEnoughMoney"));
                Engine::Handle<RSShopUI> self(shop);
                o.FindDeep("tradeButton")->GetComponent<Ui::Button>()->Clicked.Add([self] {
                    if (self) self->TradeButton();
                });
            }));
}
