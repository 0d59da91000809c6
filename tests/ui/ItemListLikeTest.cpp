/*
 * Opens item list windows from their templates, works them by calling the handlers behind rows,
 * steppers and buttons, and checks the selection model, the order of the reported events and the
 * row objects alive in the world. The fixture empties the world and opens one list window for each
 * test. Tests add nodes to that window, reach a row through the id AddNode returned, and step
 * frames where rows come or go over time. The stepper bounds are tried on number inputs made on
 * their own, and the weapon text check needs no window.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "dialogs/Dialogs.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/UIManager.h"
#include "ui/inventory/ScrollInventory.h"
#include "ui/itemlist/GeneralItemListUI.h"
#include "ui/itemlist/ShopItemListLikeUI.h"
#include "ui/itemlist/SimpleItemListLikeUI.h"
#include "ui/itemlist/WeaponUITextService.h"

namespace {

using Engine::Object;
using Quarn::UI::AbstractItemListLikeUI;
using Quarn::UI::ItemList::AbstractGeneralItemLikeNodeUI;
using Quarn::UI::ItemList::IItemNodeModel;
using Quarn::UI::ItemList::ItemNodeModel;
using NodePtr = std::shared_ptr<IItemNodeModel>;

// Makes a new model on each call, so two rows never share an amount. A maximum above 1 makes a
// tapped row open a stepper; the default of 1 selects without one.
std::shared_ptr<ItemNodeModel> Node(int maxAmount = 1) {
    auto node = std::make_shared<ItemNodeModel>();
    node->SetMaxAmount(maxAmount);
    return node;
}

class ItemListLikeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Empties the world before the window is made, because Rows() counts over the whole world
        // and must not see rows left from before.
        Engine::World::Get().Reset();
        Quarn::Dialogs::RegisterTemplates();
        UIManager::RegisterTemplates();
        window_ = Engine::Handle<Object>(
            Engine::Templates::Instantiate(Quarn::UI::ItemList::SimpleItemListLikeUI::PrefabPath));
        list_ = window_->GetComponent<AbstractItemListLikeUI>();
        Frames(1);
    }
    void TearDown() override { Engine::World::Get().Reset(); }
    // One frame is 1/30 s of game time, so Frames(30) lets one second pass.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::World::Get().Frame(1.0 / 30);
    }
    // Throws instead of returning null, so a missing row ends the test with the id in the message.
    // The reference is good only while the row lives, which is why tests ask for the row again at
    // each use.
    AbstractGeneralItemLikeNodeUI& Row(int id) {
        auto* row = list_->RowOf(id);
        if (!row) throw std::runtime_error("no row " + std::to_string(id));
        return *row;
    }
    // Counts the rows of every list window in the world, not just those of list_. A test with two
    // windows has to close one before the number says something about the other.
    int Rows() const {
        return static_cast<int>(Engine::World::Get().FindObjectsOfType<AbstractGeneralItemLikeNodeUI>().size());
    }

    Engine::Handle<Object> window_;
    // Points at a component inside window_, so it must not be used once that window has closed.
    AbstractItemListLikeUI* list_ = nullptr;
};

TEST_F(ItemListLikeTest, NodeIdsStartAtOneAndAreNeverHandedOutAgain) {
    EXPECT_EQ(list_->AddNode("Ruby", Node(), std::nullopt), 1);
    EXPECT_EQ(list_->AddNode("Opal", Node(), std::nullopt), 2);
    EXPECT_EQ(Row(2).Text(), "Opal");
    list_->RemoveAllNodes();
    // Rows are counted after a frame, which gives the removed row objects time to leave the world.
    Frames(1);
    EXPECT_EQ(list_->Model().NumNode(), 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(list_->AddNode("Jade", Node(), std::nullopt), 3) << "ids keep counting on";
    // Written as try and catch rather than EXPECT_THROW because the message is checked as well. Id
    // 1 once belonged to Ruby, so this also shows that a used id goes stale for good.
    try {
        list_->RemoveNode(1);
        ADD_FAILURE() << "a node without a row cannot be removed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "該当するノードが見つかりません nodeID=1");
    }
    EXPECT_EQ(list_->Model().NumNode(), 1) << "nothing was removed";
}

TEST_F(ItemListLikeTest, ATapSelectsWithAStepperAndASecondTapLetsGoReportingZeroFirst) {
    const int a = list_->AddNode("Potion", Node(3), std::nullopt);
    const int b = list_->AddNode("Ration", Node(1), std::nullopt);
    std::vector<std::string> events;
    // Both listeners write the amount at the moment of the call into one vector, so the comparison
    // below fixes the order of the events as well as their values.
    list_->OnNodeClickAction.Add([&](const NodePtr& n) { events.push_back("tap " + std::to_string(n->Amount())); });
    list_->OnChagneInputNumAction.Add(
        [&](const NodePtr& n) { events.push_back("amount " + std::to_string(n->Amount())); });

    Row(a).OnClick();
    ASSERT_NE(Row(a).NumInput(), nullptr) << "more than one to pick gives a stepper";
    EXPECT_EQ(Row(a).NumInput()->Owner().SiblingIndex(), Row(a).Owner().SiblingIndex() + 1) << "right under its row";
    EXPECT_EQ(Row(a).NumInput()->MaxNum(), 3);
    // The first tap set the amount to 1, so this step makes it 2.
    Row(a).NumInput()->AddNum(1);
    Row(b).OnClick();
    EXPECT_EQ(Row(b).NumInput(), nullptr);
    EXPECT_EQ(list_->Model().GetEachItemQuantity(), (std::map<int, int>{{a, 2}, {b, 1}}));
    // Letting go of a row with a stepper reports the amount as 0 before the tap itself is
    // reported, hence "amount 0" and then "tap 0". Row b has no stepper and adds a lone "tap 1".
    Row(a).OnClick();
    EXPECT_EQ(Row(a).NumInput(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"tap 1", "amount 2", "tap 1", "amount 0", "tap 0"}));
    EXPECT_EQ(list_->Model().GetEachItemQuantity(), (std::map<int, int>{{a, 0}, {b, 1}})) << "unselected count too";

    std::vector<int> handed{-1};
    list_->HandleSelectedNodeAction.Add([&](const std::vector<NodePtr>& selected) {
        handed.clear();
        for (const auto& n : selected) handed.push_back(n->NodeID());
    });
    list_->okButton->GetComponent<Engine::Ui::Button>()->Clicked();  // the window's own OK button
    EXPECT_EQ(handed, std::vector<int>{b});
    Row(b).OnClick();
    // The vector still holds b from the first OK, so finding it empty proves that the listener ran
    // again with no nodes.
    list_->OnOKButton();
    EXPECT_TRUE(handed.empty()) << "OK with nothing chosen hands over an empty list";
    EXPECT_TRUE(window_) << "the window stays open";
}

// Tapping Ruby and then Opal leaves Opal alone chosen, and tapping Opal again changes nothing,
// whereas a list with multiple choice lets a row go on its second tap.
TEST_F(ItemListLikeTest, ASingleSelectListMovesTheChoiceAndKeepsItOnASecondTap) {
    list_->isSingleSelect = true;
    const int a = list_->AddNode("Ruby", Node(), std::nullopt);
    const int b = list_->AddNode("Opal", Node(), std::nullopt);
    Row(a).OnClick();
    Row(b).OnClick();
    EXPECT_EQ(list_->Model().GetSlectedNodeIDs(), std::vector<int>{b});
    Row(b).OnClick();
    EXPECT_EQ(list_->Model().GetSlectedNodeIDs(), std::vector<int>{b}) << "a single choice stays chosen";
}

TEST_F(ItemListLikeTest, AReportAboutARemovedRowIsIgnored) {
    const int a = list_->AddNode("Potion", Node(5), std::nullopt);
    const int b = list_->AddNode("Herb", Node(4), std::nullopt);
    Row(a).OnClick();
    Row(b).OnClick();
    // The tap gave b an amount of 1, so two more make the 3 expected in the model below.
    Row(b).NumInput()->AddNum(2);
    int reports = 0;
    // Added after the taps and steps above, so the counter sees nothing but what follows the
    // removal.
    list_->OnChagneInputNumAction.Add([&](const NodePtr&) { ++reports; });
    list_->RemoveNode(a);
    list_->OnChangeInputNum(a, 4);  // late, from a stepper that was on its way out
    Frames(1);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(list_->Model().GetEachItemQuantity(), (std::map<int, int>{{b, 3}})) << "the others are untouched";
    EXPECT_EQ(Rows(), 1);

    window_->GetComponent<AbstractItemListLikeUI>()->OnCloseButton();
    Frames(1);
    // The handle turns false once its object is destroyed, so it can still be asked here, where
    // list_ can't.
    EXPECT_FALSE(window_);
    EXPECT_EQ(reports, 0) << "closing the window reports nothing to a list that has gone";
}

TEST_F(ItemListLikeTest, TheDemoRowsComeAndGoAndStopWithTheWindow) {
    Object* demo = Engine::Templates::Instantiate(Quarn::UI::ItemList::SimpleItemListLikeUI::PrefabPath);
    demo->GetComponent<AbstractItemListLikeUI>()->isDemo = true;
    Engine::Handle<Object> demoWindow(demo);
    // The fixture's own window goes first, so that Rows() counts the demo's rows alone.
    window_->GetComponent<AbstractItemListLikeUI>()->OnCloseButton();
    // 900 frames, or 30 seconds, give the demo time to reach its limit and stay there.
    Frames(30 * 30);
    EXPECT_EQ(Rows(), 6) << "at most six at a time";
    demo->GetComponent<AbstractItemListLikeUI>()->OnCloseButton();
    // Ten more seconds would let a demo that outlived its window show itself through new rows.
    Frames(30 * 10);
    EXPECT_FALSE(demoWindow);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(ItemListLikeTest, AShopRowReportsItsNodeToTheShop) {
    Object* shop = Engine::Templates::Instantiate(Quarn::UI::ItemList::ShopItemListLikeUI::PrefabPath);
    auto* list = shop->GetComponent<Quarn::UI::ItemList::ShopItemListLikeUI>();
    const int lantern =
        list->AddNode("Lantern", Node(), Quarn::UI::ItemList::ItemNodeTextColor::GetColor(4), std::nullopt);
    const int id = list->AddNode("Tent", Node(), Quarn::UI::ItemList::ItemNodeTextColor::Orange, std::nullopt);
    // Reads the colour from the label on screen, so it checks what the row was given and not what
    // the model remembers.
    auto colour = [&](int node) {
        return list->RowOf(node)->Owner().FindDeep("Text")->GetComponent<Engine::Ui::Label>()->Color();
    };
    EXPECT_EQ(colour(lantern), Quarn::UI::ScrollInventory::RarityTextColour(4)) << "the inventory's readable blue";
    EXPECT_EQ(colour(id), Quarn::UI::ItemList::ItemNodeTextColor::Orange);
    // RowOf hands back the base row type, and the detail button belongs to the shop's own row, so
    // a failed cast means the window built the wrong kind of row.
    auto* row = dynamic_cast<Quarn::UI::ItemList::ShopItemLikeNodeUI*>(list->RowOf(id));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->detailButton);
    EXPECT_TRUE(row->detailButton->ActiveInHierarchy()) << "a shop shows its detail buttons";
    row->OnDetailButton();  // nobody listens yet: only the log hears it
    std::vector<int> details;
    list->ItemDetailAction.Add([&](int nodeID) { details.push_back(nodeID); });
    row->OnDetailButton();
    EXPECT_EQ(details, std::vector<int>{id});
    EXPECT_TRUE(list->Model().GetSelectedNodes().empty()) << "the detail button chooses nothing";
}

// Both steppers keep within their bounds, and a step cannot wrap round past the largest count.
TEST_F(ItemListLikeTest, SteppersStayWithinTheirBounds) {
    // Plus and minus are numbers of presses; the last two fields are the counts expected after
    // each run of presses.
    struct Case {
        int max, plus, minus, afterPlus, afterMinus;
    };
    // In the first case ten presses up stop at 5 and ten down stop at 0. In the last, adding the
    // step to a count above 0 would pass the range of int, so the limit has to be applied without
    // forming that sum.
    const Case cases[] = {
        {5, 10, 10, 5, 0}, {1, 3, 1, 1, 0}, {INT_MAX, 1, 0, INT_MAX, INT_MAX},  // one press of a step of INT_MAX
    };
    for (const Case& c : cases) {
        Object* simple = Engine::Templates::Instantiate(Quarn::UI::ItemList::SimpleItemListLikeUI::NumInputPrefabPath);
        auto* second = simple->GetComponent<Quarn::UI::ItemList::AbstractNumInputNodeUI>();
        Object* general = Engine::Templates::Instantiate(ItemNodeNumInput::PrefabPath);
        auto* first = general->GetComponent<ItemNodeNumInput>();
        second->SetMaxNum(c.max);
        first->SetMaxNum(c.max);
        const int step = c.max == INT_MAX ? INT_MAX : 1;
        // The comma keeps both calls in the loop body, so the two steppers get the same presses.
        for (int i = 0; i < c.plus; ++i) second->AddNum(step), first->AddNum(step);
        EXPECT_EQ(second->Num(), c.afterPlus) << "max " << c.max;
        EXPECT_EQ(first->Num(), c.afterPlus) << "max " << c.max;
        for (int i = 0; i < c.minus; ++i) second->SubNum(1), first->SubNum(1);
        EXPECT_EQ(second->Num(), c.afterMinus) << "max " << c.max;
        EXPECT_EQ(first->Num(), c.afterMinus) << "max " << c.max;
        // The label is read too, since the number shown has to follow the number held.
        EXPECT_EQ(simple->FindDeep("NumText")->GetComponent<Engine::Ui::Label>()->GetText(),
                  std::to_string(c.afterMinus));
    }
}

TEST(WeaponUIText, AttackThenEachAttributeInListOrder) {
    // With no translations loaded the key etc/atk appears as it is, so the expected text does not
    // hang on a language.
    Engine::Localization::Clear();
    using Quarn::UI::ItemList::WeaponUITextService;
    const auto dict = nlohmann::ordered_json::parse(R"({"attack":"14","attribute_list":["ice","electro","normal"],
        "ice":"20","electro":"7","normal":"3"})");
    EXPECT_EQ(WeaponUITextService::GenWeaponItemNodeExtraText(dict),
              "<color=white> etc/atk14   <sprite name=ice>20   <sprite name=thunder>7   <sprite name=question>3");
    // An attribute without a sprite throws, even though its value is given; it is not left out of
    // the text.
    EXPECT_THROW(WeaponUITextService::GenWeaponItemNodeExtraText(
                     nlohmann::ordered_json::parse(R"({"attack":"1","attribute_list":["frost"],"frost":"1"})")),
                 std::exception);
}

}  // namespace
