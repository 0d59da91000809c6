/*
 * Stores a record for a scenario, starts it through the manager and ties the record's life to the
 * chart that plays it. Start makes the record and wraps the manager's call in a function; Play
 * runs that function and either deletes the record itself or leaves that to a component on the
 * chart.
 */
#include "story/minievents/NoSymbolMiniEventStarter.h"

#include "app/time/UnixTime.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "story/OnFinishEventDeleter.h"
#include "story/minievents/MiniEventDB.h"

namespace MiniEvent {

Engine::Object* NoSymbolMiniEventStarter::Start(MiniEventManager::Scenario scenario) {
    const auto now = static_cast<std::int32_t>(UnixTime::Now());
    const std::int64_t eventID = MiniEventManager::GenEvent(now, scenario, -1);
    // GenEvent with a given scenario does not seed the shared generator, so it gets the record's
    // seed here.
    Engine::Random::Global().InitState(now);
    const MiniEventDB::EventParam record = MiniEventDB::Load(eventID);
    return Play(eventID, [&] { return MiniEventManager::StartEventByType(eventID, record.scenario); });
}

Engine::Object* NoSymbolMiniEventStarter::Play(std::int64_t eventID, const std::function<Engine::Object*()>& start) {
    Engine::Object* chart = nullptr;
    try {
        chart = start();
    } catch (...) {
        MiniEventDB::Delete(eventID, false);
        throw;
    }
    if (!chart) {
        // Nothing plays, so nothing would ever end the record.
        MiniEventDB::Delete(eventID, false);
        return nullptr;
    }
    chart->AddComponent<OnFinishEventDeleter>().Init4NoEventSymbol(eventID);
    return chart;
}

}  // namespace MiniEvent
