/*
 * Plays the shop window from opening to trade against real storage and merchant tables. An opener
 * calls Init() with the mode, merchant, filter and rate and then Show(); the list is built over
 * some time, so the tests let the clock run before they touch rows. Clicking a row toggles its
 * selection and changes the balance, which is negative when buying and positive when selling.
 * TradeButton() settles the selection and has the list built again. The tests then compare money,
 * bag and sold marks, which must change together or not at all.
 */
#include <gtest/gtest.h>

#include "app/db/DBHelper.h"
#include "items/ItemGen.h"
#include "items/ItemPriceCalculator.h"
#include "items/Storage.h"
#include "items/loot/LootTest.h"
#include "items/merchant/NPCInventoryManager.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "windows/shop/ShopUI.h"

namespace {

using Quarn::Item::ItemDict;
using Place = NPCInventoryManager::NPCPlace;

constexpr std::int64_t kMerchant = 7;

class ShopUITest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        RegisterShopWindow();
        DBHelper::ExeQuery(DBHelper::InventoryDBPath(), NPCInventoryManager::CreateTableQuery);
        // Takes away whatever money the player starts with, so a test's AddMoney() sets the exact
        // amount.
        player_->AddMoney(-player_->Money(), true);
        canvas_ = Engine::Templates::Instantiate(ShopUI::kTemplatePath);
        // The canvas is put to sleep before it sees a frame, so that Show() opens it after Init()
        // has set it up.
        canvas_->SetActive(false);
        shop_ = canvas_->GetComponent<ShopUI>();
    }

    // A stock row of the merchant, sold or not; its id.
    static std::int64_t Stock(const std::string& json, int sold = 0, std::int64_t npc = kMerchant) {
        // Returns the id of the new row. The ids in the fresh table count up from 1, which some
        // tests rely on when they name rows by number.
        return DBHelper::Insert(DBHelper::InventoryDBPath(),
                                "insert into npc_inventory (npc_id, json, sold) values (?, ?, ?)", {npc, json, sold});
    }
    static std::string Catalogue(const char* name) { return ItemGen::GenItemDictByName(name).dump(); }
    static int BuyPrice(const std::string& json, float rate = 1.0f) {
        // Prices come from the calculator and not from fixed numbers, so the tests check that the
        // shop agrees with it and keep working when an item's price changes.
        return ItemPriceCalculator::CalcPrice(ItemDict::parse(json), ItemPriceCalculator::TradeType::buy, rate);
    }
    static std::vector<std::int64_t> SoldRows() {
        std::vector<std::int64_t> ids;
        // Sorted by id, so the result can be compared with a plain list whatever order the rows
        // were sold in.
        for (const auto& id :
             DBHelper::Read(DBHelper::InventoryDBPath(), "select id from npc_inventory where sold = 1 order by id"))
            ids.push_back(std::stoll(id));
        return ids;
    }

    void OpenBuying(ShopUI::ItemFilter filter = {}, std::optional<std::vector<std::string>> fixed = std::nullopt,
                    bool infinite = false, float rate = 1.0f) {
        shop_->Init(true, Place::map, std::nullopt, kMerchant, 11, std::move(filter), fixed, rate, infinite);
        ShopUI::Show(*canvas_);
        // One unit of time is enough for the lists used here to be finished; with less, rows may
        // still be missing, as ATradeWhileTheListIsBuiltStopsTheOldBuilder shows.
        Run(1);
    }
    void OpenSelling(ShopUI::ItemFilter filter = {}, float rate = 1.0f) {
        shop_->Init(false, Place::field, std::nullopt, -1, -1, std::move(filter), std::nullopt, rate, false);
        ShopUI::Show(*canvas_);
        Run(1);
    }
    // at() throws when the list is shorter than expected, which fails the test at that point. The
    // reference is good only until the list is built again, so rows are fetched anew after a
    // trade.
    ShopItemNode& Row(std::size_t i) { return *shop_->Nodes().at(i)->GetComponent<ShopItemNode>(); }
    std::string RowText(std::size_t i) {
        return shop_->Nodes().at(i)->FindDeep("Text")->GetComponent<Engine::Ui::Label>()->GetText();
    }
    std::string Title() { return canvas_->FindDeep("Title")->GetComponent<Engine::Ui::Label>()->GetText(); }
    bool MarkerShown() { return canvas_->FindDeep("NotEnoughMoney")->ActiveSelf(); }

    Engine::Object* canvas_ = nullptr;
    ShopUI* shop_ = nullptr;
};

