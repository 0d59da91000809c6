/*
 * Runs the world map's upkeep and the reading, writing and clearing of its stored rows. Start
 * hooks into the arrival of tiles and launches independent routines that refresh seeds, delete
 * expired rows, reload stored ones, run spawn passes and place what these wrote. The routines
 * share isMapLoading_, which holds back reloads and passes until tiles and features stop arriving,
 * and spawned_, the queue of rows written but not yet placed.
 */
#include "worldmap/spawner/MapItemGen.h"

#include <fmt/format.h>

#include <unordered_set>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/db/MapObjectRemoval.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/map/TileMap.h"
#include "platform/ui/Label.h"
#include "worldmap/MapObject.h"
#include "worldmap/areas/MapArea.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/mapmod/MapFeatureUpper.h"
#include "worldmap/seeds/GameSeedGetter.h"
#include "worldmap/spawner/MapPosition.h"

using Quarn::WorldMap::Areas::FloatText;
using Quarn::WorldMap::Areas::MapAreaUtil;

// ---- the tables and their rows ----

void MapItemGen::InitMapObjectTable() {
    // The table and its index are committed together, so a failure between the two leaves neither.
    DBTransaction transaction(DBHelper::MapDBPath());
    DBHelper::ExeQuery(DBHelper::MapDBPath(), CreateMapObjectTableQuery);
    DBHelper::ExeQuery(DBHelper::MapDBPath(), CreateMapObjectIndexQuery);
    transaction.Commit();
}

void MapItemGen::InitPlantTable() {
    DBTransaction transaction(DBHelper::PlantDBPath());
    DBHelper::ExeQuery(DBHelper::PlantDBPath(), CreatePlantTableQuery);
    DBHelper::ExeQuery(DBHelper::PlantDBPath(), CreatePlantIndexQuery);
    transaction.Commit();
}

std::int64_t MapItemGen::InsertMapObject(float lat, float lon, const std::string& json, std::string_view objectType,
                                         std::int32_t seed, std::int32_t expireTime) {
    return DBHelper::Insert(
        DBHelper::MapDBPath(),
        "insert into map_object (type, lat, lon, json, seed, expire_time) values (?, ?, ?, ?, ?, ?)",
        {objectType, FloatText(lat), FloatText(lon), json, seed, expireTime});
}

std::vector<std::vector<std::string>> MapItemGen::LoadUnexpiredRows(const std::vector<std::string>& existMapObjectIDs,
                                                                    std::int64_t now) {
    // Ids are compared as text, since the rows are read as text. The set keeps each lookup cheap
    // when many objects already stand.
    std::unordered_set<std::string> exist(existMapObjectIDs.begin(), existMapObjectIDs.end());
    auto rows =
        DBHelper::Read(DBHelper::MapDBPath(),
                       "select id, type, json, lat, lon, seed, expire_time from map_object where expire_time > ? "
                       "order by id",
                       {now}, 7);
    std::vector<std::vector<std::string>> left;
    for (auto& row : rows)
        if (!exist.count(row[0])) left.push_back(std::move(row));
    return left;
}

void MapItemGen::DeleteExpiredNPCShopInventory(const std::string& utime) {
    std::vector<std::string> ids = DBHelper::Read(
        DBHelper::MapDBPath(), "select id from map_object where type = 'npc' and expire_time <= ?", {utime});
    // With no expired merchant, or before the inventory table exists, there is nothing to delete
    // and no transaction is opened.
    if (ids.empty() || !DBHelper::HasTable(DBHelper::InventoryDBPath(), "npc_inventory")) return;
    DBTransaction transaction(DBHelper::InventoryDBPath());
    for (const std::string& id : ids)
        DBHelper::ExeQuery(DBHelper::InventoryDBPath(), "delete from npc_inventory where npc_id = ?", {id});
    transaction.Commit();
}

void MapItemGen::DeleteExpiredMapObjects(std::int64_t now) {
    // The stock must go first: its owners are found through the expired map_object rows that the
    // next statement deletes.
    DeleteExpiredNPCShopInventory(std::to_string(now));
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "delete from map_object where expire_time <= ?", {now});
}

