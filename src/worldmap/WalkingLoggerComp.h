#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "player/timers/WalkingLog.h"

namespace Engine {
class Scene;
}

// The walking log: one row per local calendar day of the table walking, with the metres walked that day. One logger
// lives for the whole run. While the world map runs it stores the player's walked distance every 60 s and pays heart
// coins for what was walked since the last store; the first store of a new day opens that day's row instead and
// starts the day's distance from nothing. The notebook reads the rows by date.
class WalkingLoggerComp : public Engine::Component {
  public:
    static constexpr double kUpdateSec = 60.0;
    static constexpr const char* kCreateTableQuery =
        "create table if not exists walking (id integer primary key autoincrement, date text, meter integer)";
    static constexpr const char* kCreateIndexQuery = "create index if not exists dateindex on walking(date)";

    // The one logger of the run; nothing before it is made.
    static WalkingLoggerComp* Instance();
    // The logger, made on an object that outlives scene loads when there is none yet.
    static WalkingLoggerComp& FindOrCreate();
    static void CreateWalkingTable();

    // "yyyy-MM-dd".
    static std::string DateText(const Quarn::Models::Date& date);
    // The metres of that day's row; a day without a row gets one of 0 metres. Two rows of one day are an error.
    static int QueryMeter(const Quarn::Models::Date& date);

    // The metres of its current day.
    int Meter() const { return log_.Meter(); }
    // Stores today's metres (only on the world map) and pays for an increase; on a new day opens its row.
    void UpdateMeterInDB(int meter);
    // Heart coins for the metres walked since the last save; nothing for none.
    static void TryRewardHeartCoin(int walkedMeter);

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Today's metres from the table, and the one periodic store started afresh.
    void TakeUp();
    Engine::Routine UpdateLoop();

    Quarn::Models::WalkingLog log_{0};
    Engine::RoutineId update_{};
    bool updating_ = false;
    bool registered_ = false;
    Engine::Signal<Engine::Scene&>::Connection sceneLoaded_;
};