TEST_F(ShopUITest, BuyingWithAFilterGivesExactlyTheSelectedGoodsAndMarksExactlyTheirRowsSold) {
    const std::int64_t potion = Stock(Catalogue("hp_potion"));
    Stock(Catalogue("ration"));
    Stock(Catalogue("torch"), 1);  // sold before: not offered
    const std::int64_t pick = Stock(Catalogue("lockpick"));
    Stock(Catalogue("smoke_screen"), 0, kMerchant + 1);  // another merchant's
    // The filter returns true for goods to keep, so this one hides the ration. Of the five rows,
    // ids 1 (potion) and 4 (lockpick) remain.
    OpenBuying([](const ShopUI::ItemInfo& info) { return info.name != "ration"; });
    ASSERT_EQ(shop_->Nodes().size(), 2u) << "the sold good, the hidden one and the other merchant's are left out";
    EXPECT_EQ(Row(0).ID(), potion);
    EXPECT_EQ(Row(1).ID(), pick);

    player_->AddMoney(1000, true);
    Row(0).ClickItem();
    Row(1).ClickItem();
    const int sum = BuyPrice(Catalogue("hp_potion")) + BuyPrice(Catalogue("lockpick"));
    EXPECT_EQ(shop_->Balance(), -sum);
    // A second click takes the row out again, and its price must leave the balance with it.
    Row(1).ClickItem();  // changed their mind about the lockpick
    EXPECT_EQ(shop_->Balance(), -BuyPrice(Catalogue("hp_potion")));

    shop_->TradeButton();
    EXPECT_EQ(player_->Money(), 1000 - BuyPrice(Catalogue("hp_potion")));
    // Place(...) here is the helper inherited by the fixture, giving name and count pairs. Inside
    // the class it hides the alias Place, yet Place::map still works in the openers, because a
    // name before :: is looked up among types and namespaces only.
    EXPECT_EQ(Place("inventory"), (std::vector<std::pair<std::string, int>>{{"hp_potion", 1}}));
    // The torch was the third row inserted, two after the potion. It was sold from the start, so
    // it appears beside the potion, while the deselected lockpick must not.
    const std::int64_t torch = potion + 2;
    EXPECT_EQ(SoldRows(), (std::vector<std::int64_t>{potion, torch}));
    EXPECT_EQ(shop_->Balance(), 0) << "the list is built again without selection";
    Run(1);
    ASSERT_EQ(shop_->Nodes().size(), 1u);
    EXPECT_EQ(Row(0).ID(), pick);
}