void MapItemGen::AddLoadMapObject(std::int64_t targetID) {
    // Expiry is not checked here, unlike in the reload. An id without a row places nothing.
    auto rows = DBHelper::Read(DBHelper::MapDBPath(),
                               "select id, type, json, lat, lon, seed, expire_time from map_object where id = ?",
                               {targetID}, 7);
    for (const auto& r : rows) InitMapObject(r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
}

void MapItemGen::ReloadAllMapObjects() {
    std::vector<std::string> ids;
    // Collects what already stands in the scene, so that only the other rows are tried, among them
    // those that InitMapObject turned down earlier.
    for (Engine::Object* object : Engine::World::Get().FindAllWithTag(kMapObjectTag))
        if (auto* mapObject = object->GetComponent<MapObject>()) ids.push_back(std::to_string(mapObject->Id()));
    // Rows that a pass wrote are placed by their own routine.
    for (const SpawnedRow& row : spawned_) ids.push_back(row.id);
    LoadAllMapObjects(ids);
}

void MapItemGen::LoadAllMapObjects(const std::vector<std::string>& existMapObjectIDs) {
    // Every row is read before any is placed, so the placement can write to the table.
    auto rows = LoadUnexpiredRows(existMapObjectIDs, Engine::Clock::UnixTime());
    for (const auto& r : rows) InitMapObject(r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
}

// ---- routines ----

void MapItemGen::MapLoadNotify() {
    isMapLoading_ = true;
    // Sets the count afresh instead of adding to it, so a burst of arrivals never makes the wait
    // longer than three seconds after the last.
    mapLoadCheckCount_ = 3.0f;
}

void MapItemGen::Start() {
    // The flag is static because the handler is added for the whole run, not for one generator; a
    // second map visit would otherwise add it again. It captures nothing of this component.
    static bool sceneWatchAdded = false;
    if (!sceneWatchAdded) {
        sceneWatchAdded = true;
        // The planes belong to the map: once another scene replaces it, they go.
        Engine::World::Get().SceneLoaded.Add([previous = std::string()](Engine::Scene& scene) mutable {
            // previous holds the scene of the preceding load and is empty at first. Loading the
            // map scene twice in a row clears the planes as well.
            if (previous == G::MapSceneName) {
                Engine::Log::Warning("on scene~");
                MapAreaUtil::ClearAllAreaPlane();
            }
            previous = scene.Name();
        });
    }
    // Every tile and feature that arrives keeps the map loading for three more seconds, and a tile's groups are lifted
    // over the areas' grounds.
    if (auto* map = Engine::World::Get().FindObjectOfType<Engine::Map::TileMap>()) {
        // The callbacks stay with the tile map, so they hold a handle and check it, in case the
        // generator is gone when a tile arrives.
        Engine::Handle<MapItemGen> self(this);
        // Tiles loaded before this point will not be announced by TileLoaded, so they get their
        // component here, unless they already have one.
        for (const auto& tile : map->Owner().Children())
            if (!tile->GetComponent<Quarn::MapMod::MapFeatureUpper>())
                tile->AddComponent<Quarn::MapMod::MapFeatureUpper>();
        map->TileLoaded.Add([self](Engine::Object& tile) {
            if (!self) return;
            self.Get()->MapLoadNotify();
            tile.AddComponent<Quarn::MapMod::MapFeatureUpper>();
        });
        map->FeatureLoaded.Add([self](Engine::Object&) {
            if (self) self.Get()->MapLoadNotify();
        });
    }
    GameSeedGetter::Instance();
    StartRoutine(RefreshSeeds());
    StartRoutine(DeleteExpiredRoutine());
    StartRoutine(ReloadRoutine());
    StartRoutine(TrySpawnMapObject());
    StartRoutine(MapLoadingCountdown());
    StartRoutine(ShowMapLoading());
    StartRoutine(DestroyFarPlanesRoutine());
    StartRoutine(PlaceSpawnedRoutine());
}

Engine::Routine MapItemGen::RefreshSeeds() {
    for (;;) {
        // With false, the query downloads only if the list is empty or a seed has expired, so most
        // of these polls cost no request.
        GameSeedGetter::Instance()->QueryUpdateSeedInfo(false);
        co_await Engine::Seconds{kUpdateSeedSec};
    }
}

Engine::Routine MapItemGen::DeleteExpiredRoutine() {
    for (;;) {
        DeleteExpiredMapObjects(Engine::Clock::UnixTime());
        co_await Engine::Seconds{kDeleteMapObjectSec};
    }
}

Engine::Routine MapItemGen::ReloadRoutine() {
    for (;;) {
        while (isMapLoading_) co_await Engine::Seconds{1.0};
        // Without a position the routine looks again after one second instead of waiting out the
        // full 60 of a finished reload.
        if (MapPosition::Current()) {
            ReloadAllMapObjects();
            co_await Engine::Seconds{kReloadMapObjectSec};
        } else {
            co_await Engine::Seconds{1.0};
        }
    }
}

Engine::Routine MapItemGen::TrySpawnMapObject() {
    for (;;) {
        while (isMapLoading_) co_await Engine::Seconds{0.5};
        std::vector<SeedInfo> seeds;
        // The pass works on copies, so it does not depend on the getter's live list, which a
        // finished download replaces.
        for (const SeedInfo& seed : GameSeedGetter::Instance()->SeedInfoList()) seeds.push_back(seed.Clone());
        // Without a position this round is skipped, and the next try comes after the usual 10
        // seconds.
        if (std::optional<Engine::GeoPosition> here = MapPosition::Current())
            SpawnPass(seeds, *here, Engine::Clock::UnixTime(), PlayerLevel());
        co_await Engine::Seconds{kTrySpawnMapObjectSecond};
    }
}

Engine::Routine MapItemGen::PlaceSpawnedRoutine() {
    for (;;) {
        // At four rows a frame, a pass that wrote 40 rows is placed over ten frames.
        PlaceSpawned(kPlacedPerFrame);
        co_await Engine::NextFrame{};
    }
}

Engine::Routine MapItemGen::DestroyFarPlanesRoutine() {
    for (;;) {
        // The wait comes first, so nothing is cleared in the first 30 seconds.
        co_await Engine::Seconds{30.0};
        std::optional<Engine::GeoPosition> here = MapPosition::Current();
        if (here) {
            glm::dvec2 at = MapAreaUtil::ToWorld(here->latitude, here->longitude);
            MapAreaUtil::DestroyFarPlanes(at.x, at.y);
        }
    }
}

void MapItemGen::SetDebugText(Engine::Ui::Label* label) {
    // The label is held by handle, as it may be destroyed before the generator. Its text is set at
    // once rather than at the next refresh, and null detaches the present label.
    debugText_ = Engine::Handle<Engine::Ui::Label>(label);
    if (label) label->SetText(MapLoadingText(isMapLoading_));
}

std::string MapItemGen::MapLoadingText(bool loading) {
    return fmt::format("MapLoading: {}", loading ? "True" : "False");
}

Engine::Routine MapItemGen::ShowMapLoading() {
    for (;;) {
        // A missing label skips only this refresh; the routine runs on and serves one that is set
        // later.
        if (Engine::Ui::Label* label = debugText_.Get()) label->SetText(MapLoadingText(isMapLoading_));
        co_await Engine::Seconds{0.5};
    }
}

Engine::Routine MapItemGen::MapLoadingCountdown() {
    for (;;) {
        co_await Engine::Seconds{1.0};
        // From 3 the count reaches 0 on the third tick, which ends the loading. The ticks do not
        // line up with the arrivals, so the real wait is between two and three seconds. While idle
        // the count runs below zero, which does not matter because MapLoadNotify sets it outright.
        mapLoadCheckCount_ -= 1.0f;
        if (mapLoadCheckCount_ <= 0.0f) isMapLoading_ = false;
    }
}
