/*
 * Chooses, stores and starts mini events. GenEvent draws a scenario from a seed and only writes a
 * record; a start function later loads that record by its id, builds the scenario's chart in the
 * player's language, attaches a controller and hands both record and controller to the script.
 * Choice and play share the global random generator, which is set again from the seed each time,
 * so the number of draws thrown away is part of the result. Scenario numbers decide the kind of
 * event, and scenario names decide the path of the chart.
 */
#include "story/minievents/MiniEventManager.h"

#include <stdexcept>

#include "app/util/Utility.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/dialogue/Flowchart.h"
#include "story/minievents/IRunable.h"
#include "story/minievents/MiniEventDB.h"
#include "story/minievents/MiniEventFlowChartController.h"
#include "story/minievents/scripts/QuickEvents.h"
#include "story/minievents/scripts/StoryEvents.h"
#include "story/minievents/scripts/VeryQuickEvents.h"

using Scenario = MiniEventManager::Scenario;

std::int64_t MiniEventManager::GenEvent(std::int32_t seed, SymbolType symbolType, int rarity, std::int32_t expireTime) {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(seed);
    // Five draws are dropped and the sixth picks the scenario. Another count would give existing
    // seeds other scenarios.
    for (int i = 0; i < 5; ++i) random.Value();
    const Scenario scenario = ChooseScenario(symbolType, rarity);
    return GenEvent(seed, scenario, expireTime);
}

std::int64_t MiniEventManager::GenEvent(std::int32_t seed, Scenario scenario, std::int32_t expireTime) {
    MiniEventDB::EventParam param;
    param.version = VERSION;
    param.scenario = scenario;
    param.state = State::generated;
    param.seed = seed;
    param.expireTime = expireTime;
    return MiniEventDB::Insert(param);
}

// Uses the generator as it finds it, so the caller seeds it first. The scenario lists are indexed
// by the draw: reordering or extending one changes what a seed yields. The rarity has no
// influence.
MiniEventManager::Scenario MiniEventManager::ChooseScenario(SymbolType symbolType, int) {
    Engine::Random& random = Engine::Random::Global();
    switch (symbolType) {
        case SymbolType::map:
            return MapScenarios[static_cast<std::size_t>(random.Range(0, static_cast<int>(MapScenarios.size())))];
        case SymbolType::field:
            return FieldScenarios[static_cast<std::size_t>(random.Range(0, static_cast<int>(FieldScenarios.size())))];
        case SymbolType::none:
            break;
    }
    throw std::logic_error("no scenarios for the symbol type " + std::string(Engine::EnumName(symbolType)));
}

int MiniEventManager::ChooseRarity() {
    // One draw is held against rising limits, so the order of the tests matters: 0.95 fails the
    // first, passes the second and gives 4.
    float v = Engine::Random::Global().Value();
    if (v <= 0.89f) return 3;
    if (v <= 0.98f) return 4;
    return 5;
}

int MiniEventManager::ChooseRarity(int seed) {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(seed);
    // The seventh draw decides here, one after the draw GenEvent uses for the scenario, so the
    // same seed does not feed both choices from one number. The global generator stays reseeded
    // afterwards.
    for (int i = 0; i < 6; ++i) random.Value();
    return ChooseRarity();
}

// The number ranges are 1 to 999999 for very_quick, 1000000 to 1999999 for quick and 2000000 to
// 2999999 for field; anything else is none. A scenario numbered 1500000 is therefore quick, and a
// new one gets its kind from its number alone.
MiniEventManager::EventType MiniEventManager::GetEventType(Scenario scenario) {
    const int n = static_cast<int>(scenario);
    if (n <= 0) return EventType::none;
    if (n <= 999999) return EventType::very_quick;
    if (n <= 1999999) return EventType::quick;
    if (n < 3000000) return EventType::field;
    return EventType::none;
}

Engine::Object* MiniEventManager::StartVeryQuickEvent(std::int64_t eventID, Scenario scenario) {
    Engine::Log::Info("Start VeryQuickEvent Scenerio={}", Engine::EnumName(scenario));
    // Loaded before the chart is created, so an unknown id throws with nothing yet placed in the
    // scene. The scenario played is the argument's; the one in the record is not compared with it.
    const MiniEventDB::EventParam record = MiniEventDB::Load(eventID);
    Engine::Object* chartObj = GetLocalizedFlowChartObj(scenario);
    if (!chartObj) return nullptr;
    auto& controller = chartObj->AddComponent<MiniEventFlowChartController>();
    // Has to come before the script does anything, so that its draws repeat whenever the same
    // event is played again.
    InitRand(record.seed);
    // The script is kept alive by the outcome it registers; one that registers none is done after Run.
    std::shared_ptr<MiniEvent::IRunable> runable = CreateRunable(scenario);
    // Init first: scripts built on RunableBase get their controller pointer here, and Controller()
    // dereferences it during Run.
    runable->Init(record, controller);
    runable->Run();
    // An empty callback that exists for its capture: the controller's list now shares ownership of
    // the script, whatever Run registered.
    controller.SetOnDestroyFunc([runable] {});
    // Started last, since Run has to fill the chart's variables before the first command reads
    // them. A chart without a "Start" block is returned without being started.
    if (Engine::Dialogue::Flowchart* chart = controller.GetFlowchart(); chart && chart->HasBlock("Start"))
        chart->ExecuteBlock("Start");
    return chartObj;
}

