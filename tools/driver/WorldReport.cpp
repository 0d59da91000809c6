#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/db/DBHelper.h"
#include "app/db/MapObjectRemoval.h"
#include "app/registry/Locator.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/location/LocationManager.h"
#include "player/PlayerManager.h"
#include "tools/driver/Answer.h"
#include "tools/driver/ScriptRunner.h"
#include "worldmap/MapEventSymbol.h"
#include "worldmap/MapObject.h"
#include "worldmap/placement/RowValues.h"
#include "worldmap/spawner/MapItemGen.h"

// The driver's look at the seeded world: the rows of the map database and the map objects placed from them.
namespace Driver {

namespace {

using json = nlohmann::ordered_json;

constexpr std::size_t kNearest = 8;

std::vector<std::vector<std::string>> Rows() {
    if (!DBHelper::HasTable(DBHelper::MapDBPath(), "map_object")) return {};
    return DBHelper::Read(DBHelper::MapDBPath(),
                          "select id, type, json, lat, lon, seed, expire_time from map_object order by id", {}, 7);
}

// A row whose object is used up: an opened chest, a gathered material or a beaten enemy.
bool UsedUp(const std::vector<std::string>& row) {
    const json record = json::parse(row[2], nullptr, false);
    if (!record.is_object()) return false;
    if (row[1] == "chest") return RowValues::Is(record, "open", "1");
    return RowValues::Is(record, "alive", "0");
}

std::string Text(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::string ScriptRunner::World(const Command& c) {
    const auto rows = Rows();
    if (c.text == "keep") {
        keptRows_ = rows;
        return OkAnswer(json{{"rows", rows.size()}});
    }
    json byType = json::object();
    std::vector<std::string> used;
    int openChests = 0, gathered = 0;
    for (const auto& row : rows) {
        byType[row[1]] = byType.value(row[1], 0) + 1;
        if (!UsedUp(row)) continue;
        used.push_back(row[0]);
        openChests += row[1] == "chest";
        gathered += row[1] == "material";
    }
    json placed = json::object();
    int placedCount = 0, placedUsed = 0;
    // The placed objects nearest the player, where they stand from it in metres.
    std::vector<std::pair<float, json>> near;
    const Engine::Object* avatar = Engine::World::Get().Find("Avatar");
    for (Engine::Object* object : Engine::World::Get().FindAllWithTag(kMapObjectTag)) {
        auto* mapObject = object->GetComponent<MapObject>();
        if (!mapObject || object->IsDestroyQueued()) continue;
        ++placedCount;
        placed[object->Name()] = placed.value(object->Name(), 0) + 1;
        placedUsed += std::find(used.begin(), used.end(), std::to_string(mapObject->Id())) != used.end();
        if (avatar) {
            const glm::vec3 way = object->Position() - avatar->Position();
            near.emplace_back(std::hypot(way.x, way.z), json{{"kind", object->Name()},
                                                             {"id", mapObject->Id()},
                                                             {"north", std::lround(way.z)},
                                                             {"east", std::lround(way.x)}});
        }
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    json nearest = json::array();
    for (std::size_t i = 0; i < near.size() && i < kNearest; ++i) nearest.push_back(near[i].second);
    json report{{"rows", rows.size()},
                {"types", byType},
                {"open_chests", openChests},
                {"gathered", gathered},
                {"placed", placedCount},
                {"placed_used", placedUsed},
                {"placed_kinds", placed},
                {"nearest", nearest},
                {"same", keptRows_ ? json(*keptRows_ == rows) : json("none")}};
    // A check names a figure of the report, "rows.KIND" or "placed.KIND" (a kind that is not there counts as 0).
    for (const auto& [key, expected] : c.checks) {
        std::string actual;
        if (key.starts_with("rows."))
            actual = Text(byType.value(key.substr(5), json(0)));
        else if (key.starts_with("placed."))
            actual = Text(placed.value(key.substr(7), json(0)));
        else if (report.contains(key) && !report[key].is_object())
            actual = Text(report[key]);
        else
            return ErrorAnswer(fmt::format("the world has no \"{}\"", key));
        if (actual != expected) return ErrorAnswer(fmt::format("the world's {} is {}, not {}", key, actual, expected));
    }
    return OkAnswer(report);
}

std::string ScriptRunner::Chest(const Command& c) {
    auto* gen = Engine::World::Get().FindObjectOfType<MapItemGen>();
    auto* location = Engine::LocationManager::Find();
    if (!gen || !location || !location->HasLocation()) return ErrorAnswer("there is no map to put a chest on");
    // 6 m north of the player, within reach, with a seed of its own so its loot is the same on every run.
    const Engine::Coordinates here = location->CurrentLocation();
    const float lat = static_cast<float>(here.latitude + 6.0 / 111'320.0);
    const float lon = static_cast<float>(here.longitude);
    const std::int32_t seed = 4242 + static_cast<std::int32_t>(c.numbers[0]);
    const std::int32_t expire = static_cast<std::int32_t>(Engine::Clock::UnixTime() + 3600);
    const std::string json = MapItemGen::GenMapChestParamJSON(3, seed, static_cast<int>(c.numbers[0]), c.text);
    const std::int64_t id = MapItemGen::InsertMapObject(lat, lon, json, "chest", seed, expire);
    Engine::Object* placed = gen->InitMapObject(std::to_string(id), "chest", json, fmt::format("{}", lat),
                                                fmt::format("{}", lon), std::to_string(seed), std::to_string(expire));
    if (!placed) return ErrorAnswer("another map object stands there");
    return OkAnswer(nlohmann::ordered_json{{"id", id}});
}

std::string ScriptRunner::Symbol(const Command& c) {
    auto* gen = Engine::World::Get().FindObjectOfType<MapItemGen>();
    auto* location = Engine::LocationManager::Find();
    PlayerManager* player = Locator::GetPlayerManager();
    Engine::Object* avatar = player ? player->AvatarTransform() : nullptr;
    if (!gen || !location || !location->HasLocation() || !avatar)
        return ErrorAnswer("there is no map to put a symbol on");
    // Its seed draws its story as a spawned symbol's would.
    const Engine::Coordinates here = location->CurrentLocation();
    const float lat = static_cast<float>(here.latitude);
    const float lon = static_cast<float>(here.longitude);
    const auto seed = static_cast<std::int32_t>(c.numbers[0]);
    const std::int32_t expire = static_cast<std::int32_t>(Engine::Clock::UnixTime() + 3600);
    const std::string json = MapEventSymbol::MakeJson4Create(seed, false);
    const std::int64_t id = MapItemGen::InsertMapObject(lat, lon, json, "event_symbol", seed, expire);
    Engine::Object* placed = gen->InitMapObject(std::to_string(id), "event_symbol", json, fmt::format("{}", lat),
                                                fmt::format("{}", lon), std::to_string(seed), std::to_string(expire));
    if (!placed) return ErrorAnswer("another map object stands there");
    // 15 m south of the player, within reach, whatever offset the seed draws: the play view looks north from behind
    // the player, so a sign hung as high as the map hangs it shows over them there.
    const glm::vec3 at = avatar->Position();
    placed->SetPosition({at.x, placed->Position().y, at.z - 15.0f});
    return OkAnswer(nlohmann::ordered_json{{"id", id}});
}

}  // namespace Driver
