#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "story/minievents/MiniEventManager.h"

// The stored mini events: one row of mini_event in the status database per event, its record as JSON. The row id is
// the event id that symbols keep in their own data; -1 stands for "no event yet".
class MiniEventDB {
  public:
    struct EventParam {
        std::int32_t version = 0;
        MiniEventManager::Scenario scenario = MiniEventManager::Scenario::none;
        MiniEventManager::State state = MiniEventManager::State::none;
        std::int32_t seed = 0;
        // Unix seconds; 0 or less never expires.
        std::int32_t expireTime = INT32_MAX;

        // {"version":..,"scenario":..,"state":..,"seed":..,"expireTime":..}, enumerations as numbers, no spaces.
        std::string ToJson() const;
        static EventParam FromJson(std::string_view json);
        bool IsExpired(std::int64_t now) const { return expireTime > 0 && now >= expireTime; }
        friend bool operator==(const EventParam&, const EventParam&) = default;
    };

    static constexpr std::string_view TableName = "mini_event";
    static constexpr int VersionCode = 1;
    static constexpr std::string_view CreateTableQuery =
        "create table if not exists mini_event (id integer primary key autoincrement,  json text)";
    static constexpr std::string_view CreateIndexQuery = "create index if not exists id_index on mini_event(id)";

    static std::string DBPath();

    static void CreateTable();
    static bool HasRecord(std::int64_t id);
    // -1 gives the empty record without reading; an id without a row throws.
    static EventParam Load(std::int64_t id);
    static std::vector<EventParam> LoadAll();
    static std::pair<std::vector<std::int64_t>, std::vector<EventParam>> LoadAllWithID();
    static std::int64_t Insert(const EventParam& param);
    // Replaces the row's record, or inserts a new row when there is none of that id.
    static void Save(const EventParam& param, std::int64_t id);
    // With checkEixst, an id without a row gives false and nothing happens.
    static bool Delete(std::int64_t id, bool checkEixst);
    // Every record whose time has come (a record expiring this very second has).
    static void DeleteExpiredEvents();
};