TEST_F(ShopUITest, TheMoneyAndSpaceTestsRefuseAndChangeNothing) {
    Stock(Catalogue("hp_potion"));
    Stock(Catalogue("ration"));
    Stock(Catalogue("lockpick"));
    OpenBuying();
    const int all = BuyPrice(Catalogue("hp_potion")) + BuyPrice(Catalogue("ration")) + BuyPrice(Catalogue("lockpick"));

    // Exactly the price is enough: the balance turns red but the marker stays hidden.
    player_->AddMoney(all, true);
    // Selected after the money was added, so the marker is worked out against exactly the sum: the
    // balance equals the money and nothing is short.
    for (std::size_t i = 0; i < 3; ++i) Row(i).ClickItem();
    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(canvas_->FindDeep("BalanceText")->GetComponent<Engine::Ui::Label>()->Color(), glm::vec4(1, 0, 0, 1));
    // One gold short shows the marker, and the trade is refused.
    player_->AddMoney(-1, true);
    // Two clicks leave the selection as it was but make the shop work out the marker again, now
    // with one gold less.
    Row(2).ClickItem();
    Row(2).ClickItem();
    EXPECT_TRUE(MarkerShown());
    shop_->TradeButton();
    EXPECT_EQ(toast_->texts.back(), "You cannot afford that.");
    EXPECT_EQ(player_->Money(), all - 1);
    EXPECT_TRUE(Place("inventory").empty());
    EXPECT_TRUE(SoldRows().empty());

    // Room for two: three goods are refused with the free count, a material counting as one here too.
    player_->AddMoney(1000, true);
    Storage::AddItem2Inventory("hp_potion", "", player_->MaxInventory() - 2);
    shop_->TradeButton();
    EXPECT_NE(toast_->texts.back().find("[2]"), std::string::npos) << toast_->texts.back();
    EXPECT_TRUE(SoldRows().empty());
    EXPECT_TRUE(Row(0).Selected()) << "a refusal keeps the selection";
    // One sound for each refused trade: first the money, then the space.
    EXPECT_EQ(std::count(speaker_.sounds.begin(), speaker_.sounds.end(), "Sounds/SE/ng1"), 2);
}

TEST_F(ShopUITest, APurchaseIsDeliveredWholeOrNotAtAll) {
    Stock(Catalogue("hp_potion"));
    Stock(Catalogue("lockpick"));
    OpenBuying();
    player_->AddMoney(1000, true);
    Row(0).ClickItem();
    Row(1).ClickItem();
    // The second good finds no room on the disk.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(),
                       "create trigger refuse before insert on storage when new.name = "
                       "'lockpick' begin select raise(abort, 'disk full'); end");
    // The potion comes first and could be stored; the trigger stops the lockpick after it. The
    // error must reach the caller with the potion taken back, no row marked sold and no money
    // spent.
    EXPECT_THROW(shop_->TradeButton(), DBError);
    EXPECT_TRUE(Place("inventory").empty()) << "the first good is not delivered alone";
    EXPECT_TRUE(SoldRows().empty());
    EXPECT_EQ(player_->Money(), 1000);

    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "drop trigger refuse");
    // Nothing is clicked again: the failed trade kept the selection, so the same press now
    // delivers both goods.
    shop_->TradeButton();
    EXPECT_EQ(Place("inventory"), (std::vector<std::pair<std::string, int>>{{"hp_potion", 1}, {"lockpick", 1}}));
    EXPECT_EQ(SoldRows().size(), 2u);
}

TEST_F(ShopUITest, FixedGoodsStayOfferedAndNeverTouchTheStockTable) {
    // This row gets id 1, the same number as the list position of the second fixed good. If the
    // shop took positions for stock ids, buying the smoke screen would mark the ration sold.
    const std::int64_t row = Stock(Catalogue("ration"));
    const std::vector<std::string> fixed{Catalogue("torch"), Catalogue("smoke_screen")};
    player_->AddMoney(10000, true);
    // With limited buying too: the goods' ids are list positions, and row 1 is a real merchant's stock row.
    for (bool infinite : {true, false}) {
        OpenBuying({}, fixed, infinite, 2.0f);
        ASSERT_EQ(shop_->Nodes().size(), 2u);
        EXPECT_EQ(Row(0).Price(), BuyPrice(fixed[0], 2.0f));
        Row(0).ClickItem();
        Row(1).ClickItem();
        shop_->TradeButton();
        Run(1);
        EXPECT_EQ(shop_->Nodes().size(), 2u) << "infinite " << infinite;
        EXPECT_TRUE(SoldRows().empty()) << "infinite " << infinite;
    }
    // Two rounds, one with infinite buying and one without, with one piece of each good bought in
    // each round.
    EXPECT_EQ(Storage::CountItemByName("torch", "inventory"), 2);
    EXPECT_EQ(Storage::CountItemByName("smoke_screen", "inventory"), 2);
    EXPECT_EQ(row, 1);
}

