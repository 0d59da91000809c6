/*
 * Runs the talk window with a map merchant, from its template to its button handlers. The template
 * adds the component to the window root and ties the buttons to its methods; SetTargetMapObj must
 * then supply the merchant, since an Update without one closes the window. The quest, buy, sell
 * and greeting handlers look the merchant up again before they act, and quest and buy also need
 * its row in the map database. The JSON in that row remembers that the merchant has given its
 * quest.
 */
#include "windows/communication/CommunicationUI.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/config/ScreenLayers.h"
#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/merchant/NPCInventoryManager.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "story/quests/Quest.h"
#include "story/quests/QuestManager.h"
#include "ui/UIManager.h"
#include "ui/sell/SellItemUIController.h"
#include "windows/shop/ShopUI.h"
#include "worldmap/objects/MapNPC.h"

using Engine::Object;
using Json = nlohmann::ordered_json;

namespace {

// The merchant's map row, or nothing once the merchant has left the map.
std::optional<Json> MerchantRow(std::int64_t id) {
    // No row gives nullopt, and the callers then close the window. A row whose text is not a JSON
    // object still counts as a merchant: parsing runs without exceptions, and the bad result
    // becomes an empty object, which has no quest status.
    const auto cells = DBHelper::Read(DBHelper::MapDBPath(), "select json from map_object where id = ?", {id});
    if (cells.empty()) return std::nullopt;
    Json json = Json::parse(cells.front(), nullptr, false);
    if (!json.is_object()) json = Json::object();
    return json;
}

// General quests taken and not yet claimed: they count against the player's limit.
int OpenGeneralQuests() {
    using Quarn::Quest::Quest;
    int open = 0;
    for (const Quest& quest : Quarn::Quest::QuestManager::ActiveQuestList())
        if (quest.pQuestType() == Quest::QuestType::general && quest.Status() != Quest::QuestStatus::end) ++open;
    return open;
}

}  // namespace

void CommunicationUI::SetTargetMapObj(Object& obj) {
    targetMapObj = Engine::Handle<Object>(obj);
    // An object without a MapNPC empties the handle, so an earlier merchant is never kept by
    // mistake; Merchant() then gives null and the next Update closes the window.
    auto* npc = obj.GetComponent<MapNPC>();
    mapNPC = npc ? Engine::Handle<MapNPC>(*npc) : Engine::Handle<MapNPC>();
}

MapNPC* CommunicationUI::Merchant() {
    if (!targetMapObj || !mapNPC || mapNPC->IsDestroyed()) return nullptr;
    return mapNPC.Get();
}

void CommunicationUI::CloseBecauseGone() {
    Engine::Log::Info("talk: the merchant has gone");
    Owner().SetActive(false);
}

void CommunicationUI::Update() {
    // A merchant whose time ran out while the player talked takes its shop with it.
    if (!Merchant()) CloseBecauseGone();
}

bool CommunicationUI::GaveQuest(const std::optional<std::string>& questStatus) {
    if (!questStatus) return false;
    if (*questStatus == "start" || *questStatus == "clear" || *questStatus == "end") return true;
    Engine::Log::Error("quest_status {}", *questStatus);
    throw std::logic_error("想定外のquest_statusです");
}

void CommunicationUI::OnListenQuestButton() {
    MapNPC* npc = Merchant();
    std::optional<Json> row = npc ? MerchantRow(npc->Id()) : std::nullopt;
    if (!row) {
        CloseBecauseGone();
        return;
    }
    std::optional<std::string> status;
    // A status that is not a string is turned into its JSON text, so the number 5 becomes "5" and
    // a null becomes "null". GaveQuest then throws on it, where treating it as absent would hand
    // out a second quest.
    if (row->contains(kQuestStatusKey) && (*row)[kQuestStatusKey].is_string())
        status = (*row)[kQuestStatusKey].get<std::string>();
    else if (row->contains(kQuestStatusKey))
        status = (*row)[kQuestStatusKey].dump();
    if (GaveQuest(status)) {
        Engine::Log::Info("talk: quest_status {}", *status);
        Utility::TransToast("Popup/already_accept_quest", false);
        return;
    }
    // The limit is tested before a quest is created or the row is written, so a refusal changes
    // neither, and the merchant can still give its quest once a slot is free. A count equal to the
    // limit already refuses.
    const int open = OpenGeneralQuests();
    Engine::Log::Info("talk: {} general quests open", open);
    if (open >= PlayerManager::MaxGeneralQuest) {
        Utility::TransToast("etc/general_quest_limit", true);
        return;
    }
    const std::string name = Quarn::Quest::QuestManager::AddGeneralQuest(npc->Seed());
    Engine::Log::Info("talk: new quest {}", name);
    (*row)[kQuestStatusKey] = "start";
    // The whole object goes back, so the other keys of the row survive the change. The status
    // written here sends the next tap into the already-accepted branch above.
    const std::string json = row->dump();
    Engine::Log::Info("new json: {}", json);
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "update map_object set json = ? where id = ?", {json, npc->Id()});
    Utility::TransToast("Popup/added_quest", false);
    Quarn::Quest::QuestManager::TryUpdateQuestCountUI();
}

