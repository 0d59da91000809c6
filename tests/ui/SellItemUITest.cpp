/*
 * Runs sales through the sell controller and checks the money paid, the stock left and the rows in
 * the list. Set-up empties the purse, stocks the bag and opens the list; a test then marks rows
 * with OnNodeSellItem, sets an amount on the row's stepper and confirms through Sell. The stock
 * may change between marking and confirming, and the tests pin that a sale follows what is held at
 * confirmation.
 */
#include <gtest/gtest.h>

#include "items/ItemPriceCalculator.h"
#include "items/Storage.h"
#include "items/loot/LootTest.h"
#include "ui/UIManager.h"
#include "ui/itemlist/GeneralItemListUI.h"
#include "ui/sell/SellItemUIController.h"

namespace {

class SellItemUITest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        UIManager::RegisterTemplates();
        // With the purse at zero, Money() after a sale equals what that sale paid.
        player_->AddMoney(-player_->Money(), true);
        potions_ = static_cast<int>(Storage::AddItem2Inventory("hp_potion", "", 5));
        rations_ = static_cast<int>(Storage::AddItem2Inventory("ration", "", 1));
        unit_ = ItemPriceCalculator::CalcPrice(Quarn::Item::Item::GetOwnItemInfoByID(potions_),
                                               ItemPriceCalculator::TradeType::sell, 1.0f);
        seller_ = &Engine::Object::Create("Talk").AddComponent<UI::SellItemUIController>();
        seller_->GenSellItemUI();
        // A few frames pass so that the list has its rows before a test looks for them.
        for (int i = 0; i < 5; ++i) Engine::World::Get().Frame(1.0 / 30);
    }
    GeneralItemNode& Row(int id) {
        for (const auto& n : seller_->Dialog()->GeneralNodeList())
            if (n && n->ID() == id) return *n;
        // A reference cannot stand for a missing row, so this throws; HasRow is the check for a
        // row that may be gone.
        throw std::runtime_error("no row");
    }
    bool HasRow(int id) {
        for (const auto& n : seller_->Dialog()->GeneralNodeList())
            if (n && n->ID() == id) return true;
        return false;
    }
    void Sell() {
        // Hands over every live row without looking at its selection, as a list built on the spot
        // from the dialog's current nodes.
        seller_->OnOKSelllItemsSelected([&] {
            std::vector<GeneralItemNode*> nodes;
            for (const auto& n : seller_->Dialog()->GeneralNodeList())
                if (n) nodes.push_back(n.Get());
            return nodes;
        }());
    }

    UI::SellItemUIController* seller_ = nullptr;
    int potions_ = 0, rations_ = 0, unit_ = 0;
};

TEST_F(SellItemUITest, PartOfAStackIsSoldAndPaidAndAWholeStackLeavesTheList) {
    GeneralItemNode& potions = Row(potions_);
    EXPECT_NE(potions.Text().find("  " + std::to_string(unit_) + "G"), std::string::npos);
    seller_->OnNodeSellItem(potions);
    ASSERT_NE(potions.GetItemNodeNumInput(), nullptr);
    potions.GetItemNodeNumInput()->AddNum(2);  // 3 of 5
    seller_->OnNodeSellItem(Row(rations_));
    // Taken before the sale, because the sale clears the selection and the total then reads 0.
    const int total = seller_->CalcTotalSellValue();
    Sell();
    EXPECT_EQ(player_->Money(), total);
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 2);
    EXPECT_EQ(Row(potions_).Text(), "Healing Potion (2)") << "the price suffix goes with the sale";
    EXPECT_FALSE(Row(potions_).Selected());
    EXPECT_FALSE(HasRow(rations_)) << "a whole stack sold leaves the list";
    EXPECT_EQ(seller_->CalcTotalSellValue(), 0);
}

TEST_F(SellItemUITest, ASaleReadsTheStackAgainSoNothingIsPaidTwice) {
    GeneralItemNode& potions = Row(potions_);
    seller_->OnNodeSellItem(potions);
    potions.GetItemNodeNumInput()->AddNum(4);  // all 5 chosen
    Storage::SubItemByID(potions_, 4);         // but 4 went elsewhere meanwhile
    Sell();
    EXPECT_EQ(player_->Money(), unit_) << "only the one still held is sold";
    EXPECT_EQ(Storage::CountItemByName("hp_potion", "inventory"), 0);
    Sell();
    EXPECT_EQ(player_->Money(), unit_) << "a second confirmation pays nothing";
}

}  // namespace