TEST_F(ShopUITest, TheSellListLeavesOutEquippedAndRarityZeroAndSellsOnePieceAtATime) {
    // Of the three things in the bag only the potions may be listed: the pebble has rarity 0 and
    // the ring is equipped.
    const int potions = static_cast<int>(Storage::AddItem2Inventory("hp_potion", "", 5));
    Storage::AddItem2Inventory("odd_pebble", R"({"name":"odd_pebble","type":"material","rarity":"0"})", 1, true);
    const int ring = static_cast<int>(Storage::AddItem2Inventory(
        "ruby_ring", R"({"name":"ruby_ring","type":"ring","rarity":"3","level":"1"})", 1, true));
    Storage::EquipRing(ring);
    OpenSelling({}, 1.0f);
    ASSERT_EQ(shop_->Nodes().size(), 1u);
    EXPECT_EQ(Title(), "Sell");
    EXPECT_EQ(Row(0).ID(), potions);
    const int price = Row(0).Price();
    // The row stands for a stack of five, but its price is that of one piece. One trade therefore
    // takes a single potion, leaving 4, and pays that price once.
    EXPECT_EQ(price, ItemPriceCalculator::CalcPrice(Quarn::Item::Item::GetOwnItemInfoByID(potions),
                                                    ItemPriceCalculator::TradeType::sell, 1.0f));
    Row(0).ClickItem();
    EXPECT_EQ(shop_->Balance(), price);
    shop_->TradeButton();
    EXPECT_EQ(player_->Money(), price);
    EXPECT_EQ(Storage::CountItemByID(potions), 4);
    Run(1);
    ASSERT_EQ(shop_->Nodes().size(), 1u);
    EXPECT_EQ(Row(0).Price(), price);
    // The stack is listed again after the trade, but unselected, so another press would not sell a
    // second piece unasked.
    EXPECT_FALSE(Row(0).Selected());
}

TEST_F(ShopUITest, AnEmptyOrSoldOutMerchantShowsNothingAndTradesNothing) {
    Stock(Catalogue("ration"), 1);
    player_->AddMoney(500, true);
    OpenBuying();
    EXPECT_TRUE(shop_->Nodes().empty());
    EXPECT_EQ(Title(), "Buy");
    shop_->TradeButton();
    EXPECT_EQ(player_->Money(), 500);
    // With nothing selected the trade ends silently: it is not a refusal, so the refusal sound
    // must not play either.
    EXPECT_TRUE(speaker_.sounds.empty());
}

TEST_F(ShopUITest, SwitchingTheModeShowsTheBagAndBackTheGoods) {
    Stock(Catalogue("torch"));
    Storage::AddItem2Inventory("hp_potion", "", 2);
    Storage::AddItem2Inventory("ration", "", 1);
    OpenBuying();
    ASSERT_EQ(shop_->Nodes().size(), 1u);
    shop_->SwitchMode();
    Run(1);
    EXPECT_TRUE(ShopUI::SellMode());
    EXPECT_FALSE(ShopUI::BuyMode());
    EXPECT_EQ(Title(), "Sell");
    // Switching keeps the window open and lists the bag instead: two stacks, potions and rations,
    // make two rows. Switching back must bring up the merchant's single torch again without
    // another Init().
    EXPECT_EQ(shop_->Nodes().size(), 2u);
    shop_->SwitchMode();
    Run(1);
    EXPECT_EQ(Title(), "Buy");
    EXPECT_EQ(shop_->Nodes().size(), 1u);
}

