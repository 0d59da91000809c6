/*
 * Plays the rare-stone, extra-experience and heart-coin shops as a player would, by choosing
 * goods, setting amounts and confirming, and then checks balances, bag contents, toasts and
 * sounds. A common fixture loads the terms, registers the window templates and creates the UI
 * manager before a test opens a shop, and a fixture per shop adds helpers for reaching its window
 * and setting its currency. Balances are set by adding the difference to what the player holds.
 * Windows fill and vanish over time, so Run has to advance the scene before a test reads what
 * appears later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/status/KeyName.h"
#include "dialogs/ConfirmUI.h"
#include "dialogs/GeneralSliderInputPanel.h"
#include "items/IInventoryCounter.h"
#include "items/Storage.h"
#include "items/heartcoins/HeartCoin.h"
#include "items/heartcoins/TransactionService.h"
#include "items/loot/LootTest.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "ui/UIManager.h"
#include "ui/itemlist/ShopItemListLikeUI.h"
#include "ui/itemlist/SimpleItemListLikeUI.h"
#include "windows/shops/ExEXPShopUI.h"
#include "windows/shops/HeartCoinShop.h"
#include "windows/shops/RSShopUI.h"

namespace {

using Quarn::Item::HeartCoins::HeartCoin;
using Quarn::Item::HeartCoins::TransactionService;

// The shops in a started scene with the game's catalogue and terms and the screen registry.
class ShopTest : public LootTest {
  protected:
    // The base scene comes first, and the rest must be in place before a test opens a window.
    // Instantiate looks a shop up by a path, so its template has to be registered by then, and the
    // text checks expect the English terms. The artifact test reaches the confirmation dialog
    // through UIManager::Instance(), which is why a UIManager object is created here.
    void SetUp() override {
        LootTest::SetUp();
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        UIManager::RegisterTemplates();
        ConfirmUI::RegisterTemplate();
        GeneralSliderInputPanel::RegisterTemplate();
        RegisterRSShopWindow();
        RegisterExEXPShopWindow();
        Quarn::Shops::RegisterHeartCoinShopWindow();
        Engine::Object::Create("UIManager").AddComponent<UIManager>();
    }
    // Searches the toasts recorded so far, not just the latest, so a term shown earlier in the
    // same test still counts. Beginnings are compared because a toast may carry an addition, as
    // the full-bag message does with its "[0]".
    bool Toasted(std::string_view term) const {
        const std::string text = Engine::Localization::Translate(term);
        return std::any_of(toast_->texts.begin(), toast_->texts.end(),
                           [&](const std::string& t) { return t.starts_with(text); });
    }
    int Sounds(std::string_view path) const {
        return static_cast<int>(std::count(speaker_.sounds.begin(), speaker_.sounds.end(), path));
    }
    // Fills the bag with countable pieces until `free` places are left.
    void LeaveFree(int free) {
        // With 20 places, 5 pieces held and free = 2, fill is 13. When the bag has no more room
        // than asked for, fill is zero or negative and nothing is added, so the helper never takes
        // items out. The recount comes after the change so that the counter does not work from the
        // old contents.
        const int fill = player_->MaxInventory() - Storage::SumCountableItem("inventory") - free;
        if (fill > 0) Storage::AddItem2Inventory("hp_potion", "", fill);
        Locator::GetInventoryCounter().CountAll();
    }
};

// ---- the rare-stone shop ----

class RSShopTest : public ShopTest {
  protected:
    // Opens the shop on first use and lets a second pass so that its rows have come in. A test
    // that wants a half-filled list sets shop_ itself, and this method then returns that shop
    // without waiting.
    RSShopUI& Shop() {
        if (!shop_) {
            shop_ = Engine::Templates::Instantiate(RSShopUI::PrefabPath)->GetComponent<RSShopUI>();
            Run(1);
        }
        return *shop_;
    }
    // Finds a row by the name of its good, using the node's ID as an index into SellingItems. Look
    // a row up again after a trade instead of keeping the reference, since the trade makes the
    // rows come anew. A missing good throws, which fails the test with its name.
    RSShopItemNode& Row(std::string_view item) {
        for (Engine::Object* row : Shop().Rows()) {
            auto* node = row->GetComponent<RSShopItemNode>();
            if (Shop().SellingItems()[static_cast<std::size_t>(node->ID())].value("name", "") == item) return *node;
        }
        throw std::runtime_error("no row for " + std::string(item));
    }
    bool MarkerShown() { return Shop().notEnoughMoneyObj->ActiveSelf(); }
    RSShopUI* shop_ = nullptr;
};

TEST_F(RSShopTest, TwelveGoodsAtTheirPricesEachOnce) {
    const std::vector<std::pair<std::string, int>> prices = {{"lockpick", 10},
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
                                                             {"eternal_snow", 100}};
    // The equal count and the lookups below work together: twelve different names, each found
    // among exactly twelve rows, leave no place for a duplicate or an extra good.
    ASSERT_EQ(Shop().Rows().size(), prices.size());
    for (const auto& [name, price] : prices) {
        EXPECT_EQ(Row(name).Price(), price) << name;
        EXPECT_EQ(RSShopUI::PriceOf(RSShopUI::GenItemDictWithRSValue(name, price, nullptr)), price) << name;
    }
}

TEST_F(RSShopTest, PricesFallBackToRarityForWeaponsAndSeedsAndAreNeverBelowOne) {
    using Json = Quarn::Item::ItemDict;
    // A price of zero is raised to 1, and the "value" of 3 plays no part. Without an "rs_value",
    // weapons and seeds cost 100 per rarity step, so rarity 3 gives 300. An "rs_value" goes before
    // rarity, hence 7 in the fourth case, and a potion with neither falls to 1.
    EXPECT_EQ(RSShopUI::PriceOf(Json{{"value", 3}, {"rs_value", "0"}}), 1);
    EXPECT_EQ(RSShopUI::PriceOf(Json{{"type", "weapon"}, {"rarity", 3}}), 300);
    EXPECT_EQ(RSShopUI::PriceOf(Json{{"type", "seed"}, {"rarity", 2}}), 200);
    EXPECT_EQ(RSShopUI::PriceOf(Json{{"type", "weapon"}, {"rarity", 3}, {"value", 1}, {"rs_value", "7"}}), 7);
    EXPECT_EQ(RSShopUI::PriceOf(Json{{"type", "potion"}}), 1);
}

TEST_F(RSShopTest, AChoiceBeyondTheStonesShowsTheMarkerAndIsRefusedWithNothingChanged) {
    // Exactly 10 stones are held, so the lockpick at 10 is just affordable and shows no marker.
    // Adding the ration brings the cost to 20, which is beyond the purse.
    player_->AddRareStone(10 - player_->RareStone());
    Row("lockpick").ClickItem();
    EXPECT_EQ(Shop().Balance(), -10);
    EXPECT_FALSE(MarkerShown());
    Row("ration").ClickItem();
    EXPECT_TRUE(MarkerShown());
    const int lockpicks = Storage::CountItemByName("lockpick", "inventory");
    Shop().TradeButton();
    EXPECT_TRUE(Toasted("etc/not_enough_money"));
    EXPECT_EQ(Sounds("Sounds/SE/ng1"), 1);
    EXPECT_EQ(player_->RareStone(), 10);
    EXPECT_EQ(Storage::CountItemByName("lockpick", "inventory"), lockpicks);
    EXPECT_TRUE(Row("lockpick").Selected()) << "a refusal keeps the choice";
    // A second click on a chosen row takes it out of the choice, so the cost falls from 20 back to
    // 10 and the marker goes.
    Row("ration").ClickItem();
    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(Shop().Balance(), -10);
}

TEST_F(RSShopTest, WoodAndStoneCostTenAndASecondTapBuysNothingMore) {
    // Wood and stone cost 5 each, so 25 stones leave 15. That would still pay for the same goods
    // again, so a repeated purchase could not be hidden by a lack of stones.
    player_->AddRareStone(25 - player_->RareStone());
    Row("wood").ClickItem();
    Row("stone").ClickItem();
    Shop().TradeButton();
    Shop().TradeButton();  // before the rows come again
    Run(1);
    Shop().TradeButton();
    EXPECT_EQ(player_->RareStone(), 15);
    EXPECT_EQ(Storage::CountItemByName("wood", "inventory"), 1);
    EXPECT_EQ(Storage::CountItemByName("stone", "inventory"), 1);
    EXPECT_EQ(Shop().Balance(), 0);
    EXPECT_EQ(Shop().Rows().size(), 12u);
}

// A trade while the list still fills in starts it again from the top: each good shows once.
TEST_F(RSShopTest, ATradeWhileTheRowsComeInListsEachGoodOnce) {
    player_->AddRareStone(100);
    // Sets shop_ directly to avoid the full second that Shop() waits. After 0.2 seconds the
    // lockpick row must already be there, or Row would throw, while the list as a whole is still
    // short of twelve.
    shop_ = Engine::Templates::Instantiate(RSShopUI::PrefabPath)->GetComponent<RSShopUI>();
    Run(0.2);
    ASSERT_LT(shop_->Rows().size(), 12u) << "the list is still filling in";
    Row("lockpick").ClickItem();
    shop_->TradeButton();
    Run(2);
    EXPECT_EQ(shop_->Rows().size(), 12u);
    EXPECT_EQ(Storage::CountItemByName("lockpick", "inventory"), 1);
}

TEST_F(RSShopTest, AFullBagRefusesEvenAMaterial) {
    player_->AddRareStone(100);
    // Stones are plentiful here, so the refusal can only come from the lack of room. The whole
    // toast is compared as well, because Toasted looks at its beginning and would miss the "[0]".
    LeaveFree(0);
    Row("wood").ClickItem();
    Shop().TradeButton();
    EXPECT_TRUE(Toasted("etc/no_inventory_space"));
    EXPECT_EQ(toast_->texts.back(), Engine::Localization::Translate("etc/no_inventory_space") + "[0]");
    EXPECT_EQ(Storage::CountItemByName("wood", "inventory"), 0);
}

// ---- the extra-experience shop ----

class ExEXPShopTest : public ShopTest {
  protected:
    ExEXPShopUI& Shop() {
        if (!shop_) shop_ = Engine::Templates::Instantiate(ExEXPShopUI::PrefabPath)->GetComponent<ExEXPShopUI>();
        return *shop_;
    }
    void SetExEXP(int x) { player_->AddExEXP(x - player_->ExEXP()); }
    ExEXPShopUI* shop_ = nullptr;
};

TEST_F(ExEXPShopTest, TradesTakeWholeUnitsOfTheSharedExtraExperience) {
    struct Case {
        int x;
        float value;
        int afterExpTrade, expGained, afterRSTrade, stones;
    };
    // Each trade from the same balance x; the experience trade has room to spare below the next level.
    for (Case c : {Case{13, 1.0f, 6, 5, 13, 0}, Case{100, 0.5f, 51, 35, 60, 2}, Case{40, 1.0f, 5, 25, 0, 2},
                   Case{6, 1.0f, 6, 0, 6, 0}}) {
        // One unit of experience costs 7 ExEXP and gives 5 EXP; one stone costs 20. At 100 and a
        // share of 0.5, 50 may be spent: 7 units take 49, leaving 51 and giving 35 EXP, while 2
        // stones take 40 and leave 60. The remainder of an incomplete unit stays with the player.
        // The balance is set again before the stone trade because both trades draw on it.
        SetExEXP(c.x);
        const int exp = player_->EXP();
        Shop().OnBuyEXPBtn();
        ASSERT_GE(Shop().BuyableEXP(), c.expGained);
        Shop().ConfirmEXPValue(c.value);
        EXPECT_EQ(player_->ExEXP(), c.afterExpTrade) << c.x << " at " << c.value;
        EXPECT_EQ(player_->EXP() - exp, c.expGained) << c.x << " at " << c.value;
        SetExEXP(c.x);
        const int stones = player_->RareStone();
        Shop().ConfirmRSValue(c.value);
        EXPECT_EQ(player_->ExEXP(), c.afterRSTrade) << c.x << " at " << c.value;
        EXPECT_EQ(player_->RareStone() - stones, c.stones) << c.x << " at " << c.value;
    }
    // The last case left 6 ExEXP, and half of that is 3, too little for a stone, so both sides of
    // the text read zero.
    EXPECT_EQ(Shop().GenBuyRSText(0.5f), "0 ExEXP  →  0 RS");
}

TEST_F(ExEXPShopTest, TheExperienceTradeNeverReachesTheNextLevel) {
    const int missing = player_->CalcNextEXP(false);
    ASSERT_GT(missing, 10);
    SetExEXP(1000);
    Shop().OnBuyEXPBtn();
    EXPECT_EQ(Shop().BuyableEXP(), missing - 1);
    // The share whose whole units would give just more than may be taken.
    const int units = (missing - 1) / 5 + 1;
    // Turns a number of units into a share of the 1000 ExEXP held. If 11 EXP are missing, 10 may
    // be bought and units is 3: that costs 21, a share of 0.021, and would give 15, so it is
    // marked red and refused. One unit fewer gives exactly 10 and is accepted, which tests both
    // sides of the limit.
    const float value = static_cast<float>(units * 7) / 1000.0f;
    EXPECT_NE(Shop().GenBuyEXPText(value).find("<color=\"red\">"), std::string::npos);
    const int exp = player_->EXP();
    Shop().ConfirmEXPValue(value);
    EXPECT_EQ(player_->EXP(), exp);
    EXPECT_EQ(player_->ExEXP(), 1000);
    EXPECT_EQ(Sounds("Sounds/SE/ng1"), 1);
    const float fits = static_cast<float>((units - 1) * 7) / 1000.0f;
    EXPECT_EQ(Shop().GenBuyEXPText(fits).find("<color"), std::string::npos);
}

TEST_F(ExEXPShopTest, AnArtifactCostsThreeHundredAndIsPaidOnlyOnceTheLootTakesIt) {
    SetExEXP(299);
    Shop().OnArtifactBtn();
    ConfirmUI& confirm = UIManager::Instance()->ConfirmCanvas();
    EXPECT_NE(confirm.Text().find("-300 ExEXP"), std::string::npos);
    confirm.OnYESButton();
    EXPECT_TRUE(Toasted("UI/not_enough_exexp"));
    EXPECT_EQ(player_->ExEXP(), 299);
    EXPECT_EQ(loot_->QueuedCount(), 0);

    SetExEXP(300);
    // The balance now covers the price, so a busy loot is the one reason left for refusing.
    // Payment has to wait until the loot accepts the artifact, or the player would pay for
    // nothing.
    loot_->SetOnCheckItemDictList(true);  // the loot is busy showing something else
    Shop().OnBuyArtifact();
    EXPECT_EQ(player_->ExEXP(), 300) << "a refused hand-over costs nothing";
    loot_->SetOnCheckItemDictList(false);

    HoldingPresenter presenter;
    LootManager::SetPresenter(&presenter);
    Shop().OnBuyArtifact();
    EXPECT_EQ(player_->ExEXP(), 0);
    // Exactly one message is expected, so the two refused attempts must not have reported
    // anything. The item's name follows the six characters of "GetAF ", and substr(6) takes it out
    // for comparison with the item that was shown.
    ASSERT_EQ(achievements_->sent.size(), 1u);
    EXPECT_TRUE(achievements_->sent[0].starts_with("GetAF "));
    Run(1);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].itemInfo.value("name", ""), achievements_->sent[0].substr(6));
    EXPECT_EQ(presenter.shown[0].howGot, HowGot::buy);
}

// ---- the heart-coin shop ----

class HeartShopTest : public ShopTest {
  protected:
    using NodePtr = Quarn::Shops::HeartCoinShopLogic::NodePtr;
    void SetCoins(int coins) { TransactionService().SaveCoinToRepository(HeartCoin(coins)); }
    int Coins() { return TransactionService().GetCurrentCoinFromRepository().Value(); }
    // The application object ends with this method, while the dialog it returns stays in the scene
    // and is used by the tests afterwards.
    Quarn::UI::ItemList::ShopItemListLikeUI* Open() {
        Quarn::Shops::HeartCoinShopApplication app;
        app.Start();
        Run(0.2);
        return app.Dialog();
    }
    // Passes over dialogs already marked as destroyed, since a search of the world may still find
    // the one that has just sold. Returns null when no live dialog is left.
    static Quarn::UI::ItemList::ShopItemListLikeUI* Current() {
        for (auto* d : Engine::World::Get().FindObjectsOfType<Quarn::UI::ItemList::ShopItemListLikeUI>())
            if (!d->Owner().IsDestroyed()) return d;
        return nullptr;
    }
    // Chooses the node of catalogue position i with that amount.
    static void Choose(Quarn::UI::ItemList::ShopItemListLikeUI& dialog, int position, int amount) {
        // Node IDs start at 1 and catalogue positions at 0. The click selects the row before its
        // amount is set.
        const int nodeID = position + 1;
        dialog.OnNodeClick(*dialog.RowOf(nodeID));
        dialog.OnChangeInputNum(nodeID, amount);
    }
};

TEST_F(HeartShopTest, ThreeRationsAndAWarpPotionCostSixHundredAndAFreshDialogFollows) {
    // A ration costs 100 and a warp potion 300, so three and one come to 600. One coin less must
    // refuse the whole order, with no ration handed over for the part that could be paid.
    SetCoins(599);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Model().NumNode(), 4);
    dialog->OnOKButton();
    EXPECT_EQ(Sounds("Sounds/SE/ng1"), 0) << "nothing chosen does nothing";
    Choose(*dialog, 0, 3);
    Choose(*dialog, 1, 1);
    dialog->OnOKButton();
    EXPECT_TRUE(Toasted("etc/not_enough_money"));
    EXPECT_EQ(Coins(), 599);
    EXPECT_EQ(Storage::CountItemByName("ration", "inventory"), 0);

    SetCoins(600);
    dialog->OnOKButton();
    dialog->OnOKButton();  // a second tap on the dialog that has sold
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Storage::CountItemByName("ration", "inventory"), 3);
    EXPECT_EQ(Storage::CountItemByName("warp_potion", "inventory"), 1);
    Run(0.2);
    auto* fresh = Current();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, dialog);
    EXPECT_TRUE(fresh->Model().GetSelectedNodes().empty());
}

TEST_F(HeartShopTest, AmountsStopAtNinetyNineAndEveryPieceNeedsAPlace) {
    // 10000 coins easily cover the 300 for three rations, so the refusal comes from having two
    // places for three pieces.
    SetCoins(10000);
    LeaveFree(2);
    auto* dialog = Open();
    Choose(*dialog, 0, 3);
    dialog->OnOKButton();
    EXPECT_TRUE(Toasted("etc/no_inventory_space"));
    EXPECT_EQ(Coins(), 10000);
    EXPECT_EQ(dialog->Model().GetMaxAmount(1), 99);

    // The calculations are tried without a dialog, so the products must be created and tied to
    // node IDs by hand before a node can be priced. 99 rations at 100 give 9900, and three of one
    // product plus one of another count as 4 pieces, not 2 kinds.
    Quarn::Shops::HeartCoinShopLogic logic;
    logic.CreateProducts();
    for (int i = 0; i < 4; ++i) logic.RegisterNodeID4Product(i + 1, i);
    auto node = [&](int id, int amount) {
        auto n = logic.CreateNodeModel();
        n->UpdateNodeID(id);
        n->SetAmount(amount);
        return NodePtr(n);
    };
    EXPECT_EQ(logic.CalcTotalPrice({node(1, 99)}), 9900);
    EXPECT_EQ(logic.GetProductNum({node(1, 3), node(2, 1)}), 4);
}

}  // namespace

namespace {

TEST_F(ExEXPShopTest, AnAmountDialogConfirmedTwiceTradesOnce) {
    SetExEXP(100);
    Shop().OnBuyRSBtn();
    auto* panel = Engine::World::Get().FindObjectOfType<GeneralSliderInputPanel>();
    ASSERT_NE(panel, nullptr);
    // Half of 100 ExEXP buys 2 stones for 40 and leaves 60. A second trade at the same share would
    // take 20 more for a third stone, so both checks below would notice it.
    panel->GetSlider()->SetValue(0.5f);
    const int stones = player_->RareStone();
    panel->OnConfirmButton();
    panel->OnConfirmButton();  // in the same frame, before the dialog has gone
    EXPECT_EQ(player_->ExEXP(), 60);
    EXPECT_EQ(player_->RareStone() - stones, 2);
}

TEST_F(ExEXPShopTest, AnAmountDialogShadesTheShopSoThatItsCloseButtonIsOutOfReach) {
    SetExEXP(100);
    // Both amount dialogs go through the same checks by way of member pointers. The canvas at the
    // back of the stack is the topmost one, and owners are compared by address to make sure it
    // belongs to this very panel.
    for (void (ExEXPShopUI::*open)() : {&ExEXPShopUI::OnBuyEXPBtn, &ExEXPShopUI::OnBuyRSBtn}) {
        (Shop().*open)();
        auto* panel = Engine::World::Get().FindObjectOfType<GeneralSliderInputPanel>();
        ASSERT_NE(panel, nullptr);
        const auto stack = Engine::Ui::Canvas::Stack();
        ASSERT_FALSE(stack.empty());
        EXPECT_EQ(&stack.back()->Owner(), &panel->Owner()) << "the dialog's canvas lies on top";
        EXPECT_TRUE(stack.back()->BlocksBelow());
        const auto shop =
            std::find_if(stack.begin(), stack.end(), [&](auto* canvas) { return &canvas->Owner() == &Shop().Owner(); });
        EXPECT_NE(shop, stack.end()) << "the shop stays open beneath";
        // The panel is removed and given time to go, so that the search in the next round finds
        // the new dialog and not this one.
        Engine::Object::Destroy(panel->Owner());
        Run(0.1);
    }
}

}  // namespace
