/*
 * Explores a dialogue chart depth first by replaying it from its entry block, one run for each
 * list of decisions. Install registers the commands and makes the narrative manager, Walk keeps
 * the stack of lists still to play, and Run plays one list on a fresh copy of the chart.
 * Conditions and menus ask Decide for their way through the shared pointer to the current path,
 * which also records how many ways there were. Walk reads those records after the run to find the
 * branches still to take.
 */
#include "story/dialogue/ChartWalker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Commands.h"
#include "platform/dialogue/MenuDialog.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/ui/Button.h"
#include "story/dialogue/Dialogues.h"
#include "story/dialogue/MyNarrativeManager.h"

namespace Dialogue = Engine::Dialogue;

namespace ChartWalker {

namespace {

// A path is the list of decisions taken, 0 first; each run records how many ways each decision could go.
struct Path {
    // May be shorter than the run: decisions past its end take way 0.
    std::vector<int> taken;
    std::size_t next = 0;
    // Grows in step with `next`, so entry k belongs to decision k. Decisions past the limit are
    // not entered and so open no further paths.
    std::vector<int> widths;
    bool beyondLimit = false;
};

// Past this many decisions in one run, conditions hold as the variables say and menus take their last option, so
// that a loop the walk keeps open ends as a player would leave it.
constexpr std::size_t kMaxDecisions = 24;
// Counted over all entry blocks of a chart. The decision limit alone is not enough, as 24 two-way
// decisions could make 2^24 paths.
constexpr int kMaxRunsPerChart = 4000;
// Frames last 1/30 second, so these 18,000 are ten minutes of game time.
constexpr int kMaxFramesPerRun = 30 * 600;

// Set only while Run plays a chart. Without it Decide gives 0, and conditions answer as their
// variables say.
Path* current = nullptr;

// Gives the way to go: 0 to `ways` - 1.
int Decide(int ways, int whenBeyond) {
    if (!current || ways <= 1) return 0;
    if (current->next >= kMaxDecisions) {
        current->beyondLimit = true;
        return whenBeyond;
    }
    int choice = current->next < current->taken.size() ? current->taken[current->next] : 0;
    ++current->next;
    current->widths.push_back(ways);
    return choice;
}

// Conditions of the walk: 0 is the outcome the variables give, 1 the other one.
template <class Base>
class WalkCondition : public Base {
  public:
    using Base::Base;
    bool Test() const override {
        bool actual = Base::Test();
        return Decide(2, 0) == 0 ? actual : !actual;
    }
};

// The shop stands open as long as it takes to tap "close": the dialogue goes on at once, and "EndShop" follows.
class ShopStandIn : public Dialogue::Command {
  public:
    explicit ShopStandIn(std::string name, bool opensShop) : name_(std::move(name)), opensShop_(opensShop) {}
    std::string_view Name() const override { return name_; }
    void OnEnter() override {
        Dialogue::Flowchart& chart = GetFlowchart();
        Continue();
        if (opensShop_ && chart.HasBlock("EndShop")) chart.ExecuteBlock("EndShop");
    }

