/*
 * Turns a seed and a coordinate into a stored map_object row and, when no spawn pass is running,
 * into an object on the map. The creators settle the parameters of their kind and hand them as
 * JSON to Create, which inserts the row and then either queues it in spawned_ or calls
 * InitMapObject. They share one global random generator, so the number and order of draws decide
 * what a seed yields. The unique boss bypasses Create: it replaces the stored boss rows and is
 * never queued.
 */
#include <fmt/format.h>

#include "app/db/DBHelper.h"
#include "app/db/MapObjectRemoval.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/MapEventSymbol.h"
#include "worldmap/MapObject.h"
#include "worldmap/areas/MapArea.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/entrances/MapLocalField.h"
#include "worldmap/placement/RowValues.h"
#include "worldmap/spawner/MapItemGen.h"
#include "worldmap/spawner/MapPosition.h"

// The creators: each draws the parameters of one kind of map object from its seed, stores the row and, outside a
// spawn pass, places it at once.

using Quarn::WorldMap::Areas::AreaType;
using Quarn::WorldMap::Areas::FloatText;
using Quarn::WorldMap::Areas::MapAreaQueryService;
using Quarn::WorldMap::Areas::MapAreaUtil;

Engine::Object* MapItemGen::Create(G::MapObjectType kind, float lat, float lon, const std::string& json,
                                   std::int32_t seed, std::int32_t expireTime) {
    const std::string type(Engine::EnumName(kind));
    std::int64_t id = InsertMapObject(lat, lon, json, type, seed, expireTime);
    // During a pass the row is only queued, and PlaceSpawned builds its object later. A null
    // result here therefore means "not placed yet", not that the insert failed.
    if (inPass_) {
        spawned_.push_back({std::to_string(id), type, json, FloatText(lat), FloatText(lon), std::to_string(seed),
                            std::to_string(expireTime)});
        return nullptr;
    }
    return InitMapObject(std::to_string(id), type, json, FloatText(lat), FloatText(lon), std::to_string(seed),
                         std::to_string(expireTime));
}

Engine::Object* MapItemGen::TryCreateMapChest(int rarity, float lat, float lon, std::int32_t seed,
                                              std::int32_t expireTime) {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(seed);
    // These eleven draws only move the sequence on. Dropping or adding one would give the same
    // seed a different rarity, difficulty and trap.
    for (int k = 0; k < 11; ++k) random.Range(0, 1);
    int difficulty = 0;
    std::string_view trap = "notrap";
    if (rarity <= 0) {
        int a = random.Range(0, 100);
        rarity = a >= 95 ? 5 : a >= 80 ? 4 : 3;
    }
    // Below rarity 4 a chest keeps difficulty 0 and no trap, and makes neither draw. For rarity 5,
    // a d of 31 gives difficulty 5 - 3 = 2, and a t of 20 gives half_status; a d of 30 would leave
    // the difficulty at 0.
    if (rarity >= 4) {
        int d = random.Range(0, 100);
        difficulty = d <= 30 ? 0 : rarity - 3;
        int t = random.Range(0, 100);
        trap = t >= 50 ? "disapear" : t >= 20 ? "half_status" : "notrap";
    }
    return Create(G::MapObjectType::chest, lat, lon, GenMapChestParamJSON(rarity, seed, difficulty, trap), seed,
                  expireTime);
}

std::string MapItemGen::GenMapChestParamJSON(int rarity, std::int32_t seed, int difficulty, std::string_view trap) {
    Engine::Random& random = Engine::Random::Global();
    // Reseeding discards the state the caller left behind, so nothing drawn here depends on how
    // many draws came before the call.
    random.InitState(seed);
    for (int k = 0; k < 3; ++k) random.Value();
    if (rarity <= 0) {
        int a = random.Range(0, 100);
        rarity = a == 70 ? 5 : a >= 50 ? 4 : 3;
    }
    return fmt::format(R"({{"open":"0","rarity":"{}","difficulty":"{}","trap":"{}"}})", rarity, difficulty, trap);
}

Engine::Object* MapItemGen::TryCreateMapEnemy(float lat, float lon, std::int32_t seed, int playerLevel,
                                              std::int32_t expireTime) {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(seed);
    // The roll is taken right after seeding, so it depends on the seed alone. The kind also
    // depends on the area and the player's level, so one seed can store different enemies for
    // players of different levels.
    int r = random.Range(1, 101);
    AreaType area = MapAreaQueryService::Instance().GetAreaType(lat, lon);
    G::EnemyType kind = MapAreaUtil::SelectEnemy(r, area, playerLevel);
    std::string json = enemyParam_.Generate(playerLevel, seed, kind, -1, -1);
    return Create(G::MapObjectType::enemy, lat, lon, json, seed, expireTime);
}

