/*
 * Follows mini events through their life: a seed draws the scenario, a record is stored, a chart
 * plays, the outcome is applied and the record is deleted. The charts are short YAML texts
 * registered under the paths the game opens, so the game's own starters run on them while Run
 * moves time. Many tests watch three traces: the chart object, the record and the perception
 * effect that pick_around_map leaves. An event that reaches its end loses chart and record; one
 * cut short still applies its outcome but keeps its record.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/BattleManager.h"
#include "items/loot/LootTest.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/io/YamlDocument.h"
#include "platform/text/Localization.h"
#include "player/activity/PlayerActivityState.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/timed/PotionEffects.h"
#include "story/OnFinishEventDeleter.h"
#include "story/minievents/IRunable.h"
#include "story/minievents/MiniEventDB.h"
#include "story/minievents/MiniEventFlowChartController.h"
#include "story/minievents/MiniEventManager.h"
#include "story/minievents/NoSymbolMiniEventStarter.h"
#include "worldmap/MapEventSymbol.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using Engine::Object;
using Scenario = MiniEventManager::Scenario;
using SymbolType = MiniEventManager::SymbolType;

// A chart that plays without dialogs: it goes straight from "Start" to its end block.
constexpr std::string_view kStraightToEnd = R"(
blocks:
  Start:
    - Call: {targetBlock: end}
  end: []
)";

// The scenario charts of these tests, registered under the paths the game opens, on a player with the map tables
// and an effect holder.
class MiniEventFlowTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        // Both tables have to exist before a test starts an event or inserts a map row.
        MiniEventDB::CreateTable();
        MapItemGen::InitMapObjectTable();
        Object& holder = Object::Create(PlayerEffectHook::kTag);
        holder.SetTag(PlayerEffectHook::kTag);
        Locator::ProvidePlayerEffectHook(&holder.AddComponent<PlayerEffectHook>());
        // Scenario charts are registered under their Japanese paths. In English, a missing English
        // chart would log a warning first, and that would land in warnings_.
        Engine::Localization::SetCurrent(Engine::Language::Japanese);
        // The listener holds the fixture's address, so TearDown must remove it before the fixture
        // goes. Only warnings are kept, each copied out of the view it arrives in.
        logToken_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view text) {
            if (level == Engine::Log::Level::Warning) warnings_.emplace_back(text);
        });
    }
    void TearDown() override {
        Engine::Log::RemoveListener(logToken_);
        // The templates outlive the test. Each path is given a builder that adds nothing, so a
        // later test that opens it gets no chart of this one.
        for (const std::string& path : registered_) Engine::Templates::Register(path, [](Object&) {});
        LootTest::TearDown();
    }

    // Registering a path again replaces its builder, and one test relies on this to swap a waiting
    // chart for one that ends at once. The text is copied into the builder, which parses it anew
    // for each object it fills.
    void Chart(const std::string& path, std::string yaml) {
        registered_.push_back(path);
        Engine::Templates::Register(path, [path, yaml](Object& root) {
            auto& chart = root.AddComponent<Engine::Dialogue::Flowchart>();
            Engine::Dialogue::ChartLoader::Parse(Engine::YamlDocument::Parse(yaml, path + ".yaml"), path, chart);
        });
    }
    void Chart(Scenario scenario, std::string yaml) { Chart(MiniEventManager::JapaneseResPath(scenario), yaml); }

    static bool Exists(const Engine::Handle<Object>& object) { return object.Get() != nullptr; }
    // The outcome of pick_around_map is one PerceptionEffect on the player, so this count tells
    // whether the outcome was applied, and how often.
    int Perceptions() { return static_cast<int>(Locator::GetPlayerEffectHook()->CountEffect<PerceptionEffect>()); }

    std::vector<std::string> warnings_;
    std::vector<std::string> registered_;
    int logToken_ = 0;
};

// The scenario a symbol of that seed must draw: five dry value draws, then one index into the list.
template <std::size_t N>
Scenario Drawn(std::int32_t seed, const std::array<Scenario, N>& list) {
    // Repeats the game's drawing step by step to have something to compare with. The number of dry
    // draws must match the game's, since one more or less would shift the index to another random
    // value.
    Engine::Random random(seed);
    for (int i = 0; i < 5; ++i) random.Value();
    // Range leaves out its upper bound, so the index runs from 0 to N - 1 and stays within the
    // list.
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(N)))];
}

TEST_F(MiniEventFlowTest, ASymbolsSeedAloneDrawsItsScenarioAndTheRecordKeepsIt) {
    std::map<Scenario, int> seen;
    // A negative seed and the largest 32-bit one are included, as both must survive being stored
    // and still draw the same scenario.
    for (std::int32_t seed : {1, 2, 3, 77, 4242, -9, 123456789, 2147483647}) {
        const std::int64_t mapEvent = MiniEventManager::GenEvent(seed, SymbolType::map, 3, 1'900'000'000);
        const std::int64_t rareEvent = MiniEventManager::GenEvent(seed, SymbolType::map, 5, 1'900'000'000);
        // The field symbol draws from its own list, so the same seed may give it another story
        // than the map symbol.
        const std::int64_t fieldEvent = MiniEventManager::GenEvent(seed, SymbolType::field, 3, -1);
        const MiniEventDB::EventParam record = MiniEventDB::Load(mapEvent);
        EXPECT_EQ(record, (MiniEventDB::EventParam{1, Drawn(seed, MiniEventManager::MapScenarios),
                                                   MiniEventManager::State::generated, seed, 1'900'000'000}))
            << "seed " << seed;
        EXPECT_EQ(MiniEventDB::Load(rareEvent).scenario, record.scenario) << "the rarity takes no part";
        EXPECT_EQ(MiniEventDB::Load(fieldEvent).scenario, Drawn(seed, MiniEventManager::FieldScenarios));
        ++seen[record.scenario];
    }
    // Eight seeds must give at least four different scenarios, which a draw that ignored the seed
    // would fail.
    EXPECT_GT(seen.size(), 3u) << "different seeds meet different stories";
    // Symbol type none has no list to draw from, so it is refused instead of giving some default
    // scenario.
    EXPECT_THROW(MiniEventManager::ChooseScenario(SymbolType::none, 3), std::logic_error);
}

TEST(MiniEventManager, TheScenarioNumberGivesTheWayAnEventIsPlayed) {
    using ET = MiniEventManager::EventType;
    // The enumerator's number decides how a scenario is played, one range for each type: 1 to
    // 999999 very_quick, from there to 1999999 quick, and then to 2999999 field. So
    // encount_blacksmith, stored as 1000001, is quick. The cases sit on both sides of each border;
    // most of these numbers have no enumerator, hence the cast.
    for (auto [number, type] : {std::pair{-1, ET::none},
                                {0, ET::none},
                                {1, ET::very_quick},
                                {999999, ET::very_quick},
                                {1000000, ET::quick},
                                {1999999, ET::quick},
                                {2000000, ET::field},
                                {2999999, ET::field},
                                {3000000, ET::none}})
        EXPECT_EQ(MiniEventManager::GetEventType(static_cast<Scenario>(number)), type) << number;
    // A scenario added to the enumeration without something to run it fails here; only none may be
    // refused.
    for (Scenario scenario : Engine::EnumValues<Scenario>()) {
        if (scenario == Scenario::none)
            EXPECT_THROW(MiniEventManager::CreateRunable(scenario), std::logic_error);
        else
            EXPECT_NE(MiniEventManager::CreateRunable(scenario), nullptr) << Engine::EnumName(scenario);
    }
}

TEST_F(MiniEventFlowTest, AnEventEndsAtItsEndBlockInAnyLetterCaseAndClearsItsRecordAway) {
    // Each round registers the chart anew, with the end block spelled the same way in the call and
    // in the declaration.
    for (std::string endName : {"end", "End", "END"}) {
        Chart(Scenario::pick_around_map,
              "blocks:\n  Start:\n    - Call: {targetBlock: " + endName + "}\n  " + endName + ": []\n");
        // Clears the effect left by the round before, so that the count of one at the end belongs
        // to this round.
        for (PerceptionEffect* effect :
             Locator::GetPlayerEffectHook()->MySceneObject().GetComponents<PerceptionEffect>())
            Object::DestroyImmediate(*effect);
        Object* chart = MiniEvent::NoSymbolMiniEventStarter::Start(Scenario::pick_around_map);
        ASSERT_NE(chart, nullptr);
        // The starter hangs the deleter on the chart object. It carries the id of the event's
        // record, which is how the tests learn it.
        auto* deleter = chart->GetComponent<OnFinishEventDeleter>();
        ASSERT_NE(deleter, nullptr);
        const std::int64_t id = deleter->EventID();
        EXPECT_EQ(MiniEventDB::Load(id).expireTime, -1) << "an event without a symbol never expires";
        EXPECT_TRUE(PlayerActivityState::IsMiniEvent());
        // Run destroys the chart object, so it is watched through a handle; the plain pointer must
        // not be used afterwards.
        Engine::Handle<Object> handle(chart);
        Run(0.2);
        EXPECT_FALSE(Exists(handle)) << endName;
        EXPECT_FALSE(MiniEventDB::HasRecord(id)) << endName;
        EXPECT_EQ(Perceptions(), 1) << "the outcome is applied as the chart goes";
    }
}

TEST_F(MiniEventFlowTest, OnlyTheEventsOwnChartEndsIt) {
    Chart(Scenario::pick_around_map, R"(
blocks:
  Start:
    - Wait: {duration: 2}
    - Call: {targetBlock: end}
  end: []
)");
    Object* chart = MiniEvent::NoSymbolMiniEventStarter::Start(Scenario::pick_around_map);
    ASSERT_NE(chart, nullptr);
    const std::int64_t id = chart->GetComponent<OnFinishEventDeleter>()->EventID();
    Engine::Handle<Object> handle(chart);

    // Another dialogue of the scene (a merchant's talk) reaches an end block of its own.
    Object& other = Object::Create("merchant");
    // Built by hand and not by a starter, so this chart belongs to no event and has no deleter.
    // Its end block bears the same name as the event's, so an end taken from just any flowchart
    // would finish the event too early.
    auto& talk = other.AddComponent<Engine::Dialogue::Flowchart>();
    Engine::Dialogue::ChartLoader::Parse(Engine::YamlDocument::Parse(kStraightToEnd, "merchant.yaml"), "merchant",
                                         talk);
    talk.ExecuteBlock("Start");
    // Half a second is enough for the merchant's chart but not for the event's two-second wait.
    // The later run brings the total to 2.5 seconds and lets the event end by itself.
    Run(0.5);
    EXPECT_TRUE(Exists(handle));
    EXPECT_TRUE(MiniEventDB::HasRecord(id));
    EXPECT_EQ(Perceptions(), 0);

    Run(2);
    EXPECT_FALSE(Exists(handle));
    EXPECT_FALSE(MiniEventDB::HasRecord(id));
}

TEST_F(MiniEventFlowTest, AnEventLeftBeforeItsEndAppliesItsOutcomeAndPlaysAgainFromTheSameSymbol) {
    Chart(Scenario::pick_around_map, R"(
blocks:
  Start:
    - Wait: {duration: 60}
    - Call: {targetBlock: end}
  end: []
)");
    // Which scenario a symbol tells is its seed's: find one that tells of the hilltop.
    std::int32_t seed = 1;
    while (Drawn(seed, MiniEventManager::MapScenarios) != Scenario::pick_around_map) ++seed;
    // The symbol gets a real map_object row, because the row's JSON is where the event's id and
    // the isDeleted mark are kept.
    const std::int64_t row = MapItemGen::InsertMapObject(0, 0, MapEventSymbol::MakeJson4Create(seed, false),
                                                         "event_symbol", seed, 2'000'000'000);
    Object& symbolObj = Object::Create("symbol");
    auto& symbol = symbolObj.AddComponent<MapEventSymbol>();
    // Row id, place, seed and expiry repeat what was inserted above, so that symbol and row agree.
    symbol.Init(row, 0, 0, seed, 2'000'000'000, false, -1, 3);

    Object* chart = symbol.StartEvent();
    ASSERT_NE(chart, nullptr);
    const std::int64_t id = symbol.EventID();
    // The map row keeps the id as text, while a field symbol's row holds a number. The isDeleted
    // mark is text as well, "True" or "False".
    EXPECT_EQ(Json::parse(*MapObject::GetJSONByID(row))["eventID"], std::to_string(id)) << "kept at once";
    Run(0.5);
    // Half a second into a wait of sixty, so the end block is not reached and the record has to
    // stay.
    Object::Destroy(*chart);  // the scene goes before the talk ends
    Run(0.1);
    EXPECT_EQ(Perceptions(), 1);
    EXPECT_TRUE(MiniEventDB::HasRecord(id));
    EXPECT_EQ(Json::parse(*MapObject::GetJSONByID(row))["isDeleted"], "False");

    // Swaps the chart behind the same path for one that ends at once; symbol, row and record stay
    // as they were.
    Chart(Scenario::pick_around_map, std::string(kStraightToEnd));
    Engine::Handle<Object> again(symbol.StartEvent());
    EXPECT_EQ(symbol.EventID(), id) << "the same event plays again";
    Engine::Handle<Object> symbolHandle(&symbolObj);
    // This time the end is reached: chart, record and symbol all go, and the row is only marked.
    Run(0.2);
    EXPECT_FALSE(Exists(again));
    EXPECT_FALSE(MiniEventDB::HasRecord(id));
    EXPECT_FALSE(Exists(symbolHandle));
    EXPECT_EQ(Json::parse(*MapObject::GetJSONByID(row))["isDeleted"], "True") << "the row stays until it expires";
}

TEST_F(MiniEventFlowTest, ASymbolWhoseRowExpiredDuringTheTalkIsLeftGone) {
    Chart(Scenario::pick_around_map, R"(
blocks:
  Start:
    - Wait: {duration: 1}
    - Call: {targetBlock: end}
  end: []
)");
    // The loop ends because pick_around_map is among the map scenarios. The seed is searched for,
    // not written down, so it stays right when that list changes.
    std::int32_t seed = 1;
    while (Drawn(seed, MiniEventManager::MapScenarios) != Scenario::pick_around_map) ++seed;
    const std::int64_t row = MapItemGen::InsertMapObject(0, 0, MapEventSymbol::MakeJson4Create(seed, false),
                                                         "event_symbol", seed, 2'000'000'000);
    Object& symbolObj = Object::Create("symbol");
    auto& symbol = symbolObj.AddComponent<MapEventSymbol>();
    symbol.Init(row, 0, 0, seed, 2'000'000'000, false, -1, 3);
    Engine::Handle<Object> chart(symbol.StartEvent());
    const std::int64_t id = symbol.EventID();
    // Takes the row and then the symbol away while the chart is still in its one-second wait, as
    // an expiry in mid-talk would.
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "delete from map_object where id = ?", {row});
    Object::Destroy(symbolObj);
    // Runs past the wait, so the event ends with neither symbol nor row left. Its record must
    // still be deleted, and marking the symbol as done must not bring the row back.
    Run(1.5);
    EXPECT_FALSE(Exists(chart));
    EXPECT_FALSE(MiniEventDB::HasRecord(id));
    EXPECT_FALSE(MapObject::GetJSONByID(row).has_value()) << "no row is written back";
}

TEST_F(MiniEventFlowTest, ABattleDisposesOfTheStoppedTalkAndKeepsTheEvent) {
    // The manager is provided through the locator before the event starts, so the notice sent
    // below comes from the battle manager the game sees.
    auto& battle = Engine::World::Get().Find("Manager")->AddComponent<BattleManager>();
    Locator::ProvideBattleManager(&battle);
    Chart(Scenario::pick_around_map, R"(
blocks:
  Start:
    - Wait: {duration: 60}
    - Call: {targetBlock: end}
  end: []
)");
    Object* started = MiniEvent::NoSymbolMiniEventStarter::Start(Scenario::pick_around_map);
    ASSERT_NE(started, nullptr);
    const std::int64_t id = started->GetComponent<OnFinishEventDeleter>()->EventID();
    Engine::Handle<Object> chart(started);
    Run(0.5);
    // Stopping the blocks leaves the chart object alive with nothing running, so it could never
    // reach its end by itself. The battle's notice is what has to remove it.
    started->GetComponent<Engine::Dialogue::Flowchart>()->StopAllBlocks();
    battle.MyBattleEventNotifier().OnStartBattleNotify.Notify();
    Run(0.1);
    EXPECT_FALSE(Exists(chart)) << "no stopped talk is left to block the taps";
    EXPECT_FALSE(PlayerActivityState::IsMiniEvent());
    // The end block was never reached, so the record stays.
    EXPECT_TRUE(MiniEventDB::HasRecord(id));
    EXPECT_EQ(Perceptions(), 1) << "an interrupted event applies its outcome";
}

TEST_F(MiniEventFlowTest, TheEnglishChartIsPlayedInEnglishAndTheJapaneseOneWhenThereIsNone) {
    // Each chart holds a single variable, named for its language, and no blocks, so the variable
    // alone shows which chart was opened.
    Chart(MiniEventManager::JapaneseResPath(Scenario::artifact_rumor), "variables:\n  ja: boolean\nblocks: {}\n");
    Chart(MiniEventManager::EnglishResPath(Scenario::artifact_rumor), "variables:\n  en: boolean\nblocks: {}\n");
    Chart(MiniEventManager::JapaneseResPath(Scenario::rest_area), "variables:\n  ja: boolean\nblocks: {}\n");
    // A null object or one without a chart gives "none", so a missing chart shows up as a failed
    // comparison and not as a crash.
    auto language = [](Object* o) {
        auto* chart = o ? o->GetComponent<Engine::Dialogue::Flowchart>() : nullptr;
        return !chart ? "none" : chart->FindVariable("en") ? "en" : "ja";
    };
    // The lambda returns character pointers, so one side is made a std::string to compare the text
    // and not the addresses.
    EXPECT_EQ(language(MiniEventManager::GetLocalizedFlowChartObj(Scenario::artifact_rumor)), std::string("ja"));
    Engine::Localization::SetCurrent(Engine::Language::English);
    EXPECT_EQ(language(MiniEventManager::GetLocalizedFlowChartObj(Scenario::artifact_rumor)), std::string("en"));
    EXPECT_TRUE(warnings_.empty());
    // Only the Japanese chart of rest_area is registered, so it is opened after one warning.
    EXPECT_EQ(language(MiniEventManager::GetLocalizedFlowChartObj(Scenario::rest_area)), std::string("ja"));
    EXPECT_EQ(warnings_, std::vector<std::string>{"英語版シナリオを発見できませんでした"});

    // The game's charts speak both languages through their terms: each one stands for its English chart too.
    MiniEventManager::RegisterEnglishCharts();
    // This path was registered by the game and not through Chart, so it is noted by hand for
    // TearDown to clear.
    registered_.push_back(MiniEventManager::EnglishResPath(Scenario::rest_area));
    EXPECT_EQ(language(MiniEventManager::GetLocalizedFlowChartObj(Scenario::rest_area)), std::string("ja"));
    // An English chart registered earlier keeps its place; only the gaps are filled with the
    // Japanese one.
    EXPECT_EQ(language(MiniEventManager::GetLocalizedFlowChartObj(Scenario::artifact_rumor)), std::string("en"));
    // Still the single warning from before: rest_area now finds a chart under its English path.
    EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(MiniEventFlowTest, AnEventStartedWithoutARecordPlaysWithSeedZeroAndLeavesNothingToDelete) {
    Chart(Scenario::pick_around_map, std::string(kStraightToEnd));
    const auto rows = [] { return MiniEventDB::LoadAll().size(); };
    // The id -1 means that there is no record. Load gives the empty one for it, whose seed is 0.
    Engine::Handle<Object> chart(MiniEventManager::StartQuickEvent(-1, Scenario::pick_around_map));
    ASSERT_TRUE(Exists(chart));
    // The global generator must stand where one seeded with 0 stands after five draws, and
    // comparing the sixth value of both shows it. This has to come before Run, since playing the
    // chart could draw more values.
    Engine::Random expected(0);
    for (int i = 0; i < 5; ++i) expected.Value();
    EXPECT_EQ(Engine::Random::Global().Value(), expected.Value()) << "seeded with 0, five draws thrown away";
    Run(0.2);
    EXPECT_FALSE(Exists(chart));
    // The event ends in the normal way, but with no record of its own it must neither delete nor
    // leave a row.
    EXPECT_EQ(rows(), 0u);
    EXPECT_EQ(Perceptions(), 1);
}

TEST_F(MiniEventFlowTest, TheDevelopersSwitchKeepsEndedEventsAndADeleterNeedsItsSymbolFirst) {
    Chart(Scenario::pick_around_map, std::string(kStraightToEnd));
    // A deleter that was only added knows no event or symbol yet, so Delete throws instead of
    // deleting something.
    EXPECT_THROW(Object::Create("unarmed").AddComponent<OnFinishEventDeleter>().Delete(), std::logic_error);
    // The switch is static, so it also covers the deleter that the starter is about to make. It is
    // set back after the run, so that later events are deleted again.
    OnFinishEventDeleter::DontDelEvent = true;
    Object* chart = MiniEvent::NoSymbolMiniEventStarter::Start(Scenario::pick_around_map);
    ASSERT_NE(chart, nullptr);
    const std::int64_t id = chart->GetComponent<OnFinishEventDeleter>()->EventID();
    // Long enough for the chart to reach its end, so a record that survives was spared by the
    // switch and not by an interruption.
    Run(0.2);
    OnFinishEventDeleter::DontDelEvent = false;
    EXPECT_TRUE(MiniEventDB::HasRecord(id)) << "kept, to be played again";
}

}  // namespace
