/*
 * Checks the dialogue commands that open the shop: first their item filters as plain functions,
 * then the commands running in charts written as YAML, and last charts that must be refused while
 * being read. A chart test loads its text, executes the Start block, lets time pass with Run() and
 * reads integer variables the chart sets along the way, which show how far it got. The window
 * under test is the UIManager's shop canvas. When the shop closes, control returns to the chart
 * through its EndShop block, if it has one.
 */
#include <gtest/gtest.h>

#include "items/loot/LootTest.h"
#include "platform/core/Templates.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/io/YamlDocument.h"
#include "story/dialogue/Dialogues.h"
#include "story/dialogue/MyNarrativeManager.h"
#include "ui/UIManager.h"
#include "windows/shop/ShopCommands.h"
#include "windows/shop/ShopUI.h"

namespace {

using Engine::Dialogue::Flowchart;
using ItemInfo = Quarn::Item::Item::ItemInfo;

// The name is fixed because the filter tests vary just the type and the JSON.
ItemInfo Info(std::string type, std::string json = {}) {
    ItemInfo info;
    info.name = "thing";
    info.type = std::move(type);
    info.json = std::move(json);
    return info;
}

TEST(ShopCommandFilters, AnEmptyKindListOrNoneMeansEveryKind) {
    using K = G::ItemType;
    struct Case {
        std::vector<K> kinds;
        const char* type;
        bool passes;
    } cases[] = {
        {{}, "weapon", true},
        {{K::none}, "food", true},
        {{K::crop, K::none}, "weapon", true},
        {{K::crop}, "crop", true},
        {{K::crop}, "CROP", true},
        {{K::crop}, "seed", false},
        {{K::seed, K::crop}, "", false},
        {{K::crop}, "no_such_kind", false},
    };
    // A none anywhere in the list lifts the filter, even next to crop. Otherwise the type must
    // match a listed kind regardless of case, and an empty or unknown type matches nothing.
    for (const Case& c : cases)
        EXPECT_EQ(SellItems::PassesKindFilter(Info(c.type), c.kinds), c.passes) << c.type << " " << c.kinds.size();
}

TEST(ShopCommandFilters, TheKeyFilterWantsTheKeyAndWhenAskedItsValue) {
    struct Case {
        const char* json;
        const char* key;
        const char* value;
        bool passes;
    } cases[] = {
        {R"({"attribute":"fire"})", "attribute", "", true},
        {R"({"attribute":"fire"})", "attribute", "fire", true},
        {R"({"attribute":"fire"})", "attribute", "wind", false},
        {R"({"level":"3"})", "attribute", "", false},
        {"", "attribute", "", false},
        {"not json", "attribute", "", false},
        {R"({"level":3})", "level", "3", true},
    };
    // An empty value asks merely for the key to be there; a given one must match as text, so the
    // JSON number 3 passes for "3". Empty or unreadable JSON counts as lacking the key and must
    // not throw.
    for (const Case& c : cases)
        EXPECT_EQ(BuyItems::PassesKeyFilter(Info("seed", c.json), c.key, c.value), c.passes)
            << c.json << " " << c.value;
}

// A chart in a scene with the screen registry and the dialogue bridge.
class ShopCommandsTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        // The window, the commands and the templates are registered before the UIManager and the
        // narrative manager are created and before a chart is parsed, since a chart naming an
        // unknown command could not be read.
        RegisterShopWindow();
        RegisterShopCommands();
        UIManager::RegisterTemplates();
        Quarn::Story::RegisterDialogueTemplates();
        ui_ = &Engine::Object::Create("UIManager").AddComponent<UIManager>();
        Engine::Object::Create("Narrative").AddComponent<MyNarrativeManager>();
        Run(0.1);
    }
    Flowchart& Load(std::string_view yaml) {
        Engine::Object& o = Engine::Object::Create("chart");
        Flowchart& chart = o.AddComponent<Flowchart>();
        Engine::Dialogue::ChartLoader::Parse(Engine::YamlDocument::Parse(yaml, "test.yaml"), "Test/chart", chart);
        return chart;
    }
    Engine::Object* Shop() { return ui_->ShopCanvas(); }

    UIManager* ui_ = nullptr;
};

