#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/text/Localization.h"
#include "story/dialogue/ChartWalker.h"

namespace fs = std::filesystem;
namespace Dialogue = Engine::Dialogue;

namespace {

fs::path GameDialogues() {
    return fs::path(HM_SOURCE_DIR) / "content" / "dialogues";
}

void Prepare() {
    Engine::World::Get().Reset();
    Engine::Clock::Reset();
    Engine::Clock::SetVirtual(true);
    Engine::Localization::Load(fs::path(HM_SOURCE_DIR) / "content" / "terms");
    Engine::Localization::SetCurrent(Engine::Language::English);
    ChartWalker::Install();
}

// The content check of the game's charts: every block, variable and term they name exists, in both languages.
TEST(DialogueCharts, EveryChartNamesOnlyWhatExists) {
    Prepare();
    std::vector<std::string> problems;
    std::vector<Dialogue::ChartLoader::ChartFile> charts;
    try {
        charts = Dialogue::ChartLoader::RegisterFolder(GameDialogues(), "Dialogue/");
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    auto inBoth = [](std::string_view term) {
        return Engine::Localization::Find(term, Engine::Language::English) &&
               Engine::Localization::Find(term, Engine::Language::Japanese);
    };
    for (const auto& file : charts) {
        Engine::Object* o = Engine::Templates::Instantiate(file.path);
        ASSERT_TRUE(o) << file.path;
        for (auto& p : Dialogue::ChartLoader::Check(*o->GetComponent<Dialogue::Flowchart>(), inBoth))
            problems.push_back(file.file.string() + ": " + p);
        Engine::Object::DestroyImmediate(*o);
    }
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
}

// Every chart is played along every branch, each menu option and each outcome of each condition, to its end.
TEST(DialogueCharts, EveryBranchOfEveryChartReachesItsEnd) {
    Prepare();
    auto charts = Dialogue::ChartLoader::RegisterFolder(GameDialogues(), "Dialogue/");
    for (const auto& file : charts) {
        ChartWalker::Report report = ChartWalker::Walk(file.path);
        EXPECT_TRUE(report.problems.empty()) << fmt::format("{}", fmt::join(report.problems, "\n"));
        EXPECT_GT(report.runs, 0) << file.path;
        std::printf("%s: %d paths, %d choices, %d lines\n", file.path.c_str(), report.runs, report.choices,
                    report.lines);
    }
}

// The walk itself, on a small chart whose paths are counted by hand: a menu of two, one of which tests a flag.
TEST(DialogueCharts, TheWalkTakesEveryWayAndNamesTheOneThatStrands) {
    Prepare();
    fs::path folder = fs::temp_directory_path() / fmt::format("walk-{}", ::getpid());
    fs::create_directories(folder);
    std::ofstream(folder / "fork.yaml") << R"(
variables: {brave: boolean, tries: integer}
blocks:
  Start:
    - TransSay: {storyText: {en: "A fork.", ja: "分かれ道。"}}
    - TransMenu: {text: {en: Left, ja: 左}, targetBlock: Left}
    - TransMenu: {text: {en: Right, ja: 右}, targetBlock: Right}
  Left:
    - If: {variable: brave, is: true}
    - Call: {targetBlock: end}
    - Else: {}
    - TransSay: {storyText: {en: "Lost.", ja: "迷った。"}}
    - End: {}
  Right:
    - Label: {key: again}
    - SetVariable: {variable: tries, op: "+=", value: 1}
    - If: {variable: tries, op: "<", value: 3}
    - Jump: {label: again}
    - End: {}
    - Call: {targetBlock: end}
  end: []
)";
    auto charts = Dialogue::ChartLoader::RegisterFolder(folder, "Walk/");
    ASSERT_EQ(charts.size(), 1u);
    ChartWalker::Report report = ChartWalker::Walk("Walk/fork");
    fs::remove_all(folder);
    // Left: brave as set (false: lost) and forced (true: end). Right: the loop test taken as the variables say and
    // forced the other way at each of its first decisions, until the walk lets the variables decide.
    ASSERT_EQ(report.problems.size(), 1u) << fmt::format("{}", fmt::join(report.problems, "\n"));
    EXPECT_NE(report.problems[0].find("ends without reaching its block 'end'"), std::string::npos)
        << report.problems[0];
    EXPECT_NE(report.problems[0].find("decisions 0/2 0/2"), std::string::npos) << "the stranded way: Left, not brave";
    EXPECT_GE(report.runs, 4);
}

}  // namespace
