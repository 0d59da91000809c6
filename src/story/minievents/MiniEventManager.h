#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"

namespace Engine {
class Object;
}
namespace MiniEvent {
class IRunable;
}

// The mini events: short story dialogues behind the symbols of the map and the fields. A symbol's first tap draws
// its scenario from the symbol's seed and stores it as a record (MiniEventDB), so the same symbol always plays the
// same scenario with the same outcome until its event has ended. Starting an event makes the scenario's chart,
// seeds the shared generator from the record, lets the scenario's script fill the chart's variables and starts the
// chart's block "Start"; the chart's end block ends the event (MiniEventFlowChartController).
class MiniEventManager {
  public:
    ENGINE_NESTED_ENUM(State, int, none = 0, generated = 1, start = 2, end = 3)
    ENGINE_NESTED_ENUM(SymbolType, int, none = 0, map = 1, field = 2)
    ENGINE_NESTED_ENUM(EventType, int, none = 0, very_quick = 1, quick = 2, field = 3)
    // Stored by number in the records; the number alone gives the event type (GetEventType).
    ENGINE_NESTED_ENUM(Scenario, int, none = 0, pick_gold = 1, rest_area = 2, artifact_rumor = 3, pick_around_map = 4,
                       vegetable_price_rise = 5, pick_ring = 1000000, encount_blacksmith = 1000001,
                       bark_of_icewolf = 1000002, crouching_figure = 1000003, encount_map_mania = 1000004,
                       mana_tree = 1100000, sacred_watcher = 1100001, mad_pharmacist = 1400000,
                       dragon_hunters_talk_soldier = 1500001, test1 = 1900001, test1_bug = 1900002)

    static constexpr int VERSION = 1;
    // The Japanese chart of a scenario is this folder and the scenario's name; the English one is under "en/".
    static constexpr std::string_view ScenarioPrefabBasePath = "Dialogue/MiniEvent/";
    static constexpr std::string_view DungoenMerchantFlowChartResPath = "Dialogue/DungeonMerchantFlowchart";

    // What a symbol may draw; the draw picks by index, so the order is part of every stored world.
    static constexpr std::array<Scenario, 10> MapScenarios{Scenario::pick_gold,          Scenario::rest_area,
                                                           Scenario::artifact_rumor,     Scenario::pick_around_map,
                                                           Scenario::encount_blacksmith, Scenario::vegetable_price_rise,
                                                           Scenario::bark_of_icewolf,    Scenario::crouching_figure,
                                                           Scenario::encount_map_mania,  Scenario::mad_pharmacist};
    static constexpr std::array<Scenario, 6> FieldScenarios{Scenario::pick_gold,
                                                            Scenario::rest_area,
                                                            Scenario::pick_ring,
                                                            Scenario::pick_around_map,
                                                            Scenario::vegetable_price_rise,
                                                            Scenario::crouching_figure};

    // A symbol's event: the scenario drawn from the seed after five dry draws, whatever the rarity. The record's id.
    static std::int64_t GenEvent(std::int32_t seed, SymbolType symbolType, int rarity, std::int32_t expireTime);
    // An event of a given scenario; the shared generator is left alone.
    static std::int64_t GenEvent(std::int32_t seed, Scenario scenario, std::int32_t expireTime);
    // One index draw of the shared generator as it stands; a symbol type without a list throws.
    static Scenario ChooseScenario(SymbolType symbolType, int rarity);
    // 3, 4 or 5 from one value draw of the shared generator as it stands: up to 0.89 gives 3, up to 0.98 gives 4.
    static int ChooseRarity();
    // Seeds the shared generator and makes six dry draws first.
    static int ChooseRarity(int seed);
    static EventType GetEventType(Scenario scenario);

    // Makes the scenario's chart with its controller, lets the script set it up and starts its block "Start". The
    // two kinds differ only in their scenario numbers. The chart's object, or nothing when the scenario has no chart.
    static Engine::Object* StartVeryQuickEvent(std::int64_t eventID, Scenario scenario);
    static Engine::Object* StartQuickEvent(std::int64_t eventID, Scenario scenario);
    // Starts a stored event by its scenario's type: very quick and quick events play, any other type throws.
    static Engine::Object* StartEventByType(std::int64_t eventID, Scenario scenario);

    // Seeds the shared generator and makes five dry draws.
    static void InitRand(std::int32_t seed);
    // The scenario's script; a scenario without one throws.
    static std::unique_ptr<MiniEvent::IRunable> CreateRunable(Scenario scenario);

    // Our charts speak through terms, so one chart serves both languages: the English path of every scenario whose
    // chart has no English one of its own opens the same chart. Call after the charts are registered.
    static void RegisterEnglishCharts();
    static std::string JapaneseResPath(Scenario scenario);
    static std::string EnglishResPath(Scenario scenario);
    // The chart in the player's language; an English chart that is missing gives the Japanese one, with a warning.
    static Engine::Object* GetLocalizedFlowChartObj(Scenario scenario);
    static Engine::Object* GetJapaneseFlowChartObj(Scenario scenario);
    static Engine::Object* GetEnglishFlowChartObj(Scenario scenario);
};
