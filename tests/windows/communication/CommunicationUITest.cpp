/*
 * Presses the buttons of a merchant's talk window and checks the result in the databases, the
 * toasts and the shop window. The fixture writes one merchant row to the map database, builds a
 * scene object from that row's id, and opens the talk on it. The two sides are separate: a test
 * can delete the row or destroy the object and watch how the window copes. Quests, stock and the
 * merchant's own mark are kept outside the window, so the tests read them back through SQL or the
 * managers. Templates and tables have to be in place before the first button is pressed.
 */
#include <gtest/gtest.h>

#include "app/db/DBHelper.h"
#include "app/util/Utility.h"
#include "items/loot/LootTest.h"
#include "items/merchant/NPCInventoryManager.h"
#include "platform/core/Templates.h"
#include "story/quests/Quest.h"
#include "story/quests/QuestManager.h"
#include "ui/UIManager.h"
#include "windows/communication/CommunicationUI.h"
#include "windows/shop/ShopUI.h"
#include "worldmap/objects/MapNPC.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using QM = Quarn::Quest::QuestManager;
using Quarn::Quest::Quest;

// The map row and the MapNPC component are both given this seed, so they describe the same
// merchant.
constexpr std::int32_t kSeed = 4242;

class CommunicationUITest : public LootTest {
  protected:
    // The windows are registered and the tables created before the UIManager exists and the talk
    // opens. The talk window is looked up after StartCommucation, and the fatal assertion at the
    // end makes gtest skip the test body, so no test runs with a null talk_.
    void SetUp() override {
        LootTest::SetUp();
        RegisterShopWindow();
        RegisterCommunicationWindow();
        UIManager::RegisterTemplates();
        DBHelper::ExeQuery(DBHelper::MapDBPath(), MapItemGen::CreateMapObjectTableQuery);
        DBHelper::ExeQuery(DBHelper::InventoryDBPath(), NPCInventoryManager::CreateTableQuery);
        QM::TryCreateDB();
        QM::Reset();
        ui_ = &Engine::Object::Create("UIManager").AddComponent<UIManager>();
        // The returned row id ties everything together: Init receives it, MerchantJson reads by it
        // and the shop reports it as NPCID. The expiry is the largest signed 32-bit value, the
        // same in the row and in Init.
        merchantID_ = DBHelper::Insert(DBHelper::MapDBPath(),
                                       "insert into map_object (type, json, lat, lon, seed, expire_time) values "
                                       "('npc', '{\"alive\":\"1\"}', 0, 0, ?, 2147483647)",
                                       {kSeed});
        merchant_ = &Engine::Object::Create("Merchant");
        merchant_->AddComponent<MapNPC>().Init(merchantID_, 0, 0, kSeed, 2147483647);
        ui_->StartCommucation(*merchant_);
        talk_ = Engine::World::Get().FindObjectOfType<CommunicationUI>(true);
        ASSERT_NE(talk_, nullptr);
    }
    // Quests are reached through static calls and are not held by the fixture, so they are reset
    // here as well as in SetUp, while the base fixture is still up.
    void TearDown() override {
        QM::Reset();
        LootTest::TearDown();
    }
    // Reads the row itself, not the component. A deleted row gives an empty string, while a row
    // that holds no keys gives "{}".
    static std::string MerchantJson(std::int64_t id) {
        auto cells = DBHelper::Read(DBHelper::MapDBPath(), "select json from map_object where id = ?", {id});
        return cells.empty() ? "" : cells[0];
    }
    // Adds the open quests first, then the ended ones, and relies on a new quest being last in
    // ActiveQuestList. With (4, 3) the numbers run from 1000 to 1006, and 1004 to 1006 are set to
    // end. A second call in one test would start at 1000 again.
    static void GiveGeneralQuests(int open, int ended) {
        for (int i = 0; i < open + ended; ++i) {
            QM::AddGeneralQuest(1000 + i);
            if (i >= open) QM::ActiveQuestList().back().SetStatus(Quest::QuestStatus::end);
        }
    }
    // Counts rows whatever their status, so ended quests are included.
    static int GeneralQuests() {
        return static_cast<int>(
            DBHelper::Count(DBHelper::QuestDBPath(), "select count(*) from quest where type = 'general'"));
    }
    ShopUI* Shop() { return ui_->ShopCanvas()->GetComponent<ShopUI>(); }

    // Borrowed pointers: the fixture sets them in SetUp and deletes none of them.
    UIManager* ui_ = nullptr;
    Engine::Object* merchant_ = nullptr;
    CommunicationUI* talk_ = nullptr;
    std::int64_t merchantID_ = 0;
};

