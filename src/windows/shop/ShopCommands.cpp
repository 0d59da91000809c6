/*
 * Reads the merchants' dialogue commands from a chart and carries them out against the shop window
 * and the merchant's stock. Both shop commands take the same path: find or make the window,
 * configure it with ShopUI::Init, then show it and let a routine watch for its closing. Init has
 * to come before showing, because the window builds its list from that configuration when it is
 * enabled. Failures are logged and the dialogue continues either way, so a chart is not left
 * waiting on a shop.
 */
#include "windows/shop/ShopCommands.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/G.h"
#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "items/ItemGen.h"
#include "items/merchant/NPCInventoryManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/ChartLoader.h"
#include "story/dialogue/MyNarrativeManager.h"
#include "story/quests/QuestLineCommand.h"
#include "ui/UIManager.h"
#include "windows/shop/ShopUI.h"

namespace Dialogue = Engine::Dialogue;
using Engine::Object;
using Quarn::Item::Item;
using ItemInfo = Quarn::Item::Item::ItemInfo;
using Place = NPCInventoryManager::NPCPlace;
using Quarn::Field::FieldObject;

namespace {

constexpr glm::vec4 kShopCommandColor{235 / 255.0f, 191 / 255.0f, 217 / 255.0f, 1.0f};

std::vector<G::ItemType> ReadKinds(const Dialogue::CommandFields& fields) {
    std::vector<G::ItemType> kinds;
    for (const std::string& name : fields.StringList("itemTypeList")) {
        auto kind = Engine::ParseEnum<G::ItemType>(name);
        // Fail has to leave the function by throwing, as the next line reads the parsed kind
        // without another check. One misspelt kind therefore rejects the command when the chart is
        // read, not when it is played.
        if (!kind) fields.Fail("'" + name + "' is not a kind of item");
        kinds.push_back(*kind);
    }
    return kinds;
}

// The scene's shop window, or one made hidden from its template when the scene has no screen registry.
ShopUI* FindShop(Object*& canvas) {
    // Cleared first, so the caller has a defined value on failure. Callers test the returned
    // ShopUI: when it is set, canvas is set as well, but canvas alone may be a window without that
    // component.
    canvas = nullptr;
    if (UIManager* ui = UIManager::Instance()) canvas = ui->ShopCanvas();
    if (!canvas) {
        canvas = Engine::Templates::Instantiate(BuyItems::ShopCanvasResPath, Engine::World::Get().Find("Canvases"));
        // Hidden at once, since it has no configuration yet. Showing it after Init then enables it
        // anew, and that is what starts the listing.
        if (canvas) canvas->SetActive(false);
    }
    return canvas ? canvas->GetComponent<ShopUI>() : nullptr;
}

// Shows the configured window and starts the chart's "EndShop" once it closes.
void ShowAndWatch(Object& canvas, Dialogue::Flowchart& chart) {
    // The window opens even when there is no bridge to watch it; the chart then simply gets no
    // "EndShop".
    ShopUI::Show(canvas);
    if (MyNarrativeManager* bridge = MyNarrativeManager::Instance())
        chart.StartRoutine(bridge->MonitorSceneObjectHidden(&canvas, &chart, BuyItems::kEndShopBlock));
    else
        Engine::Log::Warning("shop: no dialogue bridge in the scene; the chart will not hear the shop close");
}

// The field character being talked to, or nothing (logged) outside a field.
FieldObject* TalkingFieldObject(std::string_view command) {
    if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) {
        // Merchants of the world map trade through their talk window, not a chart.
        Engine::Log::Error("マップシーンでの呼び出しは想定していません。実装を改良してください");
        return nullptr;
    }
    Quarn::Field::FieldManager* manager = Quarn::Field::FieldManager::Instance();
    // A field without a manager and a manager with nobody talking end the same way: logged, and
    // null for the caller.
    FieldObject* npc = manager ? manager->GetTalkingObject() : nullptr;
    if (!npc) Engine::Log::Error("{}: no field character is being talked to", command);
    return npc;
}

