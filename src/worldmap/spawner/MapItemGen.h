#pragma once

#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/config/G.h"
#include "platform/app/PositionOverride.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "worldmap/areas/AreaType.h"
#include "worldmap/enemies/EnemyParam.h"
#include "worldmap/seeds/SeedInfo.h"

namespace Engine::Ui {
class Label;
}

// The world map's generator, on the scene object "Manager". Every 10 seconds it lays a grid of 20 x 20 cells around
// the player, derives a seed for each cell from each server seed and the cell's coordinates, and rolls once per cell
// and server seed what stands there; what it rolls becomes a map_object row at once. Players at the same place with
// the same seeds get the same objects; only an enemy's strength follows the player's own level. It also reloads and
// cleans up the stored rows.
class MapItemGen : public Engine::Component {
  public:
    static constexpr int Sec10min = 600;
    static constexpr int Sec1hour = 3600;
    static constexpr int Sec24hour = 86400;
    static constexpr int Sec1week = 604800;
    static constexpr int Sec30Day = 2592000;
    static constexpr double kTrySpawnMapObjectSecond = 10.0;
    static constexpr double kUpdateSeedSec = 30.0;
    static constexpr double kReloadMapObjectSec = 60.0;
    static constexpr double kDeleteMapObjectSec = 600.0;
    static float LoadLimitDistance() { return G::MapObjectGenDistance; }
    static constexpr float xOffsetMax = 25.0f;
    static constexpr float zOffsetMax = 25.0f;
    static constexpr std::string_view kQueryMapObjectSeeds = "select seed from map_object";
    static constexpr std::int32_t kNeverExpire = 2147483647;
    static constexpr std::string_view kChestPath = "Models/map_chest";
    static constexpr float kEventSymbolHeight = 20.0f;
    // The radius of the collider that a placed object gets when its template has none.
    static constexpr float kTapRadius = 1.5f;

    static constexpr std::string_view CreateMapObjectTableQuery =
        "create table if not exists map_object (id integer primary key autoincrement, type text, json text, lat real, "
        "lon real, seed int, expire_time int)";
    static constexpr std::string_view CreateMapObjectIndexQuery =
        "create index if not exists seedindex on map_object(seed)";
    static constexpr std::string_view CreatePlantTableQuery =
        "create table if not exists plant (id integer primary key autoincrement, seed_type text, json text, lat real, "
        "lon real, mapobj_id int, expire_time int, mature int)";
    static constexpr std::string_view CreatePlantIndexQuery =
        "create index if not exists seedindex on plant(mapobj_id)";

    // ---- the tables and their rows ----

    // Both are safe to run on every start.
    static void InitMapObjectTable();
    static void InitPlantTable();
    // Inserts one row and gives its id. The position is stored from the float's text, so a cell corner stays exact.
    static std::int64_t InsertMapObject(float lat, float lon, const std::string& json, std::string_view objectType,
                                        std::int32_t seed, std::int32_t expireTime);
    // The unexpired rows whose ids are not in the list, each as its seven columns in text (id, type, json, lat, lon,
    // seed, expire_time), in table order.
    static std::vector<std::vector<std::string>> LoadUnexpiredRows(const std::vector<std::string>& existMapObjectIDs,
                                                                   std::int64_t now);
    static void DeleteExpiredNPCShopInventory(const std::string& utime);
    // The merchants' stock of expired merchants, then every expired row.
    static void DeleteExpiredMapObjects(std::int64_t now);

    void AddLoadMapObject(std::int64_t targetID);
    void ReloadAllMapObjects();
    void LoadAllMapObjects(const std::vector<std::string>& existMapObjectIDs);

    // Places one row in the scene; the texts are the row's columns. Nothing is placed for a row too far from the
    // avatar, on water, used up, or (for most kinds) whose spot another map object already takes; the reload tries
    // those again. The placed object is given back.
    Engine::Object* InitMapObject(const std::string& id, const std::string& type, const std::string& json,
                                  const std::string& lat, const std::string& lon, const std::string& seed,
                                  const std::string& expireTime);

    // A thin upright box at (x, height, z) touches a water feature of the map.
    static bool IsOnWater(float x, float z, float height, float boxHalfHeight, bool createCube4Debug);
    // The spot moved out of any building of the map it stands in, onto the nearest free ground kBuildingClearance
    // past a wall (TileMap::ClearOfBuildings); nothing when there is none in reach. Without a map the spot stays.
    static std::optional<glm::vec3> ClearOfBuildings(const glm::vec3& at);
    static constexpr float kBuildingClearance = 3.0f;
    static bool IsNearObject(const glm::vec3& pos, float radius) { return CountNearMapObjects(pos, radius) > 0; }
    static int CountNearMapObjects(const glm::vec3& position, float radius);
    // The avatar's position on the ground, else that of the device's location, else the origin.
    static glm::vec3 AvatarPosition();