TEST_F(ShopUITest, ATradeWhileTheListIsBuiltStopsTheOldBuilder) {
    for (const char* name : {"hp_potion", "ration", "torch", "lockpick", "smoke_screen", "conquest_flag"})
        Stock(Catalogue(name));
    player_->AddMoney(10000, true);
    // Opened by hand and not through OpenBuying(), which would run until the list is complete. The
    // test needs to step in while it is still growing.
    shop_->Init(true, Place::map, std::nullopt, kMerchant, 11, {}, std::nullopt, 1.0f, false);
    ShopUI::Show(*canvas_);
    Run(0.1);
    ASSERT_TRUE(shop_->IsBuilding());
    const std::size_t early = shop_->Nodes().size();
    // These two make sure the moment was right: at least one row to click, but fewer than the six
    // goods.
    ASSERT_GE(early, 1u);
    ASSERT_LT(early, 6u);
    Row(0).ClickItem();
    // The trade starts the list over while the first builder is still at work. If that one went
    // on, its remaining goods would be added a second time; the ids must be 2 to 6, once each,
    // with the bought 1 gone.
    shop_->TradeButton();
    Run(1);
    EXPECT_FALSE(shop_->IsBuilding());
    std::vector<int> ids;
    for (std::size_t i = 0; i < shop_->Nodes().size(); ++i) ids.push_back(Row(i).ID());
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5, 6})) << "each good once, the bought one gone";
}

TEST_F(ShopUITest, RowsShowNameExtrasPriceAndRarityColour) {
    ItemDict common{{"name", "odd_pebble"}, {"type", "material"}, {"rarity", "0"}, {"level", "1"}};
    ItemDict sword{{"name", "Old blade"}, {"type", "weapon"}, {"rarity", "3"},
                   {"level", "1"},        {"attack", "12"},   {"attribute_list", {"fire", "electro", "ice"}},
                   {"fire", "5"},         {"electro", "7"}};
    Stock(common.dump());
    Stock(sword.dump());
    OpenBuying();
    ASSERT_EQ(shop_->Nodes().size(), 2u);
    auto* label0 = shop_->Nodes()[0]->FindDeep("Text")->GetComponent<Engine::Ui::Label>();
    auto* label1 = shop_->Nodes()[1]->FindDeep("Text")->GetComponent<Engine::Ui::Label>();
    // Rarity 0 is coloured by the shop; for rarity 3 the label keeps the colour it has in the
    // template.
    EXPECT_EQ(label0->Color(), ShopUI::orangeC);
    EXPECT_NE(label1->Color(), ShopUI::orangeC) << "rarity 3 keeps the template's colour";
    // A good without extras shows its name and price. The sword adds its attack and then its
    // attributes in the order of attribute_list, where electro is drawn with the sprite named
    // thunder.
    EXPECT_EQ(RowText(0), "odd_pebble " + std::to_string(Row(0).Price()) + "G");
    // "ice" has no value: the extras end there, and the price still follows.
    EXPECT_EQ(RowText(1), "Old blade<color=white> ATK 12 <sprite name=fire>     5 <sprite name=thunder>     7 " +
                              std::to_string(Row(1).Price()) + "G");
}

}  // namespace

namespace {

TEST_F(ShopUITest, AWindowShownBeforeAnyOpenerSetItUpListsNothing) {
    // The stock belongs to merchant 0, so a window that took an unset merchant id for 0 would list
    // this torch.
    Stock(Catalogue("torch"), 0, 0);
    // The mode is static and keeps what an earlier test left, so it is set here to have the window
    // come up in buying mode.
    ShopUI::buyMode = true;
    // Unlike the fixture's canvas, this one is left active and gets no Init(), so its first frames
    // run without an opener's settings.
    Engine::Object* fresh = Engine::Templates::Instantiate(ShopUI::kTemplatePath);
    Run(0.5);
    auto* shop = fresh->GetComponent<ShopUI>();
    EXPECT_FALSE(shop->IsBuilding());
    EXPECT_TRUE(shop->Nodes().empty());
}

}  // namespace