TEST_F(ShopCommandsTest, AShopCommandThatCannotRunGoesOnAndShowsNoWindow) {
    // Outside a field there is no one to trade with.
    Flowchart& chart = Load(R"(
variables: {after: integer}
blocks:
  Start:
    - BuyItems: {itemTypeList: [seed]}
    - SetVariable: {variable: after, op: "+=", value: 1}
    - DeleteShopLineUP: {}
    - SetVariable: {variable: after, op: "+=", value: 1}
)");
    chart.ExecuteBlock("Start");
    Run(0.5);
    // Each SetVariable is reached only if the command before it lets the block go on: 0 would mean
    // that BuyItems held it up, 1 that DeleteShopLineUP did.
    EXPECT_EQ(chart.GetIntegerVariable("after"), 2);
    EXPECT_FALSE(Shop()->ActiveSelf());
    EXPECT_FALSE(chart.HasExecutingBlocks());
}

TEST_F(ShopCommandsTest, SellingOpensTheShopAndTheDialogueGoesOnOnceItCloses) {
    Storage::AddItem2Inventory("hp_potion", "", 2);
    Storage::AddItem2Inventory("ration", "", 1);
    Flowchart& chart = Load(R"(
variables: {during: integer, ended: integer}
blocks:
  Start:
    - SellItems: {itemTypeList: [hp_potion], rate: 2}
    - SetVariable: {variable: during, op: "=", value: 1}
  EndShop:
    - SetVariable: {variable: ended, op: "=", value: 1}
)");
    chart.ExecuteBlock("Start");
    Run(0.5);
    auto* shop = Shop()->GetComponent<ShopUI>();
    ASSERT_TRUE(Shop()->ActiveSelf());
    EXPECT_FALSE(ShopUI::BuyMode());
    EXPECT_EQ(shop->PriceRate(), 2.0f);
    // The two potions share one row, and the ration is filtered out.
    ASSERT_EQ(shop->Nodes().size(), 1u) << "only the potions are asked for";
    EXPECT_EQ(chart.GetIntegerVariable("during"), 1) << "the dialogue goes on while the shop is open";
    EXPECT_EQ(chart.GetIntegerVariable("ended"), 0);
    // Closing the window is what starts EndShop: "ended" is still 0 just before this call and
    // becomes 1 during the short run after it.
    shop->OnCloseButton();
    Run(0.2);
    EXPECT_EQ(chart.GetIntegerVariable("ended"), 1);
}

TEST_F(ShopCommandsTest, AChartWithoutEndShopSimplyGoesOn) {
    Flowchart& chart = Load(R"(
blocks:
  Start:
    - SellItems: {}
)");
    chart.ExecuteBlock("Start");
    Run(0.3);
    ASSERT_TRUE(Shop()->ActiveSelf());
    // With no EndShop block to call, closing must neither fail nor leave a block running.
    Shop()->GetComponent<ShopUI>()->OnCloseButton();
    Run(0.3);
    EXPECT_FALSE(chart.HasExecutingBlocks());
}

TEST(ShopCommandCharts, UnknownKindsAndCharactersAreRefusedWhenTheChartIsRead) {
    RegisterShopCommands();
    // Each chart is valid but for one entry: an unknown kind, an unknown character, and an
    // argument SellItems does not take. The refusal must come from Parse(), before a block is ever
    // executed.
    for (const char* yaml : {"blocks: {Start: [{BuyItems: {itemTypeList: [gizmo]}}]}",
                             "blocks: {Start: [{BuyItems: {uniqueNPC4fixedItem: grocer}}]}",
                             "blocks: {Start: [{SellItems: {itemTypeList: [crop], price: 3}}]}"}) {
        Engine::Object& o = Engine::Object::Create("chart");
        Flowchart& chart = o.AddComponent<Flowchart>();
        EXPECT_ANY_THROW(
            Engine::Dialogue::ChartLoader::Parse(Engine::YamlDocument::Parse(yaml, "bad.yaml"), "Bad/chart", chart))
            << yaml;
    }
    // No fixture clears the objects made in the loop, so the world is reset here for the tests
    // that follow.
    Engine::World::Get().Reset();
}

}  // namespace