  private:
    std::string name_;
    bool opensShop_;
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

Engine::Handle<MyNarrativeManager> bridge;

void Step() {
    Engine::World::Get().Frame(1.0 / 30);
}

// The interactable options that show, by button.
std::vector<Engine::Object*> OpenOptions(Dialogue::MenuDialog& menu) {
    std::vector<Engine::Object*> out;
    // Buttons are numbered from 1, and the first missing number ends the search. Hidden or
    // disabled ones are skipped but do not end it.
    for (int i = 1;; ++i) {
        Engine::Object* o = menu.Owner().FindDeep(fmt::format("Option {}", i));
        if (!o) break;
        auto* button = o->GetComponent<Engine::Ui::Button>();
        if (o->ActiveSelf() && button && button->Interactable()) out.push_back(o);
    }
    return out;
}

// One run along `path`; gives the problem that stopped it, if any.
std::string Run(const std::string& templatePath, const std::string& entry, Path& path, Report& report,
                bool& reachedEnd) {
    Engine::Object* object = Engine::Templates::Instantiate(templatePath);
    auto* chart = object ? object->GetComponent<Dialogue::Flowchart>() : nullptr;
    if (!chart) return "the chart cannot be made";
    Engine::Handle<Dialogue::Flowchart> alive(chart);
    // Stays empty when no block is called "end" in any case; the run is then not asked to reach
    // one.
    std::string endName;
    for (auto& b : chart->Blocks())
        if (Lower(b->Name()) == "end") endName = b->Name();
    reachedEnd = false;
    Engine::Signal<Dialogue::Block&>::Connection ends = Dialogue::Signals::BlockEnd().Connect([&](Dialogue::Block& b) {
        // An end block that was stopped, or one in another chart, does not count.
        if (&b.Chart() == alive.Get() && b.Name() == endName && !b.WasStopped()) reachedEnd = true;
    });
    // Set before the block starts, so that a condition tested inside the call already follows the
    // path.
    current = &path;
    chart->ExecuteBlock(entry);
    std::string problem;
    Dialogue::SayDialog* say = Dialogue::SayDialog::Active();
    Dialogue::MenuDialog* menu = Dialogue::MenuDialog::Active();
    int frame = 0;
    for (; frame < kMaxFramesPerRun; ++frame) {
        Step();
        if (say && say->IsSaying()) {
            // A line may take several taps. It is counted on a tap that finds it waiting, so lines
            // that do not wait for a click are left out.
            if (say->IsWaitingForClick()) ++report.lines;
            say->Tap();
            continue;
        }
        bool menuUp = menu && menu->DisplayedOptionsCount() > 0;
        // The blocks must be idle first, since a running one may still add options to the menu.
        if (menuUp && !chart->HasExecutingBlocks()) {
            auto options = OpenOptions(*menu);
            if (options.empty()) {
                problem = "a menu offers nothing that can be chosen";
                break;
            }
            int pick = Decide(static_cast<int>(options.size()), static_cast<int>(options.size()) - 1);
            ++report.choices;
            // The pick is a position among the open options, while Choose takes the button's own
            // index. With options 1 and 3 open, pick 1 is "Option 3", whose number starts at
            // character 7, and gives Choose(2).
            menu->Choose(pick < 0 ? 0 : std::stoi(options[pick]->Name().substr(7)) - 1);
            continue;
        }
        if (!menuUp && !chart->HasExecutingBlocks()) break;
    }
    current = nullptr;
    // The first problem found is kept, so each later check runs only if there is none yet. A run
    // that ends by itself leaves the loop with `frame` below the limit.
    if (problem.empty() && frame >= kMaxFramesPerRun) problem = "does not end";
    if (problem.empty() && bridge && bridge->IsNarrativeTalking()) problem = "ends with the dialogue still talking";
    if (problem.empty() && !endName.empty() && !reachedEnd)
        problem = fmt::format("ends without reaching its block '{}'", endName);
    if (alive) Engine::Object::Destroy(alive->Owner());
    // Options left over from a broken-off run would otherwise look like the next run's menu.
    if (menu) menu->Clear();
    Step();
    return problem;
}

// Each decision reads as way/ways: taken {0, 1} with widths {2, 3} gives "decisions 0/2 1/3".
std::string Describe(const Path& path) {
    std::string s;
    for (std::size_t i = 0; i < path.next && i < path.widths.size(); ++i)
        s += fmt::format("{}{}/{}", i ? " " : "", i < path.taken.size() ? path.taken[i] : 0, path.widths[i]);
    return s.empty() ? "the first path" : "decisions " + s;
}

}  // namespace

void Install() {
    Quarn::Story::RegisterDialogueCommands();
    Quarn::Story::RegisterDialogueTemplates();
    Dialogue::ChartLoader::RegisterCommand("If", [](const Dialogue::CommandFields& f) {
        return std::make_unique<WalkCondition<Dialogue::If>>(Dialogue::Condition::Read(f));
    });
    Dialogue::ChartLoader::RegisterCommand("ElseIf", [](const Dialogue::CommandFields& f) {
        return std::make_unique<WalkCondition<Dialogue::ElseIf>>(Dialogue::Condition::Read(f));
    });
    // The shop's commands, whose windows the walk does not open. Their fields are accepted as they stand.
    for (auto [name, opens] : {std::pair{"BuyItems", true}, {"SellItems", true}, {"DeleteShopLineUP", false}}) {
        // Copies, because a structured binding cannot be captured by a lambda before C++20, and
        // the lambda is used after the loop has ended.
        std::string n = name;
        bool o = opens;
        Dialogue::ChartLoader::RegisterCommand(n, [n, o](const Dialogue::CommandFields& f) {
            // Asking for the field is what counts here; the value is dropped.
            for (auto& [key, value] : f.Raw().items()) f.Field(key);
            return std::make_unique<ShopStandIn>(n, o);
        });
    }
    Engine::Object& host = Engine::Object::Create("NarrativeManager");
    Engine::Object::DontDestroyOnLoad(host);
    bridge = Engine::Handle<MyNarrativeManager>(&host.AddComponent<MyNarrativeManager>());
    Step();
}

Report Walk(const std::string& path) {
    Report report;
    report.chart = path;
    std::vector<std::string> entries;
    {
        Engine::Object* probe = Engine::Templates::Instantiate(path);
        auto* chart = probe ? probe->GetComponent<Dialogue::Flowchart>() : nullptr;
        if (!chart) {
            report.problems.push_back(path + ": the chart cannot be made");
            return report;
        }
        // A chart without a Start block is walked from each of its blocks in turn.
        if (chart->HasBlock("Start"))
            entries.push_back("Start");
        else
            for (auto& b : chart->Blocks()) entries.push_back(b->Name());
        Engine::Object::DestroyImmediate(*probe);
    }
    for (const std::string& entry : entries) {
        std::vector<std::vector<int>> pending{{}};
        while (!pending.empty()) {
            // Checked before a path is taken off the stack, so a chart with exactly 4000 paths
            // still passes.
            if (report.runs >= kMaxRunsPerChart) {
                report.problems.push_back(fmt::format("{}: more than {} paths", path, kMaxRunsPerChart));
                return report;
            }
            Path p;
            p.taken = std::move(pending.back());
            pending.pop_back();
            bool reachedEnd = false;
            std::string problem = Run(path, entry, p, report, reachedEnd);
            ++report.runs;
            if (!problem.empty())
                report.problems.push_back(fmt::format("{} from '{}', {}: {}", path, entry, Describe(p), problem));
            // Every decision first met on this run opens its other ways as paths of their own.
            for (std::size_t k = p.taken.size(); k < p.widths.size(); ++k)
                for (int alt = 1; alt < p.widths[k]; ++alt) {
                    // A first run with widths {2, 3} pushes {1}, {0, 1} and {0, 2}, and {0, 2} is
                    // played next. Starting at the length of `taken` keeps paths from being played
                    // twice, as the ways of earlier decisions were pushed by the runs that first
                    // met them.
                    std::vector<int> next = p.taken;
                    next.resize(k, 0);
                    next.push_back(alt);
                    pending.push_back(std::move(next));
                }
        }
    }
    return report;
}

}  // namespace ChartWalker