    // ---- the spawn pass ----

    // Truncates toward zero to iDigits decimals.
    static double ToRoundDown(double dValue, int iDigits);
    // The last four digits of the coordinate written with four decimals: -33.8730 gives 8730.
    static int CellDigits(double coordinate);
    // serverSeed + A + 10000 B with wrap-around, A and B the cell's latitude and longitude digits.
    static std::int32_t CellSeed(std::int32_t serverSeed, double cellLat, double cellLon);
    // A longitude brought into [-180, 180), so that both sides of the 180th meridian name a cell alike.
    static double WrapLongitude(double lon);

    // The 20 x 20 cell corners around a position, 0.0005 degrees apart from 0.005 south and west of its base point
    // (the position truncated to three decimals) up to 0.0045 north and east; latitude rows first.
    static std::vector<Engine::GeoPosition> CellCorners(Engine::GeoPosition position);

    // One pass over the seeds around a position at a Unix time, in one transaction; gives the rows it wrote. The
    // rows are placed afterwards, a few a frame (PlaceSpawned), so that a pass costs no long frame.
    int SpawnPass(const std::vector<SeedInfo>& seeds, Engine::GeoPosition position, std::int64_t now, int playerLevel);
    // Places up to `count` of the rows that passes wrote, in the order written; gives how many are still waiting.
    std::size_t PlaceSpawned(std::size_t count);
    static constexpr std::size_t kPlacedPerFrame = 4;

    // ---- the creators ----

    Engine::Object* TryCreateMapChest(int rarity, float lat, float lon, std::int32_t seed, std::int32_t expireTime);
    Engine::Object* TryCreateMapEnemy(float lat, float lon, std::int32_t seed, int playerLevel,
                                      std::int32_t expireTime);
    Engine::Object* TryCreateMapLocalField(float lat, float lon, std::int32_t seed, std::int32_t expireTime);
    Engine::Object* TryCreateMapEventSymbol(float lat, float lon, std::int32_t seed, std::int32_t expireTime);
    Engine::Object* TryCreateDecoration(float lat, float lon, std::int32_t seed, std::int32_t expireTime);
    Engine::Object* TryCreatePrayStone(float lat, float lon, std::int32_t seed, std::int32_t expireTime);
    Engine::Object* TryCreateMaterial(float lat, float lon, std::int32_t seed, std::int32_t expireTime);
    Engine::Object* TryCreateMapNPC(float lat, float lon, std::int32_t seed, std::int32_t expireTime);
    static std::string GenMapChestParamJSON(int rarity, std::int32_t seed, int difficulty, std::string_view trap);

    // A unique boss 75 m east of the player, never expiring, in place of any earlier one. Nothing when there is no
    // position, or when it could not be placed.
    Engine::Object* TryCreateUniqBoss(G::UniqBoss uniqboss);
    void DeleteOldBoss();

    // ---- loading of the map ----

    bool IsMapLoading() const { return isMapLoading_; }
    // A tile or a feature of the map has arrived: loading goes on for three more seconds.
    void MapLoadNotify();
    // A label that shows "MapLoading: True" or "False" while the map lives, refreshed every half second.
    void SetDebugText(Engine::Ui::Label* label);
    static std::string MapLoadingText(bool loading);

    EnemyParam& Enemies() { return enemyParam_; }

  protected:
    void Start() override;

  private:
    Engine::Routine TrySpawnMapObject();
    Engine::Routine RefreshSeeds();
    Engine::Routine DeleteExpiredRoutine();
    Engine::Routine ReloadRoutine();
    Engine::Routine MapLoadingCountdown();
    Engine::Routine ShowMapLoading();
    Engine::Routine PlaceSpawnedRoutine();
    Engine::Routine DestroyFarPlanesRoutine();
    Engine::Object* Create(G::MapObjectType kind, float lat, float lon, const std::string& json, std::int32_t seed,
                           std::int32_t expireTime);
    static int PlayerLevel();
    static void MarkPlaced(Engine::Object& placed, G::MapObjectType kind);

    // A row written by a pass and not yet placed, as its columns in text.
    struct SpawnedRow {
        std::string id, type, json, lat, lon, seed, expireTime;
    };

    std::unordered_set<std::string> inDBMapObjectSeeds_;
    std::deque<SpawnedRow> spawned_;
    bool inPass_ = false;
    EnemyParam enemyParam_;
    bool isMapLoading_ = true;
    float mapLoadCheckCount_ = 3.0f;
    Engine::Handle<Engine::Ui::Label> debugText_;
};
