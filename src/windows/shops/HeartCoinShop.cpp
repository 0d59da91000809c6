/*
 * Runs the heart-coin shop's dialog from opening to purchase. A start makes the dialog from its
 * template, hooks up the callbacks and then adds one row per good; both later steps need the
 * dialog the first one made. Node ids tie the rows to the goods held by the logic, and the events
 * carry those ids or the nodes themselves back to it. A confirmed choice is tested for price,
 * balance and inventory space, then paid and stored, after which the whole dialog is replaced by a
 * fresh one. The template must be registered before the first start, or making the dialog throws.
 */
#include "windows/shops/HeartCoinShop.h"

#include <nlohmann/json.hpp>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/util/Utility.h"
#include "items/IInventoryCounter.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "ui/itemlist/ItemListLooks.h"
#include "ui/itemlist/ShopItemListLikeUI.h"
#include "ui/itemlist/SimpleItemListLikeUI.h"
#include "ui/widgets/InventoryCounterUI.h"

namespace Quarn::Shops {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;
using UI::ItemList::ShopItemListLikeUI;
using NodePtr = HeartCoinShopLogic::NodePtr;

// ---- the dialog ----

void HeartCoinShopUIService::CreateListUI() {
    Object* made = Engine::Templates::Instantiate(PrefabPath);
    // A template that cannot be made and one without the list component both end in the exception
    // below, so the handle is only ever set to a real dialog.
    auto* dialog = made ? made->GetComponent<ShopItemListLikeUI>() : nullptr;
    if (!dialog) throw std::runtime_error("the heart-coin shop's dialog is not registered");
    // Several goods may be chosen at once, which is why the OK callback takes a list of nodes and
    // the price is a sum over it.
    dialog->isSingleSelect = false;
    dialog->SetNodeSelectColor({0.0f, 1.0f, 0.0f, 1.0f});
    dialog->SetTitle(Utility::Translate("UI/heart_coin_shop", true));
    _shopItemListLikeUI = Engine::Handle<ShopItemListLikeUI>(*dialog);
}

// The price is joined to the row's text, so a good at 100 coins ends in " 100HC".
ShopNodeUIData HeartCoinShopUIService::GenProductNodeUIData(const ItemDictProduct& product) const {
    ShopNodeUIData data(product.ItemDict());
    data.AppendNodeText(" " + std::to_string(product.Price().Value()) + "HC");
    return data;
}

// The returned id is the dialog's own number for the row. The caller has to register it with the
// logic, because prices and details are later looked up by it.
int HeartCoinShopUIService::AddNodeUI(const ItemDictProduct& product, NodePtr itemNodeModel) {
    const ShopNodeUIData data = GenProductNodeUIData(product);
    return _shopItemListLikeUI->AddNode(data.NodeText(), std::move(itemNodeModel), data.TextColor(), data.IconSprite());
}

void HeartCoinShopUIService::SetHandleSelectedNodesCallback(std::function<void(const std::vector<NodePtr>&)> f) {
    _shopItemListLikeUI->HandleSelectedNodeAction.Add(std::move(f));
}

void HeartCoinShopUIService::SetOnChangeInputNumCallback(std::function<void(const UI::ItemList::ItemListModel&)> f) {
    // The callback captures a copy of the handle instead of this service, and tests it at each
    // call. The node that changed is dropped, since a total needs the amounts of the whole list.
    Engine::Handle<ShopItemListLikeUI> dialog = _shopItemListLikeUI;
    _shopItemListLikeUI->OnChagneInputNumAction.Add([dialog, f](const NodePtr&) {
        if (dialog) f(dialog->Model());
    });
}

// Hands on the whole model just as the amount callback does, so one listener can serve both
// signals.
void HeartCoinShopUIService::SetNodeClickCallback(std::function<void(const UI::ItemList::ItemListModel&)> f) {
    Engine::Handle<ShopItemListLikeUI> dialog = _shopItemListLikeUI;
    _shopItemListLikeUI->OnNodeClickAction.Add([dialog, f](const NodePtr&) {
        if (dialog) f(dialog->Model());
    });
}

void HeartCoinShopUIService::AddItemDetailAction(std::function<void(int)> f) {
    _shopItemListLikeUI->ItemDetailAction.Add(std::move(f));
}

// Refreshes each balance text found in the world, not just this dialog's line, so that other
// displays follow a purchase too.
void HeartCoinShopUIService::TryUpdateHeartCoinUI() {
    for (auto* label : Engine::World::Get().FindObjectsOfType<UI::HeartCoinText>(true)) label->UpdateUI();
}

void HeartCoinShopUIService::CloseUI() {
    if (_shopItemListLikeUI) Object::Destroy(_shopItemListLikeUI->Owner());
    // Emptying the handle makes Dialog() null at once, which OkButton relies on to ignore a second
    // tap. Closing again then does nothing.
    _shopItemListLikeUI = {};
}

// ---- the application ----

HeartCoinShopApplication::HeartCoinShopApplication() : state_(std::make_shared<State>()) {}

UI::ItemList::ShopItemListLikeUI* HeartCoinShopApplication::Dialog() const {
    return state_->ui.Dialog();
}

void HeartCoinShopApplication::Start() {
    CreateListUI(*state_);
    SetCallbacks(state_);
    CreateProducts(*state_);
}

void HeartCoinShopApplication::Restart() {
    Restart(state_);
}

void HeartCoinShopApplication::Restart(const std::shared_ptr<State>& s) {
    s->ui.CloseUI();
    // The application made here is a temporary. Its state outlives it because the new dialog's OK
    // callback holds a shared pointer to that state.
    HeartCoinShopApplication().Start();
}

void HeartCoinShopApplication::CreateListUI(State& s) {
    s.ui.CreateListUI();
}

// The dialog's signals hold the state: it lives exactly as long as the dialog.
void HeartCoinShopApplication::SetCallbacks(const std::shared_ptr<State>& s) {
    // One strong reference, in the OK callback, is enough to keep the state alive. The other
    // callbacks hold it weakly and do nothing once it is gone.
    std::weak_ptr<State> weak = s;
    auto numChange = [weak](const UI::ItemList::ItemListModel& model) {
        if (auto st = weak.lock()) OnItemsNumChange(*st, model);
    };
    s->ui.SetHandleSelectedNodesCallback([s](const std::vector<NodePtr>& nodes) { OkButton(s, nodes); });
    s->ui.SetOnChangeInputNumCallback(numChange);
    s->ui.SetNodeClickCallback(numChange);
    s->ui.AddItemDetailAction([weak](int nodeID) {
        if (auto st = weak.lock()) OnItemDetail(*st, nodeID);
    });
}

void HeartCoinShopApplication::CreateProducts(State& s) {
    s.logic.CreateProducts();
    // Ids are tied to positions in the product list, so the list must not be reordered or refilled
    // without registering the rows again. The first row, the ration, maps its id to index 0,
    // whatever that id is.
    for (int i = 0; i < static_cast<int>(s.logic.Products().size()); ++i) {
        const int nodeID = s.ui.AddNodeUI(s.logic.Products()[static_cast<std::size_t>(i)], s.logic.CreateNodeModel());
        s.logic.RegisterNodeID4Product(nodeID, i);
    }
}

// Serves both amount changes and clicks; it only logs the running total and changes neither the
// dialog nor the balance.
void HeartCoinShopApplication::OnItemsNumChange(State& s, const UI::ItemList::ItemListModel& itemListModel) {
    Engine::Log::Info("total price={}", s.logic.CalcTotalPrice(itemListModel));
}

void HeartCoinShopApplication::OnItemDetail(State& s, int nodeID) {
    ShowProductDetail(s.logic.GetProductByNodeID(nodeID).ItemDict());
}

void HeartCoinShopApplication::OkButton(const std::shared_ptr<State>& s, const std::vector<NodePtr>& nodes) {
    // A dialog that has already sold is on its way out; a second tap on it buys nothing.
    if (!s->ui.Dialog()) return;
    // Two rations and one warp potion cost 2 * 100 + 300 = 500. A total of zero means that nothing
    // was chosen, and the tap passes without a sound or a toast.
    const std::int64_t cost = s->logic.CalcTotalPrice(nodes);
    if (cost <= 0) return;
    // Balance and space are both tested before anything is changed, so a refusal leaves coins and
    // inventory as they were.
    const bool enough = s->logic.HasEnoughCoin(cost);
    Engine::Log::Info("OkButton price={}", cost);
    Engine::Log::Info("HaEnoughCoin={}", enough);
    if (!enough) {
        ShowFailToast(Utility::Translate("etc/not_enough_money"));
        return;
    }
    const int n = s->logic.GetProductNum(nodes);
    Engine::Log::Info("ItemCount: {}", n);
    Item::IInventoryCounter& counter = Locator::GetInventoryCounter();
    // The count is renewed before Current() is read. A purchase that fills the inventory exactly
    // is allowed: with a maximum of 50 and 48 taken, two places pass and three are refused. The
    // sum is done in 64 bits because n can be as large as INT32_MAX.
    counter.CountAll();
    if (counter.Max() < std::int64_t{n} + counter.Current()) {
        ShowFailToast(Utility::Translate("etc/no_inventory_space"));
        return;
    }
    Sound::SEPlayer::PlayRegister();
    s->logic.Pay(cost);
    s->logic.GetBoughtProducts(nodes);
    // The texts are refreshed after the payment so that they can show the new balance. The restart
    // comes last because it closes the dialog the nodes came from.
    HeartCoinShopUIService::TryUpdateHeartCoinUI();
    Restart(s);
}

void HeartCoinShopApplication::ShowFailToast(const std::string& text) {
    Sound::SEPlayer::PlayCannotSound();
    Utility::Toast(text);
}

// ---- the template ----

void RegisterHeartCoinShopWindow() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(
        HeartCoinShopUIService::PrefabPath,
        UI::ItemList::Looks::Window("GeneralItemListLikeCanvas_HeartShop",
                                    Build::Button("okButton", "").Term("house/heart_buy"), 1000)
            // Under the item window, so that a good's details show over the shop, as at the merchant's.
            .SortOrder(Quarn::Layer::kShop)
            .Closable([](Object& window) {
                // The list component is looked up when the window closes, as it is only added in
                // the After step below.
                if (auto* list = window.GetComponent<ShopItemListLikeUI>()) list->OnCloseButton();
            })
            .Child(Build::Row("CoinLine")
                       .Fit(false, true)
                       .Spacing(16)
                       .Children({
                           Build::Label("Have").Term("house/heart_have").Style(theme.caption).Wrap(false),
                           Build::Image("CoinIcon").Sprite(Engine::LoadIconSprite("house_heart_coin", 56)).Size(56, 56),
                           Build::Label("CoinAmount", "0").Bold().Color("goldLight").Wrap(false),
                           Build::Label("TodayLimit")
                               .Term("house/heart_today_full")
                               .Style(theme.caption)
                               .Overflow(Ui::Overflow::Shrink)
                               .Flexible(1, 0)
                               .PreferredWidth(0),
                       }))
            .After([](Object& o) {
                auto& list = o.AddComponent<ShopItemListLikeUI>();
                UI::ItemList::WireListTemplate(o, list, ShopItemListLikeUI::NodePrefabPath,
                                               UI::ItemList::SimpleItemListLikeUI::NumInputPrefabPath);
                // The balance stands first, above the goods.
                Object* line = o.FindDeep("CoinLine");
                line->SetSiblingIndex(0);
                auto& coins = line->AddComponent<UI::HeartCoinText>();
                // Both labels are found by the names given in the CoinLine row above; a name
                // changed there must be changed here too.
                coins.coinAmountText = Engine::Handle<Ui::Label>(line->Find("CoinAmount")->GetComponent<Ui::Label>());
                coins.todayLimitText = Engine::Handle<Ui::Label>(line->Find("TodayLimit")->GetComponent<Ui::Label>());
            }));
}

}  // namespace Quarn::Shops