Engine::Object* MiniEventManager::StartQuickEvent(std::int64_t eventID, Scenario scenario) {
    return StartVeryQuickEvent(eventID, scenario);
}

// Kinds that cannot be played throw, so a null result means that the chart's object could not be
// created.
Engine::Object* MiniEventManager::StartEventByType(std::int64_t eventID, Scenario scenario) {
    switch (GetEventType(scenario)) {
        case EventType::very_quick:
            return StartVeryQuickEvent(eventID, scenario);
        case EventType::quick:
            return StartQuickEvent(eventID, scenario);
        case EventType::none:
            throw std::logic_error("想定外のイベントシナリオです " + std::string(Engine::EnumName(scenario)));
        case EventType::field:
            break;
    }
    throw std::logic_error("field events are not played: " + std::string(Engine::EnumName(scenario)));
}

void MiniEventManager::InitRand(std::int32_t seed) {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(seed);
    // The same five draws are dropped as in GenEvent, so a script's first draw is the sixth of its
    // seed.
    for (int i = 0; i < 5; ++i) random.Value();
}

// A new scenario needs a case here as well as a chart under its name; without the case it ends in
// the exception below.
std::unique_ptr<MiniEvent::IRunable> MiniEventManager::CreateRunable(Scenario scenario) {
    using namespace MiniEvent;
    switch (scenario) {
        case Scenario::pick_gold:
            return std::make_unique<PickGold>();
        case Scenario::rest_area:
            return std::make_unique<RestArea>();
        case Scenario::artifact_rumor:
            return std::make_unique<ArtifactRumorEvent>();
        case Scenario::pick_around_map:
            return std::make_unique<PickAroundMapEvent>();
        case Scenario::vegetable_price_rise:
            return std::make_unique<VegetablePriceRiseEvent>();
        case Scenario::pick_ring:
            return std::make_unique<PickRingEvent>();
        case Scenario::encount_blacksmith:
            return std::make_unique<EncountBlacksmithEvent>();
        case Scenario::bark_of_icewolf:
            return std::make_unique<BarkOfIcewolfEvent>();
        case Scenario::crouching_figure:
            return std::make_unique<CrouchingFigure>();
        case Scenario::encount_map_mania:
            return std::make_unique<EncountMapManiaEvent>();
        case Scenario::mana_tree:
            return std::make_unique<ManaTreeEvent>();
        case Scenario::sacred_watcher:
            return std::make_unique<Quarn::Field::SacredWatcherEvent>();
        case Scenario::mad_pharmacist:
            return std::make_unique<MadPharmacistEvent>();
        case Scenario::dragon_hunters_talk_soldier:
            return std::make_unique<DragonHuntersTalkSoldierEvent>();
        // Both test scenarios run the same script and differ only in the chart their names lead
        // to.
        case Scenario::test1:
        case Scenario::test1_bug:
            return std::make_unique<MiniEventTestEvent>();
        case Scenario::none:
            break;
    }
    throw std::logic_error("no script for the scenario " + std::string(Engine::EnumName(scenario)));
}

std::string MiniEventManager::JapaneseResPath(Scenario scenario) {
    // The enumerator's name is part of the path, so renaming a scenario also moves its chart:
    // pick_gold is looked for as "pick_gold" under the base path, and as "en/pick_gold" for
    // English.
    return fmt::format("{}{}", ScenarioPrefabBasePath, Engine::EnumName(scenario));
}

std::string MiniEventManager::EnglishResPath(Scenario scenario) {
    return fmt::format("{}en/{}", ScenarioPrefabBasePath, Engine::EnumName(scenario));
}

void MiniEventManager::RegisterEnglishCharts() {
    for (Scenario scenario : Engine::EnumValues<Scenario>()) {
        const std::string japanese = JapaneseResPath(scenario);
        // Only what is registered at the time of the call counts, so the charts of both languages
        // must be in place first. An English chart that exists is left alone.
        if (!Engine::Templates::Has(japanese) || Engine::Templates::Has(EnglishResPath(scenario))) continue;
        // Builds the Japanese chart under the English path. The path is captured by value because
        // the builder outlives this turn of the loop.
        Engine::Templates::Register(EnglishResPath(scenario),
                                    [japanese](Engine::Object& root) { Engine::Templates::BuildInto(japanese, root); });
    }
}

Engine::Object* MiniEventManager::GetLocalizedFlowChartObj(Scenario scenario) {
    if (Utility::IsJapaneseMode()) return GetJapaneseFlowChartObj(scenario);
    // Asked beforehand so that a missing translation leads to the Japanese chart and a warning
    // instead of no event.
    if (Engine::Templates::Has(EnglishResPath(scenario))) return GetEnglishFlowChartObj(scenario);
    Engine::Log::Warning("英語版シナリオを発見できませんでした");
    return GetJapaneseFlowChartObj(scenario);
}

Engine::Object* MiniEventManager::GetJapaneseFlowChartObj(Scenario scenario) {
    return Engine::Templates::Instantiate(JapaneseResPath(scenario));
}

Engine::Object* MiniEventManager::GetEnglishFlowChartObj(Scenario scenario) {
    return Engine::Templates::Instantiate(EnglishResPath(scenario));
}
