/*
 * Plays the talks and trades of unique characters with the real dialogue charts and the real shop
 * window. The fixture adds texts, commands, window templates and charts to the started dungeon,
 * and a test then creates a character by its enum value. Talking is judged by the variables and
 * blocks of the chart under the character, trading by what the shop window shows.
 */
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/flags/Flag.h"
#include "field/npc/FieldSceneTest.h"
#include "items/ItemGen.h"
#include "platform/core/Paths.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/text/Localization.h"
#include "story/dialogue/Dialogues.h"
#include "ui/UIManager.h"
#include "windows/shop/ShopCommands.h"
#include "windows/shop/ShopUI.h"

namespace {

using Engine::Object;
using Engine::Dialogue::Flowchart;
using Quarn::Field::FieldNPC;
using Quarn::Field::FieldObject;

// The unique characters of a field with their own charts, read from the game's content.
class FieldNPCTalkTest : public FieldScene::Test {
  protected:
    // Builds on the dungeon of the base class, so that runs first. Texts and charts are read from
    // the content folder of the source tree.
    void Arrange() override {
        FieldScene::Test::Arrange();
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        RegisterShopCommands();
        RegisterShopWindow();
        UIManager::RegisterTemplates();
        Quarn::Story::RegisterDialogueCommands();
        Engine::Dialogue::ChartLoader::RegisterFolder(std::filesystem::path(HM_SOURCE_DIR) / "content" / "dialogues",
                                                      "Dialogue/");
        ui = &Object::Create("UIManager").AddComponent<UIManager>();
    }
    // Sets the param directly, with no stored row behind it, and names the object after the enum
    // value.
    FieldNPC& Character(G::UniqueNPC who) {
        Object& o = Object::Create(std::string(Engine::EnumName(who)));
        o.AddComponent<FieldObject>();
        auto& npc = o.AddComponent<FieldNPC>();
        npc.param.npcType = FieldNPC::NPCType::unique;
        npc.param.uniqueNPC = who;
        return npc;
    }
    // Looks for the chart under the character's own object and gives null if there is none; the
    // tests ask for the interaction list before they look.
    static Flowchart* ChartOf(FieldNPC& npc) { return npc.Owner().GetComponentInChildren<Flowchart>(true); }

    UIManager* ui = nullptr;
};

TEST_F(FieldNPCTalkTest, TheWizardAsksForHelpOnlyUntilTheHuntHasBegun) {
    using IT = FieldObject::InteractType;
    FieldNPC& wizard = Character(G::UniqueNPC::unusual_wizard);
    EXPECT_EQ(wizard.GetInteractTypeList(), (std::vector<IT>{IT::move, IT::talk}));
    Flowchart* chart = ChartOf(wizard);
    ASSERT_NE(chart, nullptr);
    wizard.Talk(0);
    EXPECT_TRUE(chart->GetBooleanVariable("QuestFlag"));
    EXPECT_TRUE(chart->FindBlock("Start")->IsExecuting());

    // Clears what the first talk left: with the block stopped and the variable false, the checks
    // below can only see what the second talk does.
    chart->StopAllBlocks();
    chart->SetBooleanVariable("QuestFlag", false);
    // The same character now finds the hunt begun, so the talk must leave the variable false and
    // still run the block.
    Flag::CreateFlag(FieldNPC::kMonsterHunterQuestFlag, 1);
    wizard.Talk(0);
    EXPECT_FALSE(chart->GetBooleanVariable("QuestFlag"));
    EXPECT_TRUE(chart->FindBlock("Start")->IsExecuting());
}

TEST_F(FieldNPCTalkTest, TheMerchantHasOneChartAndATradeBuysCropsAtFourTimesTheirPrice) {
    FieldNPC& merchant = Character(G::UniqueNPC::dungeon_merchant);
    // Asked twice on purpose, since a second call must not add another chart.
    merchant.GetInteractTypeList();
    merchant.GetInteractTypeList();
    EXPECT_EQ(merchant.FlowchartCount(), 1u) << "charts are made once";
    ASSERT_NE(ChartOf(merchant), nullptr);
    EXPECT_TRUE(ChartOf(merchant)->HasBlock("EndShop"));

    const auto crop = ItemGen::GenCrop(1, 2, 80, ItemGen::CropType::carrot);
    const int cropID =
        static_cast<int>(Storage::AddItem2Inventory(crop["name"].get<std::string>(), crop.dump(), 1, true));
    // Something other than a crop in the inventory, so that the single node below shows that the
    // shop leaves it out.
    Storage::AddItem2Inventory("hp_potion", "", 3);
    merchant.Trade();
    // Gives the window a second of simulated time before it is read.
    Run(1);
    Object* canvas = ui->ShopCanvas();
    ASSERT_TRUE(canvas->ActiveSelf());
    auto* shop = canvas->GetComponent<ShopUI>();
    // Not in buy mode: the player is the one selling, at the merchant's own price rate.
    EXPECT_FALSE(ShopUI::BuyMode());
    EXPECT_EQ(shop->PriceRate(), FieldNPC::kTradePriceRate);
    ASSERT_EQ(shop->Nodes().size(), 1u) << "crops only";
    EXPECT_EQ(shop->Nodes()[0]->GetComponent<ShopItemNode>()->ID(), cropID);
}

}  // namespace
