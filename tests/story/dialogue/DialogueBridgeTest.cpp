/*
 * Plays small charts written as inline YAML and checks what they leave on the screen and in the
 * talking state. The fixture builds a fresh world for each test with the UI manager and the
 * narrative manager, and keeps pointers to the say and menu dialogs. Tests start a block, pass
 * frames of virtual time with Step, and answer lines and menus through those dialogs. Language,
 * terms and the last talker's name are static and not part of the world's objects, so SetUp puts
 * them back itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/io/YamlDocument.h"
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "story/dialogue/CustomSpriteFeature.h"
#include "story/dialogue/Dialogues.h"
#include "story/dialogue/MyNarrativeManager.h"
#include "story/dialogue/TransMenu.h"
#include "story/dialogue/TransSay.h"
#include "ui/UIManager.h"

using namespace Engine;
namespace Dialogue = Engine::Dialogue;

namespace {

class DialogueBridgeTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        Localization::Clear();
        Localization::SetCurrent(Language::English);
        Localization::Set(Language::English, "Talker/peddler", "Peddler");
        Localization::Set(Language::Japanese, "Talker/peddler", "行商人");
        Quarn::Story::RegisterDialogueCommands();
        Quarn::Story::RegisterDialogueTemplates();
        UIManager::RegisterTemplates();
        TransSay::ClearLastTalkerName();
        ui = &Object::Create("UIManager").AddComponent<UIManager>();
        bridge = &Object::Create("NarrativeManager").AddComponent<MyNarrativeManager>();
        // Read after the narrative manager is added, as that is what makes the two dialogs.
        say = Dialogue::SayDialog::Active();
        menu = Dialogue::MenuDialog::Active();
        Step();
    }
    void TearDown() override { World::Get().Reset(); }

    // The chart hangs on an object of the world, so the reference is good until the next Reset.
    // "Dialogue/Test" is the name that problems found by Check begin with.
    Dialogue::Flowchart& Load(std::string_view yaml) {
        Object& o = Object::Create("chart");
        auto& chart = o.AddComponent<Dialogue::Flowchart>();
        Dialogue::ChartLoader::Parse(YamlDocument::Parse(yaml, "talk.yaml"), "Dialogue/Test", chart);
        return chart;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) World::Get().Frame(1.0 / 30);
    }
    std::string Name() const { return say->NameText()->GetText(); }
    // Taps until the say dialog waits with its whole line out.
    void ToLineEnd() {
        // Only lets time pass; the tap is left to the test. It gives up after 600 frames, 20
        // seconds of virtual time, without failing, so the checks after it have to notice a line
        // that never finishes.
        for (int i = 0; i < 600 && say->IsSaying() && !say->IsWaitingForClick(); ++i) Step();
    }

    UIManager* ui = nullptr;
    MyNarrativeManager* bridge = nullptr;
    Dialogue::SayDialog* say = nullptr;
    Dialogue::MenuDialog* menu = nullptr;
};

TEST_F(DialogueBridgeTest, TheTalkingStateFollowsBlocksAndMenusAndReachesTheScreens) {
    ASSERT_TRUE(say && menu) << "the bridge makes both dialogs";
    EXPECT_EQ(MyNarrativeManager::Instance(), bridge);
    auto& chart = Load(R"(
blocks:
  Start:
    - TransSay: {storyText: {en: "Which way?", ja: "どっちへ？"}}
    - TransMenu: {text: {en: North, ja: 北}, targetBlock: North}
  North: [{TransSay: {storyText: {en: "Onward.", ja: "進もう。"}}}]
)");
    chart.ExecuteBlock("Start");
    EXPECT_TRUE(bridge->IsNarrativeTalking()) << "talking from the start call, before any line";
    EXPECT_TRUE(ui->IsStoryTalking);
    Step();
    ToLineEnd();
    // The tap ends the line, and the menu command after it puts up its option without waiting for
    // an answer. The block is therefore finished while the menu is still open, and the talking
    // state has to last on the menu alone.
    say->Tap();
    Step();
    EXPECT_FALSE(chart.HasExecutingBlocks());
    EXPECT_TRUE(ui->IsStoryTalking) << "the menu still waits";
    menu->Choose(0);
    Step();
    ToLineEnd();
    EXPECT_TRUE(ui->IsStoryTalking);
    say->Tap();
    Step();
    EXPECT_FALSE(ui->IsStoryTalking);
    EXPECT_FALSE(bridge->IsNarrativeTalking());
}

TEST_F(DialogueBridgeTest, ABattleEndsEveryDialogueSoThatTapsAreFreeAgain) {
    // The menu command stands before the line, so the option and the line are both up when the
    // battle starts.
    auto& chart = Load(R"(
blocks:
  Start:
    - TransMenu: {text: {en: Stay, ja: 残る}, targetBlock: Start}
    - TransSay: {storyText: {en: "Listen...", ja: "聞いて…"}}
)");
    chart.ExecuteBlock("Start");
    Step();
    ASSERT_TRUE(say->IsSaying());
    ASSERT_EQ(menu->DisplayedOptionsCount(), 1);
    // No frame passes before the checks, so the call itself has to stop the blocks, empty the menu
    // and hide the dialog.
    UIManager::HideUnNeedUI4Battle();
    EXPECT_FALSE(chart.HasExecutingBlocks());
    EXPECT_EQ(menu->DisplayedOptionsCount(), 0);
    EXPECT_FALSE(say->Owner().ActiveSelf()) << "nothing of the talk covers the battle";
    EXPECT_FALSE(ui->IsStoryTalking);
    EXPECT_TRUE(chart.FindBlock("Start")->WasStopped());
}

TEST_F(DialogueBridgeTest, ATalkerNamedOnceStaysUntilClearedOrTheEventEnds) {
    auto& chart = Load(R"(
blocks:
  Start:
    - TransSay: {transTalkerName: Talker/peddler, storyText: {en: "Hello.", ja: "やあ。"}}
    - TransSay: {storyText: {en: "Buy something?", ja: "何か買う？"}}
    - TransSay: {transTalkerName: none, storyText: {en: "The wind blows.", ja: "風が吹く。"}}
    - TransSay: {storyText: {en: "Silence.", ja: "静寂。"}}
  Again:
    - TransSay: {storyText: {en: "Back again.", ja: "また来た。"}}
)");
    std::vector<std::string> names;
    chart.ExecuteBlock("Start");
    Step();
    for (int line = 0; line < 4; ++line) {
        ToLineEnd();
        names.push_back(Name());
        say->Tap();
    }
    // The second line gives no name and keeps Peddler. The third says none, which empties the
    // name, and the fourth keeps it empty.
    EXPECT_EQ(names, (std::vector<std::string>{"Peddler", "Peddler", "", ""}));

    // What is remembered is the term, not the text shown, so the next line gives the name in the
    // language set by then.
    TransSay::lastTalkerName = "Talker/peddler";  // a name from another chart
    Localization::SetCurrent(Language::Japanese);
    chart.ExecuteBlock("Again");
    Step();
    EXPECT_EQ(Name(), "行商人");
    say->Tap();
    // The name lives in two places, the remembered term and the text in the dialog, and both are
    // emptied here.
    TransSay::ClearLastTalkerName();
    say->SetCharacterName("");
    chart.ExecuteBlock("Again");
    Step();
    EXPECT_EQ(Name(), "") << "after a mini event the name is gone";
    Localization::SetCurrent(Language::English);
}

TEST_F(DialogueBridgeTest, AStartBlockInAnyCaseHidesThePortrait) {
    // Neither line waits for a click, so the test needs no taps.
    auto& chart = Load(R"(
blocks:
  START: [{TransSay: {storyText: {en: "Hi.", ja: "やあ。"}, waitForClick: false}}]
  Other: [{TransSay: {storyText: {en: "Hi.", ja: "やあ。"}, portrait: Icons/coin, waitForClick: false}}]
)");
    Object* sprite = say->Owner().FindDeep(CustomSpriteFeature::MainSprite);
    Object* background = say->Owner().FindDeep(CustomSpriteFeature::MainSpriteBackground);
    ASSERT_TRUE(sprite && background && say->Owner().FindDeep(CustomSpriteFeature::MainSpriteFrame));
    // Other is played first so that there is a portrait to hide; 30 frames give it one second to
    // show in full.
    chart.ExecuteBlock("Other");
    Step(30);
    EXPECT_FLOAT_EQ(sprite->GetComponent<Ui::Image>()->Color().a, 1.0f) << "a say with a portrait shows it";
    chart.ExecuteBlock("START");
    // No frame runs in between: the portrait has to be gone as soon as the block is started.
    EXPECT_FLOAT_EQ(sprite->GetComponent<Ui::Image>()->Color().a, 0.0f);
    EXPECT_FALSE(background->GetComponent<Ui::Image>()->Enabled());
}

TEST_F(DialogueBridgeTest, MenuOptionsTranslateEachTimeAndHideWhenVisitedOrAsked) {
    auto& chart = Load(R"(
variables: {secret: boolean, closed: boolean}
blocks:
  Start:
    - TransMenu: {text: {en: "Ask {$secret}", ja: "聞く"}, targetBlock: Ask, hideIfVisited: true}
    - TransMenu: {text: {en: Secret, ja: 秘密}, targetBlock: Ask, hideThisOption: {variable: secret}}
    - TransMenu: {text: {en: Leave, ja: 去る}, targetBlock: Leave, interactable: {variable: closed}}
  Ask: []
  Leave: []
)");
    chart.SetBooleanVariable("secret", true);
    chart.ExecuteBlock("Start");
    Step();
    // {$secret} is replaced by the variable's value. The second option is hidden because secret is
    // true, while Leave stays listed although closed is false: an option that cannot be chosen is
    // still displayed.
    EXPECT_EQ(menu->DisplayedOptions(), (std::vector<std::string>{"Ask true", "Leave"}));
    // Choosing runs Ask, which counts as visited from then on even though it has no commands.
    menu->Choose(0);
    Step();
    Localization::SetCurrent(Language::Japanese);
    chart.SetBooleanVariable("secret", false);
    // The same commands run again with the other language and secret now false, so both the texts
    // and the hiding must be worked out afresh.
    chart.ExecuteBlock("Start");
    Step();
    EXPECT_EQ(menu->DisplayedOptions(), (std::vector<std::string>{"秘密", "去る"})) << "Ask was visited";
    menu->Clear();
    Localization::SetCurrent(Language::English);
}

TEST_F(DialogueBridgeTest, TheEndShopBlockStartsOnceTheWatchedWindowHides) {
    auto& chart = Load(R"(
variables: {back: boolean}
blocks:
  EndShop: [{SetVariable: {variable: back, value: true}}]
)");
    Object& shop = Object::Create("ShopCanvas");
    bridge->StartRoutine(bridge->MonitorSceneObjectHidden(&shop, &chart, "EndShop"));
    // The routine runs on the bridge and must keep waiting as long as the window shows.
    Step(5);
    EXPECT_FALSE(chart.FindBlock("EndShop")->IsExecuting());
    shop.SetActive(false);
    // Time for the routine to see the change and for the block to set its variable.
    Step(2);
    EXPECT_TRUE(chart.GetBooleanVariable("back"));

    // A chart without the block simply goes on; a chart that went away is left alone.
    Object& other = Object::Create("ShopCanvas");
    bridge->StartRoutine(bridge->MonitorSceneObjectHidden(&other, &chart, "NoSuchBlock"));
    // The window is destroyed rather than hidden while the routine watches it, and the chart lacks
    // the block asked for, so nothing may start.
    Object::Destroy(other);
    Step(2);
    EXPECT_FALSE(chart.HasExecutingBlocks());
}

TEST_F(DialogueBridgeTest, TheCheckKnowsTheGameCommandsAndTheirTerms) {
    // A plain string as storyText names a term, where the other tests give the words themselves in
    // a map by language.
    auto& chart = Load(R"(
variables: {ok: boolean}
blocks:
  Start:
    - TransSay: {transTalkerName: Talker/nobody, storyText: Talk/missing}
    - TransMenu: {text: {en: Go, ja: 行く}, targetBlock: Nowhere, interactable: {variable: ghost}}
)");
    auto problems = Dialogue::ChartLoader::Check(chart, [](std::string_view t) { return Localization::Has(t); });
    // The order is compared too. Commands count from 1, and for the first one the story text is
    // reported before the talker, though the chart lists them the other way round.
    std::vector<std::string> expected{
        "Dialogue/Test: block 'Start' command 1 (TransSay): unknown term 'Talk/missing'",
        "Dialogue/Test: block 'Start' command 1 (TransSay): unknown term 'Talker/nobody'",
        "Dialogue/Test: block 'Start' command 2 (TransMenu): unknown block 'Nowhere'",
        "Dialogue/Test: block 'Start' command 2 (TransMenu): unknown variable 'ghost'",
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace
