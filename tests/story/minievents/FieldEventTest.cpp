/*
 * Plays the field's story events on small test charts. SetUp registers one chart template for each
 * field scenario and for the watcher, so whichever scenario a symbol draws, its chart waits half a
 * second and reaches its end block only if `ends` is true. One test follows a symbol from its
 * first talk through an interruption to the end, comparing the symbol, its stored row and the
 * event record. The other checks the mood that the watcher passes into its chart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "field/FieldKindTest.h"
#include "field/objects/FieldEventSymbol.h"
#include "field/watch/SacredWatcher.h"
#include "platform/core/Templates.h"
#include "platform/dialogue/ChartLoader.h"
#include "platform/dialogue/Flowchart.h"
#include "platform/io/YamlDocument.h"
#include "player/effects/PlayerEffectHook.h"
#include "story/minievents/MiniEventDB.h"
#include "story/minievents/MiniEventManager.h"

namespace {

using Engine::Object;
using Quarn::Field::FieldEventSymbol;
using Scenario = MiniEventManager::Scenario;

// The field's story objects, each with a chart that ends after a moment (or waits for the test).
class FieldEventTest : public FieldKindTest {
  protected:
    void SetUp() override {
        FieldKindTest::SetUp();
        // A talk inserts its event into this table, so it has to exist before the first one.
        MiniEventDB::CreateTable();
        Object& holder = Object::Create(PlayerEffectHook::kTag);
        holder.SetTag(PlayerEffectHook::kTag);
        Locator::ProvidePlayerEffectHook(&holder.AddComponent<PlayerEffectHook>());
        // Every scenario a field symbol may draw, and the watcher's, reads `ends` to know whether to finish.
        for (Scenario scenario : MiniEventManager::FieldScenarios) Chart(scenario);
        Chart(Scenario::sacred_watcher);
    }
    static void Chart(Scenario scenario) {
        const std::string path = MiniEventManager::JapaneseResPath(scenario);
        // The builder runs after Chart has returned, when the template is instantiated, so it
        // holds its own copy of the path.
        Engine::Templates::Register(path, [path](Object& root) {
            auto& chart = root.AddComponent<Engine::Dialogue::Flowchart>();
            // One text serves all the scenarios, so it declares variables for several of them.
            // With `ends` false, Start runs out without calling the end block, and the event is
            // not finished.
            Engine::Dialogue::ChartLoader::Parse(Engine::YamlDocument::Parse(R"(
variables: {ends: boolean, angry: boolean, gold: integer, blocked: boolean, HP: integer, WP: integer,
            heal: boolean, cost: integer, wp: integer, SuccessRate: float, rings: integer, vegetable_name: string,
            havePotion: boolean, gavePotion: boolean}
blocks:
  Start:
    - Wait: {duration: 0.5}
    - If: {variable: ends, is: true}
    - Call: {targetBlock: end}
    - End: {}
  end: []
)",
                                                                             path + ".yaml"),
                                                 path, chart);
        });
    }
    // Gives null when no chart is left. The tests keep one chart at a time, so there is no doubt
    // which one is found.
    static Engine::Dialogue::Flowchart* Talking() {
        return Engine::World::Get().FindObjectOfType<Engine::Dialogue::Flowchart>();
    }
    static std::int64_t StoredEventID() {
        // Needs at least one row. A row without an eventID gives -2, which cannot be mistaken for
        // the -1 of a symbol without an event.
        return nlohmann::json::parse(Rows()[0].json).value("eventID", std::int64_t{-2});
    }
};

TEST_F(FieldEventTest, ASymbolKeepsItsEventUntilTheEventEndsAndThenGoesWithIt) {
    auto& symbol = Make<FieldEventSymbol>(FieldObject::Type::event_symbol);
    symbol.param.seed = 4242;
    symbol.param.rarity = 4;
    // The row is written again after the seed and rarity are set, so that it agrees with the
    // symbol.
    symbol.Owner().GetComponent<FieldObject>()->UpdateJSON2DB();
    // A handle, because the symbol is destroyed during the test and a plain pointer would then
    // dangle.
    Engine::Handle<Object> symbolObj(&symbol.Owner());

    symbol.Talk(0);
    const std::int64_t id = symbol.param.eventID;
    ASSERT_NE(id, -1);
    EXPECT_EQ(StoredEventID(), id) << "kept in the row at once";
    const MiniEventDB::EventParam record = MiniEventDB::Load(id);
    EXPECT_EQ(record.expireTime, -1) << "a field's events never expire";
    EXPECT_NE(
        std::find(MiniEventManager::FieldScenarios.begin(), MiniEventManager::FieldScenarios.end(), record.scenario),
        MiniEventManager::FieldScenarios.end());
    ASSERT_NE(Talking(), nullptr);
    Object::Destroy(Talking()->Owner());  // left before the end: the field is left
    Run(1);

    symbol.Talk(0);
    EXPECT_EQ(symbol.param.eventID, id) << "a second talk goes on with the same event";
    ASSERT_NE(Talking(), nullptr);
    // Set while the chart is still in its half-second wait, so the If that follows reads true and
    // the end block is reached within the next second.
    Talking()->SetBooleanVariable("ends", true);
    Run(1);
    EXPECT_EQ(Talking(), nullptr);
    EXPECT_FALSE(MiniEventDB::HasRecord(id));
    EXPECT_FALSE(symbolObj.Get()) << "the symbol goes with its event";
    EXPECT_TRUE(Rows().empty());
}

TEST_F(FieldEventTest, TheWatchersTalkKnowsItsMood) {
    // -3000 is the last angry value; one more, -2999, is calm. The mood returned must be the same
    // as the one written into the chart.
    for (auto [virtue, angry] : {std::pair{-3000, true}, {-2999, false}}) {
        EXPECT_EQ(Quarn::Field::SacredWatcher::StartEvent(virtue), angry);
        ASSERT_NE(Talking(), nullptr);
        EXPECT_EQ(Talking()->GetBooleanVariable("angry"), angry) << virtue;
        // Removed at once, so that the next round's Talking cannot find this chart.
        Object::DestroyImmediate(Talking()->Owner());
    }
}

}  // namespace