TEST_F(CommunicationUITest, AMerchantGivesItsQuestOnceAndOnlyBelowTheLimit) {
    // Ended quests do not count against the limit of five.
    for (const char* term : {"Popup/added_quest", "Popup/already_accept_quest", "etc/general_quest_limit"})
        ASSERT_FALSE(Utility::Translate(term).empty()) << term;
    // Seven rows, four of them open. Were ended quests counted, the merchant would already refuse
    // here; instead it gives one, which makes eight rows and five open quests.
    GiveGeneralQuests(4, 3);
    talk_->OnListenQuestButton();
    EXPECT_EQ(GeneralQuests(), 8);
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("Popup/added_quest"));
    EXPECT_NE(MerchantJson(merchantID_).find("\"quest_status\":\"start\""), std::string::npos);
    EXPECT_NE(MerchantJson(merchantID_).find("\"alive\":\"1\""), std::string::npos) << "the row keeps its other keys";

    // Two reasons to refuse now hold at once, since the merchant has given its quest and five are
    // open. The toast shows that the merchant's own mark is answered before the limit.
    talk_->OnListenQuestButton();
    EXPECT_EQ(GeneralQuests(), 8) << "the same merchant gives nothing twice";
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("Popup/already_accept_quest"));

    // A second merchant, with five open quests now, refuses.
    const std::int64_t other =
        DBHelper::Insert(DBHelper::MapDBPath(), "insert into map_object (type, json, seed) values ('npc', '{}', 7)");
    Engine::Object& second = Engine::Object::Create("Merchant2");
    second.AddComponent<MapNPC>().Init(other, 0, 0, 7, 2147483647);
    // The same window is pointed at another merchant without being reopened.
    talk_->SetTargetMapObj(second);
    talk_->OnListenQuestButton();
    EXPECT_EQ(GeneralQuests(), 8);
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("etc/general_quest_limit"));
    // A refusal writes no quest mark into the row.
    EXPECT_EQ(MerchantJson(other), "{}");
}

TEST_F(CommunicationUITest, AnUnknownQuestMarkIsAFault) {
    // No mark means no quest was given yet, which is a normal answer. An unknown word throws, so
    // damaged data is not taken for either answer.
    EXPECT_FALSE(CommunicationUI::GaveQuest(std::nullopt));
    for (const char* given : {"start", "clear", "end"}) EXPECT_TRUE(CommunicationUI::GaveQuest(std::string(given)));
    EXPECT_THROW(CommunicationUI::GaveQuest(std::string("maybe")), std::logic_error);
}

TEST_F(CommunicationUITest, TheFirstBuyMakesTheStockAndLaterBuysShowWhatIsLeft) {
    EXPECT_FALSE(NPCInventoryManager::ExistInventory(NPCInventoryManager::NPCPlace::map, merchantID_));
    talk_->OnBuyButton();
    Run(1);
    ShopUI* shop = Shop();
    ASSERT_TRUE(shop->Owner().ActiveSelf());
    EXPECT_TRUE(ShopUI::BuyMode());
    EXPECT_EQ(shop->NPCID(), merchantID_);
    EXPECT_EQ(shop->PriceRate(), 1.0f);
    const std::size_t stock = shop->Nodes().size();
    // These are fatal because the first node is used below and must exist.
    ASSERT_GE(stock, 3u);
    ASSERT_LE(stock, 8u);
    // Enough money that the price cannot be what stops the trade.
    player_->AddMoney(100000, true);
    // The id is read before the trade, as the node may not outlive it.
    const int bought = shop->Nodes()[0]->GetComponent<ShopItemNode>()->ID();
    shop->Nodes()[0]->GetComponent<ShopItemNode>()->ClickItem();
    shop->TradeButton();
    shop->OnCloseButton();
    EXPECT_FALSE(shop->Owner().ActiveSelf());

    talk_->OnBuyButton();
    Run(1);
    // One less than before shows that the second opening read the kept stock: five items, for
    // example, become four. A newly made stock could have any size from three to eight.
    EXPECT_EQ(shop->Nodes().size(), stock - 1);
    for (auto* node : shop->Nodes()) EXPECT_NE(node->GetComponent<ShopItemNode>()->ID(), bought);
}

TEST_F(CommunicationUITest, TheTalkEndsWhenTheMerchantLeavesTheMap) {
    // With the merchant present, the window stays open while time runs, so the closing below has
    // to come from the loss.
    Run(0.2);
    ASSERT_TRUE(talk_->Owner().ActiveSelf());
    // Its row expired: the buttons find no merchant and close the talk.
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "delete from map_object where id = ?", {merchantID_});
    talk_->OnBuyButton();
    EXPECT_FALSE(talk_->Owner().ActiveSelf());
    EXPECT_FALSE(NPCInventoryManager::ExistInventory(NPCInventoryManager::NPCPlace::map, merchantID_));

    // Its object went: the window closes by itself.
    ui_->StartCommucation(*merchant_);
    ASSERT_TRUE(talk_->Owner().ActiveSelf());
    // No button is pressed after this; running the scene is enough for the window to notice. The
    // row is already gone at this point, so reopening the talk needed the object alone.
    Engine::Object::Destroy(*merchant_);
    Run(0.2);
    EXPECT_FALSE(talk_->Owner().ActiveSelf());
}

}  // namespace