Engine::Object* MapItemGen::TryCreateMapLocalField(float lat, float lon, std::int32_t seed, std::int32_t expireTime) {
    // This draw continues the generator as it stands, without seeding it. In a pass that is the
    // sequence begun for the cell, so an extra draw between the pass's rolls and this call would
    // change the field type.
    int r = Engine::Random::Global().Range(1, 101);
    AreaType area = MapAreaQueryService::Instance().GetAreaType(lat, lon);
    auto fieldType = MapLocalField::SelectType(r, area);
    std::string json = MapLocalField::MakeJson4Create(seed, Quarn::Field::FieldState::share, fieldType, std::nullopt,
                                                      -1, -1, -1, 0, false);
    return Create(G::MapObjectType::local_field, lat, lon, json, seed, expireTime);
}

Engine::Object* MapItemGen::TryCreateMapEventSymbol(float lat, float lon, std::int32_t seed, std::int32_t expireTime) {
    return Create(G::MapObjectType::event_symbol, lat, lon, MapEventSymbol::MakeJson4Create(seed, false), seed,
                  expireTime);
}

Engine::Object* MapItemGen::TryCreateDecoration(float lat, float lon, std::int32_t seed, std::int32_t expireTime) {
    return Create(G::MapObjectType::decoration, lat, lon, "{}", seed, expireTime);
}

Engine::Object* MapItemGen::TryCreatePrayStone(float lat, float lon, std::int32_t seed, std::int32_t expireTime) {
    return Create(G::MapObjectType::pray_stone, lat, lon, "{}", seed, expireTime);
}

Engine::Object* MapItemGen::TryCreateMaterial(float lat, float lon, std::int32_t seed, std::int32_t expireTime) {
    return Create(G::MapObjectType::material, lat, lon, R"({"alive":"1"})", seed, expireTime);
}

Engine::Object* MapItemGen::TryCreateMapNPC(float lat, float lon, std::int32_t seed, std::int32_t expireTime) {
    // The merchant's own draws come later, from the same seed, when it is placed; these keep the old order.
    Engine::Random& random = Engine::Random::Global();
    random.InitState(seed);
    for (int k = 0; k < 3; ++k) random.Value();
    return Create(G::MapObjectType::npc, lat, lon, R"({"alive":"1"})", seed, expireTime);
}

Engine::Object* MapItemGen::TryCreateUniqBoss(G::UniqBoss uniqboss) {
    std::optional<Engine::GeoPosition> here = MapPosition::Current();
    // Leaving before DeleteOldBoss keeps the existing boss when the position is unknown.
    if (!here) return nullptr;
    const auto seed = static_cast<std::int32_t>(Engine::Clock::UnixTime());
    // One world unit is one metre east.
    Engine::GeoPosition at = Engine::PositionOverride::Moved(*here, 0.0, 75.0);
    std::string json = enemyParam_.GenerateBoss(uniqboss);
    // The deletion has to come before the insert: it selects rows by type, so run afterwards it
    // would take the new boss as well.
    DeleteOldBoss();
    const auto lat = static_cast<float>(at.latitude);
    const auto lon = static_cast<float>(at.longitude);
    // Insert and placement are called directly, so the boss is tried on the map at once even if
    // inPass_ is set, and the caller can get the object back.
    std::int64_t id = InsertMapObject(lat, lon, json, "level_boss", seed, kNeverExpire);
    Engine::Object* placed = InitMapObject(std::to_string(id), "level_boss", json, FloatText(lat), FloatText(lon),
                                           std::to_string(seed), std::to_string(kNeverExpire));
    // A boss that could not be placed (on water) waits in the table for a later reload.
    if (!placed) return nullptr;
    // One short of noticing: the boss soon notices a player who stays near.
    if (auto* enemy = placed->GetComponent<EnemyMapObject>()) enemy->AddNoticeGauge(EnemyMapObject::MaxNoticeGauge - 1);
    return placed;
}

void MapItemGen::DeleteOldBoss() {
    DBHelper::DelemteMapObjectInSceneAndDB<MapObject>("select id from map_object where type = 'level_boss'");
    Engine::Log::Info("Delete old boss");
}
