/*
 * Runs flowcharts parsed from inline YAML frame by frame and compares their variables, the dialogs
 * and the order of the signals they raise. A test loads a chart, starts a block with ExecuteBlock,
 * which raises the start signal at once, and then calls Step so that the commands run. World,
 * Clock and Localization are shared by the whole process, so the fixture sets them up afresh
 * before each test. The last two tests run no frames: they cover what the loader rejects while
 * parsing and what its separate check reports afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/io/YamlDocument.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using namespace Engine;
using namespace Engine::Dialogue;

namespace {

// Fixture that records block and menu signals in trace as short strings, so that a test can
// compare the whole order of events, across blocks, with one vector.
class FlowchartTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        Localization::Clear();
        starts_ = Signals::BlockStart().Connect([this](Block& b) { trace.push_back("start " + b.Name()); });
        ends_ = Signals::BlockEnd().Connect([this](Block& b) { trace.push_back("end " + b.Name()); });
        menuStarts_ = Signals::MenuStart().Connect([this](MenuDialog&) { trace.push_back("menu start"); });
        menuEnds_ = Signals::MenuEnd().Connect([this](MenuDialog&) { trace.push_back("menu end"); });
    }
    // Runs before the fixture's members are destroyed, so a handler that fires during the reset
    // still has trace to write to.
    void TearDown() override { World::Get().Reset(); }

    // Parses into a component that belongs to a new object, so the reference is good only as long
    // as that object lives. The names passed here come back in messages: "test.yaml" in parse
    // errors, "Test/chart" in the problems Check reports.
    Flowchart& Load(std::string_view yaml) {
        Object& o = Object::Create("chart");
        Flowchart& chart = o.AddComponent<Flowchart>();
        ChartLoader::Parse(YamlDocument::Parse(yaml, "test.yaml"), "Test/chart", chart);
        return chart;
    }
    // A frame is 1/30 of a second, so Step(30) passes one second and a Wait of 0.5 takes about 15
    // frames.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) World::Get().Frame(1.0 / 30);
    }
    // A say dialog and a menu of three options, as a template would build them.
    SayDialog& MakeSay() {
        Object& root = Object::Create("Say");
        // The child names come from the constants of SayDialog, and StoryText below finds its
        // label through the same ones.
        Object& area = Object::Create(SayDialog::kClickArea, &root);
        area.AddComponent<Ui::Button>();
        Object::Create(SayDialog::kStoryText, &area).AddComponent<Ui::Label>();
        Object& plate = Object::Create("NamePlate", &area);
        Object::Create(SayDialog::kNameText, &plate).AddComponent<Ui::Label>();
        auto& say = root.AddComponent<SayDialog>();
        // The Say commands in the charts name no dialog, so what they write goes to the active
        // one.
        SayDialog::SetActive(&say);
        return say;
    }
    MenuDialog& MakeMenu() {
        Object& root = Object::Create("Menu");
        // Three buttons named "Option 1" to "Option 3", each with its label on a child called
        // "Text"; the menu test declares as many options.
        for (int i = 1; i <= 3; ++i) {
            Object& b = Object::Create("Option " + std::to_string(i), &root);
            b.AddComponent<Ui::Button>();
            Object::Create("Text", &b).AddComponent<Ui::Label>();
        }
        auto& menu = root.AddComponent<MenuDialog>();
        MenuDialog::SetActive(&menu);
        return menu;
    }
    // Reads what the label shows at this moment, while say.Text() is the whole text. The two
    // differ as long as the dialog is still writing.
    static std::string StoryText(SayDialog& say) {
        return say.Owner().FindDeep(SayDialog::kStoryText)->GetComponent<Ui::Label>()->GetText();
    }

    std::vector<std::string> trace;

  private:
    // Declared after trace and therefore destroyed before it, which matters because the handlers
    // write into trace.
    Signal<Block&>::Connection starts_, ends_;
    Signal<MenuDialog&>::Connection menuStarts_, menuEnds_;
};

TEST_F(FlowchartTest, AStartedBlockRunsAtOnceButItsFirstCommandWaitsForTheNextFrame) {
    Flowchart& chart = Load(R"(
variables: {gold: integer, rich: boolean}
blocks:
  Start:
    - If: {variable: gold, op: ">=", value: 100}
    - SetVariable: {variable: rich, value: true}
    - End: {}
)");
    EXPECT_TRUE(chart.ExecuteBlock("Start"));
    EXPECT_TRUE(chart.FindBlock("Start")->IsExecuting());
    EXPECT_TRUE(chart.HasExecutingBlocks());
    // The refused call leaves no mark: the trace keeps a single start, and ExecutionCount is 1 at
    // the end.
    EXPECT_FALSE(chart.ExecuteBlock("Start")) << "a running block is not started again";
    EXPECT_EQ(trace, std::vector<std::string>{"start Start"});
    chart.SetIntegerVariable("gold", 150);  // the caller sets what the chart reads after the start call
    Step();
    EXPECT_TRUE(chart.GetBooleanVariable("rich"));
    EXPECT_FALSE(chart.HasExecutingBlocks());
    EXPECT_EQ(trace, (std::vector<std::string>{"start Start", "end Start"}));
    EXPECT_EQ(chart.FindBlock("Start")->ExecutionCount(), 1);
    EXPECT_FALSE(chart.FindBlock("Start")->WasStopped());
}

// The inner If sits in the third branch and its End closes only that one, so the Else still
// belongs to the outer If. The last command runs after whichever branch was taken and appends one
// dot, which shows that the branches meet again behind the outer End.
TEST_F(FlowchartTest, ConditionsTakeTheFirstBranchThatHolds) {
    Flowchart& chart = Load(R"(
variables: {n: integer, branch: string, limit: integer}
blocks:
  Start:
    - If: {variable: n, op: "<", value: 0}
    - SetVariable: {variable: branch, value: negative}
    - ElseIf: {variable: n, is: 0}
    - SetVariable: {variable: branch, value: zero}
    - ElseIf: {variable: n, op: ">", value: {variable: limit}}
    - SetVariable: {variable: branch, value: big}
    - If: {variable: n, op: ">=", value: 1000}
    - SetVariable: {variable: branch, value: huge}
    - End: {}
    - Else: {}
    - SetVariable: {variable: branch, value: small}
    - End: {}
    - SetVariable: {variable: branch, op: "+=", value: "."}
)");
    chart.SetIntegerVariable("limit", 10);
    // 5000 first takes the "big" branch and is then overwritten by the inner If. 10 is not greater
    // than the limit of 10, so it falls through to Else.
    for (auto [n, branch] : {std::pair{-5, "negative."}, {0, "zero."}, {11, "big."}, {5000, "huge."}, {10, "small."}}) {
        chart.SetStringVariable("branch", "");
        chart.SetIntegerVariable("n", n);
        chart.ExecuteBlock("Start");
        Step();
        EXPECT_EQ(chart.GetStringVariable("branch"), branch) << "n = " << n;
    }
}

TEST_F(FlowchartTest, SetVariableAppliesEachOperation) {
    Flowchart& chart = Load(R"(
variables: {i: {type: integer, value: 7}, f: {type: float, value: 1.5}, b: boolean, s: {type: string, value: ab}}
blocks:
  Add: [{SetVariable: {variable: i, op: "+=", value: 5}}]
  Sub: [{SetVariable: {variable: i, op: "-=", value: 10}}]
  Mul: [{SetVariable: {variable: f, op: "*=", value: 3}}]
  Div: [{SetVariable: {variable: i, op: "/=", value: 2}}]
  DivZero: [{SetVariable: {variable: i, op: "/=", value: 0}}]
  Toggle: [{SetVariable: {variable: b, op: toggle}}]
  Append: [{SetVariable: {variable: s, op: "+=", value: c}}]
  Copy: [{SetVariable: {variable: i, value: {variable: i}}}, {SetVariable: {variable: f, op: "=", value: {variable: i}}}]
)");
    // One frame is enough, because commands that do not wait run on in the same frame; Copy gets
    // through both of its commands this way. Values carry over from one run to the next, so the
    // order of the calls below matters: i goes 7, 12, 2.
    auto run = [&](const char* block) {
        chart.ExecuteBlock(block);
        Step();
    };
    run("Add");
    EXPECT_EQ(chart.GetIntegerVariable("i"), 12);
    run("Sub");
    EXPECT_EQ(chart.GetIntegerVariable("i"), 2);
    run("Mul");
    EXPECT_FLOAT_EQ(chart.GetFloatVariable("f"), 4.5f);
    // -7 / 2 is -3.5: cutting toward zero gives -3, where rounding down would give -4.
    chart.SetIntegerVariable("i", -7);
    run("Div");
    EXPECT_EQ(chart.GetIntegerVariable("i"), -3) << "whole numbers divide toward zero";
    run("DivZero");
    EXPECT_EQ(chart.GetIntegerVariable("i"), -3) << "a division by zero leaves the value";
    run("Toggle");
    EXPECT_TRUE(chart.GetBooleanVariable("b"));
    run("Toggle");
    EXPECT_FALSE(chart.GetBooleanVariable("b"));
    run("Append");
    EXPECT_EQ(chart.GetStringVariable("s"), "abc");
    run("Copy");
    // Copy first assigns i to itself, then the integer -3 to the float f, so a whole number is
    // accepted for a float variable.
    EXPECT_FLOAT_EQ(chart.GetFloatVariable("f"), -3.0f);
    // A whole float prints without decimals, and a placeholder with an unknown name stays in the
    // text as it is.
    EXPECT_EQ(chart.SubstituteVariables("{$i} {$f} {$b} {$s} {$none}"), "-3 -3 false abc {$none}");
}

// A Call without a mode stops its caller, so "never" must not reach the log. With continue the
// caller goes on at once; with wait it goes on when the target has ended.
TEST_F(FlowchartTest, CallsStopContinueOrWaitForTheirTarget) {
    Flowchart& chart = Load(R"(
variables: {log: string}
blocks:
  Stop:
    - Call: {targetBlock: Other}
    - SetVariable: {variable: log, op: "+=", value: "never"}
  Continue:
    - Call: {targetBlock: Other, mode: continue}
    - SetVariable: {variable: log, op: "+=", value: "caller "}
  Wait:
    - Call: {targetBlock: Slow, mode: wait}
    - SetVariable: {variable: log, op: "+=", value: "caller "}
  Other:
    - SetVariable: {variable: log, op: "+=", value: "other "}
  Slow:
    - Wait: {duration: 0.5}
    - SetVariable: {variable: log, op: "+=", value: "slow "}
)");
    chart.ExecuteBlock("Stop");
    // The first frame runs the Call, the second the target's own first command.
    Step(2);
    EXPECT_EQ(chart.GetStringVariable("log"), "other ");
    EXPECT_EQ(trace, (std::vector<std::string>{"start Stop", "end Stop", "start Other", "end Other"}))
        << "the caller ends before the target starts";
    // A caller left through a stopping Call counts as stopped, unlike a block that reaches its
    // last command.
    EXPECT_TRUE(chart.FindBlock("Stop")->WasStopped());

    chart.SetStringVariable("log", "");
    chart.ExecuteBlock("Continue");
    Step(2);
    EXPECT_EQ(chart.GetStringVariable("log"), "caller other ") << "the target's first command waits a frame";

    chart.SetStringVariable("log", "");
    chart.ExecuteBlock("Wait");
    // Slow waits half a second, about 15 frames, so nothing is logged after 10 and both entries
    // are there after 20.
    Step(10);
    EXPECT_EQ(chart.GetStringVariable("log"), "") << "still waiting for the target";
    EXPECT_TRUE(chart.FindBlock("Wait")->IsExecuting());
    Step(10);
    EXPECT_EQ(chart.GetStringVariable("log"), "slow caller ");
    EXPECT_FALSE(chart.HasExecutingBlocks());
}

// The Jump in Count leaves its If from the inside, and the five rounds fit in one frame. Forever
// has no command that waits, so without a limit its frame would never return; the block is broken
// off and marked as stopped.
TEST_F(FlowchartTest, JumpsLoopWithinTheirBlockAndARunawayLoopIsStopped) {
    Flowchart& chart = Load(R"(
variables: {n: integer}
blocks:
  Count:
    - Label: {key: again}
    - SetVariable: {variable: n, op: "+=", value: 1}
    - If: {variable: n, op: "<", value: 5}
    - Jump: {label: again}
    - End: {}
  Forever:
    - Label: {key: top}
    - Jump: {label: top}
)");
    chart.ExecuteBlock("Count");
    Step();
    EXPECT_EQ(chart.GetIntegerVariable("n"), 5);
    chart.ExecuteBlock("Forever");
    Step();
    EXPECT_FALSE(chart.FindBlock("Forever")->IsExecuting());
    EXPECT_TRUE(chart.FindBlock("Forever")->WasStopped());
}

TEST_F(FlowchartTest, StoppingRaisesTheEndSignalAndDropsPendingStarts) {
    Flowchart& chart = Load(R"(
variables: {done: boolean}
blocks:
  Start: [{Wait: {duration: 5}}, {SetVariable: {variable: done, value: true}}]
  Late: [{SetVariable: {variable: done, value: true}}]
)");
    chart.ExecuteBlock("Start");
    Step(3);
    chart.ExecuteBlock("Late");
    // Both blocks raise their end signal, even Late, so listeners see an end for every start in
    // this trace.
    chart.StopAllBlocks();  // Late's first command has not run yet
    EXPECT_EQ(trace, (std::vector<std::string>{"start Start", "start Late", "end Start", "end Late"}));
    // 300 frames are ten seconds, well past the wait of five, so a command left over from either
    // block would have set done by now.
    Step(300);
    EXPECT_FALSE(chart.GetBooleanVariable("done"));

    trace.clear();
    chart.ExecuteBlock("Start");
    // The chart belongs to this object, so the reference must not be used after this; the checks
    // below read only trace.
    Object::Destroy(chart.Owner());
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"start Start", "end Start"}))
        << "a chart that goes away ends its blocks";
}

TEST_F(FlowchartTest, RandomRollsStayInsideTheirRange) {
    Flowchart& chart = Load(R"(
variables: {roll: integer, top: {type: integer, value: 3}, chance: float}
blocks:
  Roll: [{RandomInteger: {variable: roll, min: 1, max: {variable: top}}}, {RandomFloat: {variable: chance, min: 2, max: 2.5}}]
)");
    // A fixed seed makes the 200 rolls the same on every run, so the checks on seen cannot fail by
    // chance.
    Random::Global().InitState(42);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 200; ++i) {
        chart.ExecuteBlock("Roll");
        Step();
        int roll = chart.GetIntegerVariable("roll");
        // These two bounds are ASSERTs because roll is used as an index into seen, which has slots
        // 0 to 4; a wild value ends the test before that.
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 3);
        ++seen[roll];
        float chance = chart.GetFloatVariable("chance");
        ASSERT_GE(chance, 2.0f);
        ASSERT_LE(chance, 2.5f);
    }
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[3], 0) << "the top of the range is included";
}

TEST_F(FlowchartTest, SayWritesTheTranslatedTextAndWaitsForATap) {
    SayDialog& say = MakeSay();
    Flowchart& chart = Load(R"(
variables: {gold: integer, heard: boolean}
blocks:
  Start:
    - Say: {text: {en: "You found {$gold} gold.", ja: "{$gold}ゴールドを見つけた。"}}
    - Say: {text: "Plain/untranslated", waitForClick: false}
    - SetVariable: {variable: heard, value: true}
)");
    chart.SetIntegerVariable("gold", 12);
    chart.ExecuteBlock("Start");
    Step();
    EXPECT_TRUE(say.IsSaying());
    EXPECT_EQ(say.Text(), "You found 12 gold.");
    // After one frame only part of the text is on the label, although Text() already holds the
    // whole sentence with the variable filled in.
    EXPECT_LT(StoryText(say).size(), say.Text().size()) << "written out letter by letter";
    say.Tap();
    EXPECT_EQ(StoryText(say), "You found 12 gold.") << "a tap while writing shows it whole";
    EXPECT_TRUE(say.IsWaitingForClick());
    // The first tap completes the text, the second ends the Say. The next Say begins inside this
    // call, with no frame between.
    say.Tap();
    EXPECT_EQ(say.Text(), "Plain/untranslated") << "a term without a translation shows itself";
    // With waitForClick off no tap is needed: one second is enough to write the 18 letters and let
    // the chart go on to SetVariable.
    Step(30);
    EXPECT_TRUE(chart.GetBooleanVariable("heard"));

    // The chart is not loaded again, so the language is chosen when a Say runs, and {$gold} is
    // filled in after the translation is picked.
    Localization::SetCurrent(Language::Japanese);
    chart.ExecuteBlock("Start");
    Step();
    EXPECT_EQ(say.Text(), "12ゴールドを見つけた。");
    chart.StopAllBlocks();
    EXPECT_FALSE(say.Owner().ActiveSelf()) << "a stopped say leaves nothing on screen";
    Localization::SetCurrent(Language::English);
}

TEST_F(FlowchartTest, MenuOptionsStartTheirBlockAndClearingEndsTheMenu) {
    MenuDialog& menu = MakeMenu();
    Flowchart& chart = Load(R"(
variables: {locked: {type: boolean, value: true}, picked: string}
blocks:
  Start:
    - Menu: {text: {en: Left, ja: 左}, targetBlock: Left, hideIfVisited: true}
    - Menu: {text: {en: Right, ja: 右}, targetBlock: Right}
    - Menu: {text: {en: Secret, ja: 秘密}, targetBlock: Right, hide: {variable: locked}}
  Left: [{SetVariable: {variable: picked, value: left}}]
  Right: [{SetVariable: {variable: picked, value: right}}]
)");
    chart.ExecuteBlock("Start");
    Step();
    EXPECT_EQ(menu.DisplayedOptions(), (std::vector<std::string>{"Left", "Right"}));
    EXPECT_FALSE(chart.HasExecutingBlocks()) << "the block ends; the menu waits";
    // The menu closes before the chosen block starts, as the trace shows: "menu end" comes before
    // "start Left". Two options were shown, yet "menu start" appears once.
    menu.Choose(0);
    Step();
    EXPECT_EQ(chart.GetStringVariable("picked"), "left");
    EXPECT_EQ(trace, (std::vector<std::string>{"start Start", "menu start", "end Start", "menu end", "start Left",
                                               "end Left"}));

    chart.SetBooleanVariable("locked", false);
    chart.ExecuteBlock("Start");
    Step();
    // Left has run once, so hideIfVisited now takes it out, while Secret appears because locked
    // was set to false.
    EXPECT_EQ(menu.DisplayedOptions(), (std::vector<std::string>{"Right", "Secret"})) << "Left was visited";
    trace.clear();
    // Clearing raises the end signal but starts no option's block.
    menu.Clear();
    EXPECT_EQ(trace, std::vector<std::string>{"menu end"});
    EXPECT_EQ(menu.DisplayedOptionsCount(), 0);
}

// Pairs a chart that must not parse with a part of the message it has to give. Lines count from
// one, so a command after two line breaks is reported as test.yaml:3.
TEST_F(FlowchartTest, MalformedChartsNameTheirLine) {
    struct Case {
        const char* yaml;
        const char* problem;
    };
    const Case cases[] = {
        {"blocks:\n  Start:\n    - Shout: {}\n", "test.yaml:3: unknown command 'Shout'"},
        {"blocks:\n  Start:\n    - Say: {text: a, colour: red}\n", "test.yaml:3: 'Say': unknown field 'colour'"},
        {"variables: {a: boolean}\nblocks:\n  Start:\n    - If: {variable: a, is: true}\n",
         "has an If without its End"},
        {"blocks:\n  Start:\n    - Else: {}\n", "'Else' without an If before it"},
        {"blocks:\n  Start:\n    - Jump: {label: nowhere}\n", "test.yaml:3: block 'Start' has no label 'nowhere'"},
        {"variables: {a: number}\nblocks: {}\n", "test.yaml:1: unknown variable type 'number'"},
        {"variables: {a: {type: integer, value: yes}}\nblocks: {}\n", "does not suit the variable's type (Integer)"},
        {"blocks:\n  Start:\n    - Say: {text: {en: Hi}}\n", "'text' has no ja text"},
        {"blocks:\n  Start:\n    - Call: {targetBlock: x, mode: later}\n", "unknown mode 'later'"},
        {"blocks:\n  Start:\n    - SetVariable: {variable: x, op: \"%=\", value: 1}\n", "unknown operation '%='"},
        {"characters: {}\nblocks: {}\n", "unknown field 'characters'"},
    };
    for (const Case& c : cases) {
        // A new chart for each case, so nothing a failed parse has already filled in reaches the
        // next one.
        Flowchart chart;
        try {
            ChartLoader::Parse(YamlDocument::Parse(c.yaml, "test.yaml"), "Test/chart", chart);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.yaml;
        } catch (const std::runtime_error& e) {
            // Looks for a part only, since a message may carry more context around it.
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

// Load accepts this chart: a name that leads nowhere or an operation that does not suit its type
// is no parse error. Check finds them afterwards and returns all of them in command order instead
// of stopping at the first.
TEST_F(FlowchartTest, TheCheckFindsMissingBlocksVariablesTermsAndMismatchedTypes) {
    Flowchart& chart = Load(R"(
variables: {flag: boolean, name: string}
blocks:
  Start:
    - Call: {targetBlock: Missing}
    - SetVariable: {variable: ghost, value: 1}
    - Say: {text: Talk/unknown}
    - Say: {text: {en: Known, ja: 既知}}
    - If: {variable: name, op: "<", value: a}
    - SetVariable: {variable: flag, op: "+=", value: 1}
    - End: {}
)");
    // The caller supplies the lookup for terms, here the texts Localization holds.
    auto problems = ChartLoader::Check(chart, [](std::string_view t) { return Localization::Has(t); });
    // Commands count from one and an If takes a number too, so the SetVariable inside it is
    // command 6. Command 4 has its texts inline and is not reported. The whole list is compared,
    // so an extra report fails as well.
    std::vector<std::string> expected{
        "Test/chart: block 'Start' command 1 (Call): unknown block 'Missing'",
        "Test/chart: block 'Start' command 2 (SetVariable): unknown variable 'ghost'",
        "Test/chart: block 'Start' command 3 (Say): unknown term 'Talk/unknown'",
        "Test/chart: block 'Start' command 5 (If): 'name' is String and has no order for '<'",
        "Test/chart: block 'Start' command 6 (SetVariable): 'flag' is Boolean: '+=' with Integer does not apply",
    };
    EXPECT_EQ(problems, expected);
}

}  // namespace