// A shop that cannot open is logged, and the chart goes on as after a closed shop.
template <class Open>
void OpenLoggingFailure(std::string_view command, Open open) {
    // Catches what Open throws, such as a stock that cannot be read or made, so that the Continue
    // after this call still runs. Open's own result is not needed here, because it logs its reason
    // before returning false.
    try {
        open();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: the shop cannot open: {}", command, e.what());
    }
}

}  // namespace

// ---- BuyItems ----

std::unique_ptr<Dialogue::Command> BuyItems::Read(const Dialogue::CommandFields& fields) {
    auto command = std::make_unique<BuyItems>();
    command->itemTypeList = ReadKinds(fields);
    command->itemNum = fields.Integer("itemNum", 1);
    command->rate = fields.Float("rate", 1.0f);
    // A chart that leaves the field out gets "none", the ordinary merchant with a generated stock.
    // A name outside the enum fails the reading.
    const std::string npc = fields.String("uniqueNPC4fixedItem", "none");
    auto unique = Engine::ParseEnum<G::UniqueNPC>(npc);
    if (!unique) fields.Fail("'" + npc + "' is no unique character");
    command->uniqueNPC4fixedItem = *unique;
    command->itemDictKey = fields.String("itemDictKey");
    command->itemDictValue = fields.String("itemDictValue");
    return command;
}

glm::vec4 BuyItems::ButtonColor() const {
    return kShopCommandColor;
}

bool BuyItems::PassesKeyFilter(const ItemInfo& info, const std::string& key, const std::string& value) {
    if (info.json.empty()) return false;
    // Parses without exceptions: damaged JSON gives a discarded value, which is no object, so the
    // good is filtered out and the shop still opens.
    const auto dict = Quarn::Item::ItemDict::parse(info.json, nullptr, false);
    if (!dict.is_object() || !dict.contains(key)) return false;
    // With no value asked for, having the key is enough.
    if (value.empty()) return true;
    const auto& held = dict[key];
    // A string is compared by its bare content, because dump would put quotes around it and "fire"
    // would not match fire. Other values are compared as JSON text, so the number 3 matches "3".
    return (held.is_string() ? held.get<std::string>() : held.dump()) == value;
}

void BuyItems::OnEnter() {
    OpenLoggingFailure("BuyItems", [this] { Open(); });
    // Runs right after opening, not after closing; whatever should wait for the shop belongs in
    // the chart's "EndShop" block.
    Continue();
}

bool BuyItems::Open() {
    FieldObject* npc = TalkingFieldObject("BuyItems");
    if (!npc) return false;
    const std::int64_t npcID = npc->ObjID();
    // The same database path serves the stock check, the stock's making and the window. If they
    // differed, the shop would list another stock than the one made here.
    const std::string db = Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false);
    const auto now = static_cast<std::int32_t>(Engine::Clock::UnixTime());
    // Refused before the window is looked up, so no window is made for a character that has no
    // fixed goods.
    if (uniqueNPC4fixedItem != G::UniqueNPC::none && uniqueNPC4fixedItem != G::UniqueNPC::dungeon_merchant) {
        Engine::Log::Error("BuyItems: {} has no goods of its own", Engine::EnumName(uniqueNPC4fixedItem));
        return false;
    }
    Object* canvas = nullptr;
    ShopUI* shop = FindShop(canvas);
    if (!shop) {
        Engine::Log::Error("BuyItems: the scene has no shop window");
        return false;
    }
    if (uniqueNPC4fixedItem == G::UniqueNPC::dungeon_merchant) {
        std::vector<std::string> goods;
        for (const std::string& name : DungeonMerchantGoods) goods.push_back(ItemGen::GenItemDictByName(name).dump());
        // The dungeon merchant ignores the chart's rate, kinds and key filter: the goods come from
        // the fixed list, unlimited, at twice the base rate.
        shop->Init(true, Place::field, db, npcID, now, {}, goods, kDungeonMerchantRate, true);
    } else {
        // Stock is made only when the merchant has none, so reopening the shop shows the same
        // goods less those sold. The kinds take effect at that moment alone; a different
        // itemTypeList later does not change a stock that exists. DeleteShopLineUP clears it.
        if (!NPCInventoryManager::ExistInventory(Place::field, npcID, db))
            NPCInventoryManager::GenNPCItems(
                Place::field, npcID, now, kMinStock, kMaxStock, db,
                itemTypeList.empty() ? std::nullopt : std::optional<std::vector<G::ItemType>>(itemTypeList));
        ShopUI::ItemFilter filter;
        // The key filter hides goods from the list without removing them from the stock. It copies
        // key and value, because the window keeps the filter after this command has finished.
        if (!itemDictKey.empty())
            filter = [key = itemDictKey, value = itemDictValue](const ItemInfo& info) {
                return PassesKeyFilter(info, key, value);
            };
        shop->Init(true, Place::field, db, npcID, now, std::move(filter), std::nullopt, rate, false);
    }
    ShowAndWatch(*canvas, GetFlowchart());
    return true;
}

// ---- SellItems ----

std::unique_ptr<Dialogue::Command> SellItems::Read(const Dialogue::CommandFields& fields) {
    auto command = std::make_unique<SellItems>();
    command->itemTypeList = ReadKinds(fields);
    command->rate = fields.Float("rate", 1.0f);
    return command;
}

glm::vec4 SellItems::ButtonColor() const {
    return kShopCommandColor;
}

bool SellItems::PassesKindFilter(const ItemInfo& info, const std::vector<G::ItemType>& kinds) {
    // A none anywhere in the list lifts the whole restriction: [crop] passes crops alone, [crop,
    // none] passes everything.
    if (kinds.empty() || std::ranges::count(kinds, G::ItemType::none) > 0) return true;
    auto kind = Engine::ParseEnum<G::ItemType>(info.type, true);
    // A type that is not in the enum fails once kinds are asked for.
    return kind && std::ranges::count(kinds, *kind) > 0;
}

void SellItems::OnEnter() {
    OpenLoggingFailure("SellItems", [this] { Open(); });
    Continue();
}

bool SellItems::Open() {
    Object* canvas = nullptr;
    ShopUI* shop = FindShop(canvas);
    if (!shop) {
        Engine::Log::Error("SellItems: the scene has no shop window");
        return false;
    }
    // Selling lists the player's own items, so no merchant is needed: the ids are -1, and without
    // a path ShopUI falls back to the inventory database.
    shop->Init(
        false, Place::field, std::nullopt, -1, -1,
        [kinds = itemTypeList](const ItemInfo& info) { return PassesKindFilter(info, kinds); }, std::nullopt, rate,
        false);
    ShowAndWatch(*canvas, GetFlowchart());
    return true;
}

// ---- DeleteShopLineUP ----

std::unique_ptr<Dialogue::Command> DeleteShopLineUP::Read(const Dialogue::CommandFields&) {
    return std::make_unique<DeleteShopLineUP>();
}

void DeleteShopLineUP::OnEnter() {
    try {
        // Uses the same database path as BuyItems, so the next BuyItems finds no stock for this
        // merchant and makes one. With nobody being talked to, nothing is deleted.
        if (FieldObject* npc = TalkingFieldObject("DeleteShopLineUP"))
            NPCInventoryManager::DeleteFieldNPCInventory(
                npc->ObjID(), Quarn::Field::FieldManager::GetFullPath4AccessFieldStorageDB(false));
    } catch (const std::exception& e) {
        Engine::Log::Error("DeleteShopLineUP: {}", e.what());
    }
    Continue();
}

void RegisterShopCommands() {
    // The names are the keys that charts use, so changing one breaks the charts that call it.
    Dialogue::ChartLoader::RegisterCommand("BuyItems", BuyItems::Read);
    Dialogue::ChartLoader::RegisterCommand("SellItems", SellItems::Read);
    Dialogue::ChartLoader::RegisterCommand("DeleteShopLineUP", DeleteShopLineUP::Read);
    // The unusual wizard's chart opens the monster hunt with it.
    RegisterQuestLineCommand();
}
