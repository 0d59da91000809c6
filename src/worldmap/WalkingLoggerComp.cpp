/*
 * Keeps a single lasting logger that copies the player's walked distance into the row of the day.
 * OnEnable claims the slot in gInstance and calls TakeUp, which loads today's row into log_ and
 * starts UpdateLoop; Start has TakeUp run again at each scene load. The loop hands the distance to
 * UpdateMeterInDB, where log_ is the last stored value that rewards are measured against. The
 * walking table must exist before the first QueryMeter.
 */
#include "worldmap/WalkingLoggerComp.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "items/heartcoins/HeartCoin.h"
#include "items/heartcoins/HeartCoinRewardService.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"

using Quarn::Models::Date;

namespace {

// Weak, so that a logger gone with a reset world (a restart) reads as none.
Engine::Handle<WalkingLoggerComp> gInstance;

std::string Walking() {
    return DBHelper::WalkingDBPath();
}

}  // namespace

WalkingLoggerComp* WalkingLoggerComp::Instance() {
    return gInstance.Get();
}

WalkingLoggerComp& WalkingLoggerComp::FindOrCreate() {
    if (WalkingLoggerComp* logger = gInstance.Get()) return *logger;
    Engine::Object& holder = Engine::Object::Create("WalkingLogger");
    Engine::Object::DontDestroyOnLoad(holder);
    // The slot is not filled here; OnEnable of the new component registers it.
    return holder.AddComponent<WalkingLoggerComp>();
}

void WalkingLoggerComp::CreateWalkingTable() {
    DBHelper::ExeQuery(Walking(), kCreateTableQuery);
    DBHelper::ExeQuery(Walking(), kCreateIndexQuery);
}

std::string WalkingLoggerComp::DateText(const Date& date) {
    // The zero padding matters because rows are found by exact text: month 3 and day 5 must always
    // end in -03-05.
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

int WalkingLoggerComp::QueryMeter(const Date& date) {
    const std::string day = DateText(date);
    auto rows = DBHelper::Read(Walking(), "select meter from walking where date = ?", {day});
    if (rows.empty()) {
        DBHelper::Insert(Walking(), "insert into walking (date, meter) values (?, 0)", {day});
        return 0;
    }
    // The index on date is not unique, so the table itself would accept a second row for a day;
    // this check catches it.
    if (rows.size() > 1) {
        Engine::Log::Warning("record num = {}", rows.size());
        throw std::runtime_error(fmt::format("{}日のレコードが複数存在します", day));
    }
    return std::stoi(rows.front());
}

void WalkingLoggerComp::OnEnable() {
    // A second logger removes itself and leaves registered_ false, so its Start connects nothing.
    if (gInstance && gInstance.Get() != this) {
        Engine::Object::Destroy(Owner());
        return;
    }
    gInstance = Engine::Handle<WalkingLoggerComp>(this);
    registered_ = true;
    Engine::Object::DontDestroyOnLoad(Owner());
    TakeUp();
}

void WalkingLoggerComp::Start() {
    if (!registered_) return;
    // The callback holds a weak handle, so a scene load after the logger has gone does nothing.
    Engine::Handle<WalkingLoggerComp> self(this);
    sceneLoaded_ = Engine::World::Get().SceneLoaded.Connect([self](Engine::Scene&) {
        if (self) self.Get()->TakeUp();
    });
}

void WalkingLoggerComp::OnDestroy() {
    // A rejected second logger is destroyed too, and must not empty the slot of the registered
    // one.
    if (gInstance.Get() == this) gInstance = Engine::Handle<WalkingLoggerComp>();
}

void WalkingLoggerComp::TakeUp() {
    const Date today = Date::Today();
    log_ = Quarn::Models::WalkingLog(QueryMeter(today), today);
    // One store runs at a time: a scene load starts it again rather than beside the one running.
    if (updating_) StopRoutine(update_);
    update_ = StartRoutine(UpdateLoop());
    updating_ = true;
}

Engine::Routine WalkingLoggerComp::UpdateLoop() {
    if (!Locator::GetPlayerManager()) {
        updating_ = false;
        co_return;
    }
    for (;;) {
        co_await Engine::Seconds{kUpdateSec};
        // Looked up again after each wait, as the player may have gone during those 60 seconds.
        PlayerManager* player = Locator::GetPlayerManager();
        if (!player) break;
        // The fraction is dropped from the store but not from the player's running distance: 12.9
        // is stored as 12, and another 0.2 brings it to 13.
        UpdateMeterInDB(static_cast<int>(std::trunc(player->Movedistance())));
    }
    updating_ = false;
}

void WalkingLoggerComp::TryRewardHeartCoin(int walkedMeter) {
    if (walkedMeter <= 0) return;
    Quarn::Item::HeartCoins::HeartCoinRewardService reward;
    reward.TryReward(Quarn::Item::HeartCoins::HeartCoin::GetCoinByMovedDistance(walkedMeter));
}

void WalkingLoggerComp::UpdateMeterInDB(int meter) {
    if (Utility::SceneName() != G::MapSceneName) {
        Engine::Log::Warning("移動距離のDBへの更新が試みましたが、MainSceneではないのでスキップしました。");
        return;
    }
    const Date today = Date::Today();
    if (log_.IsSameDate(today)) {
        // Must run before UpdateMeter replaces the old value: with 340 stored and 400 now, 60
        // metres are paid.
        TryRewardHeartCoin(meter - log_.Meter());
        log_.UpdateMeter(meter);
        DBHelper::ExeQuery(Walking(), "update walking set meter = ? where date = ?", {meter, DateText(today)});
        return;
    }
    // A new day: its row, unless a look-up has made it already, and the day's distance from nothing.
    log_ = Quarn::Models::WalkingLog(0, today);
    QueryMeter(today);
    // The distance passed in is neither stored nor paid on this path. Resetting the player's count
    // brings it in line with the fresh log_ of 0, so the next store measures from there.
    if (PlayerManager* player = Locator::GetPlayerManager()) player->ResetMoveDistance();
}