void CommunicationUI::OnBuyButton() {
    MapNPC* npc = Merchant();
    // The map object alone is not enough: a merchant whose row was deleted ends the talk too.
    if (!npc || !MerchantRow(npc->Id())) {
        CloseBecauseGone();
        return;
    }
    using Place = NPCInventoryManager::NPCPlace;
    // Stock is generated only when this merchant has none yet, so reopening the shop shows what is
    // left and not a fresh set.
    if (!NPCInventoryManager::ExistInventory(Place::map, npc->Id()))
        NPCInventoryManager::GenNPCItems(Place::map, npc->Id(), npc->Seed(), kMinStock, kMaxStock);
    UIManager* ui = UIManager::Instance();
    Object* canvas = ui ? ui->ShopCanvas() : nullptr;
    auto* shop = canvas ? canvas->GetComponent<ShopUI>() : nullptr;
    if (!shop) return;
    // Init comes before Show and gets the same place, id and seed as the stock above, which ties
    // the shop to this merchant's inventory.
    shop->Init(true, Place::map, std::nullopt, npc->Id(), npc->Seed(), {}, std::nullopt, 1.0f, false);
    ShopUI::Show(*canvas);
}

void CommunicationUI::OnSellButton() {
    if (!Merchant()) {
        CloseBecauseGone();
        return;
    }
    // The controller is a component of the window's own object; SellController hands out the one
    // made by the latest tap.
    auto& seller = Owner().AddComponent<UI::SellItemUIController>();
    _sellItemUIController = Engine::Handle<UI::SellItemUIController>(seller);
    seller.GenSellItemUI();
}

void CommunicationUI::OnSayHelloButton() {
    MapNPC* npc = Merchant();
    if (!npc) {
        CloseBecauseGone();
        return;
    }
    if (auto* animator = npc->Owner().GetComponentInChildren<Engine::Animator>(true)) animator->Play("Hello");
}

void CommunicationUI::OnClosButton() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2, 0.4f);
    Owner().SetActive(false);
}

// ---- the template ----

namespace {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

// A preferred width of 0 with an equal flexible share lets the buttons of a row split its width
// evenly, whatever the length of their translated text.
Build::ButtonNode Choice(const char* name, const char* term, void (CommunicationUI::*method)(), bool primary = false) {
    auto button = primary ? Build::Button(name, "") : Build::SecondaryButton(name, "");
    return button.Term(term).OnClick(method).Flexible(1, 0).PreferredWidth(0).PreferredHeight(110);
}

}  // namespace

void RegisterCommunicationWindow() {
    Engine::Templates::Register(
        CommunicationUI::kTemplatePath,
        Build::Window("CommunicationCanvas")
            .Title("")
            .PanelSize(960, 0)
            .SortOrder(Quarn::Layer::kCommunication)
            .Closable([](Object& window) {
                if (auto* ui = window.GetComponent<CommunicationUI>()) ui->OnClosButton();
            })
            .Children({
                Build::Label("Greeting").Term("talk/greeting").Wrap(true).Align(Ui::Align::Left).LineSpacing(1.15f),
                Build::Row("Trade")
                    .Fit(false, true)
                    .Children({
                        Choice("BuyButton", "talk/buy", &CommunicationUI::OnBuyButton, true),
                        Choice("SellButton", "talk/sell", &CommunicationUI::OnSellButton, true),
                    }),
                Build::Row("Talk")
                    .Fit(false, true)
                    .Children({
                        Choice("QuestButton", "talk/quest", &CommunicationUI::OnListenQuestButton),
                        Choice("HelloButton", "talk/hello", &CommunicationUI::OnSayHelloButton),
                    }),
            })
            .After([](Object& root) {
                // Runs on the built tree. The component is added to the root because the close
                // handler above looks for it there.
                root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("talk/title");
                root.AddComponent<CommunicationUI>();
            }));
}
