#include "worldmap/spawner/MapItemGen.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/db/MapObjectRemoval.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "battle/enemies/EnemyBattleLogics.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/map/MapFeature.h"
#include "platform/map/TileMap.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/MapChest.h"
#include "worldmap/MapEventSymbol.h"
#include "worldmap/MapMaterial.h"
#include "worldmap/MapObject.h"
#include "worldmap/areas/MapArea.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/camera/NearMapFeatureNameService.h"
#include "worldmap/entrances/MapLocalField.h"
#include "worldmap/mapmod/MapFeatureUpper.h"
#include "worldmap/objects/MapDecoration.h"
#include "worldmap/objects/MapHouse.h"
#include "worldmap/objects/MapNPC.h"
#include "worldmap/objects/MapPrayStone.h"
#include "worldmap/objects/MapSeed.h"
#include "worldmap/placement/MapParents.h"
#include "worldmap/placement/RowValues.h"
#include "worldmap/seeds/GameSeedGetter.h"
#include "worldmap/spawner/MapPosition.h"

using Quarn::WorldMap::Areas::AreaType;
using Quarn::WorldMap::Areas::FloatText;
using Quarn::WorldMap::Areas::MapAreaQueryService;
using Quarn::WorldMap::Areas::MapAreaUtil;

namespace {

// Two bosses keep their kind's template in their data, for their kind's behaviour, but wear a look of their own.
std::string EnemyLookPath(const std::string& modelPath, const std::string& enemyName) {
    if (enemyName == Engine::EnumName(G::UniqBoss::boss_small_dragon)) return "Prefabs/Enemy/BossSmallDragon";
    if (enemyName == Engine::EnumName(G::UniqBoss::boss_tree_guard)) return "Prefabs/Enemy/BossTreeGuard";
    return modelPath;
}

std::optional<int> ParsePeriod(const std::string& label) {
    int value = 0;
    auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
    if (error != std::errc{} || end != label.data() + label.size()) return std::nullopt;
    return value;
}

// The chance in percent that a cell of a seed of this period holds something; nothing for the periods that spawn
// nothing.
std::optional<int> SpawnChance(int period) {
    switch (period) {
        case MapItemGen::Sec1hour:
        case MapItemGen::Sec24hour:
            return 15;
        case MapItemGen::Sec1week:
        case MapItemGen::Sec30Day:
            return 5;
        default:
            return std::nullopt;
    }
}

}  // namespace

// ---- the tables and their rows ----

void MapItemGen::InitMapObjectTable() {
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
    if (ids.empty() || !DBHelper::HasTable(DBHelper::InventoryDBPath(), "npc_inventory")) return;
    DBTransaction transaction(DBHelper::InventoryDBPath());
    for (const std::string& id : ids)
        DBHelper::ExeQuery(DBHelper::InventoryDBPath(), "delete from npc_inventory where npc_id = ?", {id});
    transaction.Commit();
}

void MapItemGen::DeleteExpiredMapObjects(std::int64_t now) {
    DeleteExpiredNPCShopInventory(std::to_string(now));
    DBHelper::ExeQuery(DBHelper::MapDBPath(), "delete from map_object where expire_time <= ?", {now});
}

void MapItemGen::AddLoadMapObject(std::int64_t targetID) {
    auto rows = DBHelper::Read(DBHelper::MapDBPath(),
                               "select id, type, json, lat, lon, seed, expire_time from map_object where id = ?",
                               {targetID}, 7);
    for (const auto& r : rows) InitMapObject(r[0], r[1], r[2], r[3], r[4], r[5], r[6]);
}

void MapItemGen::ReloadAllMapObjects() {
    std::vector<std::string> ids;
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

Engine::Object* MapItemGen::InitMapObject(const std::string& id, const std::string& type, const std::string& json,
                                          const std::string& lat, const std::string& lon, const std::string& seed,
                                          const std::string& expireTime) {
    std::optional<float> latF = RowValues::Number<float>(lat);
    std::optional<float> lonF = RowValues::Number<float>(lon);
    std::optional<std::int64_t> rowId = RowValues::Number<std::int64_t>(id);
    std::optional<std::int32_t> rowSeed = RowValues::Number<std::int32_t>(seed);
    std::optional<std::int32_t> expire = RowValues::Number<std::int32_t>(expireTime);
    if (!latF || !lonF || !rowId || !rowSeed || !expire) {
        Engine::Log::Error("map_object {} has a value that is not a number", id);
        return nullptr;
    }
    glm::dvec2 world = MapAreaUtil::ToWorld(*latF, *lonF);
    const auto x = static_cast<float>(world.x);
    const auto z = static_cast<float>(world.y);
    const glm::vec3 avatar = AvatarPosition();
    const double dx = world.x - avatar.x;
    const double dz = world.y - avatar.z;
    const double limit = LoadLimitDistance();
    if (dx * dx + dz * dz > limit * limit) return nullptr;
    if (IsOnWater(x, z, 0.0f, 100.0f, false)) return nullptr;

    const auto record = nlohmann::ordered_json::parse(json);
    const auto kind = Engine::ParseEnumOrThrow<G::MapObjectType>(type);
    Engine::Random& random = Engine::Random::Global();
    // The offset of the spot from the cell's corner, drawn from the row's seed after some dry draws.
    auto offset = [&](int discards) {
        random.InitState(*rowSeed);
        for (int k = 0; k < discards; ++k) random.Value();
        const float xOffset = random.Range(0.0f, xOffsetMax);
        const float zOffset = random.Range(0.0f, zOffsetMax);
        return glm::vec3(x + xOffset, 0.0f, z + zOffset);
    };
    auto turn = [](Engine::Object& object, float yaw) { object.Rotate({0.0f, yaw, 0.0f}, true); };
    auto deleted = [&] {
        std::string flag = RowValues::Text(record, "isDeleted");
        return Engine::Detail::EqualsIgnoreCase(flag, "true");
    };

    Engine::Object* placed = nullptr;
    switch (kind) {
        case G::MapObjectType::seed: {
            placed = Engine::Templates::Instantiate(MapSeed::PrefabPath, {x, 0.0f, z}, glm::quat(1, 0, 0, 0),
                                                    MapParents::Get("MapSeeds"));
            if (!placed) return nullptr;
            auto seedType = Engine::ParseEnum<G::SeedType>(RowValues::Text(record, "seed-type"));
            auto growTime = RowValues::Number<std::int64_t>(RowValues::Text(record, "grow-time"));
            placed->AddComponent<MapSeed>().Init(seedType.value_or(G::SeedType::none), *latF, *lonF, *rowId,
                                                 growTime.value_or(0), RowValues::Int(record, "rarity", 0), *rowSeed,
                                                 *expire);
            break;
        }
        case G::MapObjectType::dungeon:
            throw std::logic_error(fmt::format("{}の場合の処理は実装されていません", type));
        case G::MapObjectType::chest: {
            if (RowValues::Is(record, "open", "1")) return nullptr;
            const glm::vec3 at(x, 0.0f, z);
            const bool fromSeed = record.contains("grown_seed");
            if (!fromSeed && IsNearObject(at, MapObject::kNearRadius)) return nullptr;
            placed =
                Engine::Templates::Instantiate(kChestPath, at, glm::quat(1, 0, 0, 0), MapParents::Get("MapChests"));
            if (!placed) return nullptr;
            placed->AddComponent<MapChest>().Init(*rowId, 0, RowValues::Int(record, "rarity", 3), *latF, *lonF, false,
                                                  RowValues::Int(record, "difficulty", 0),
                                                  RowValues::Text(record, "trap"), *rowSeed, *expire,
                                                  RowValues::Is(record, "grown_seed", "1"));
            break;
        }
        case G::MapObjectType::enemy:
        case G::MapObjectType::level_boss: {
            if (RowValues::Is(record, "alive", "0")) return nullptr;
            const glm::vec3 at = offset(5);
            if (kind == G::MapObjectType::enemy && IsNearObject(at, MapObject::kNearRadius)) return nullptr;
            const std::string modelPath = RowValues::Text(record, "modelpath");
            placed = Engine::Templates::Instantiate(EnemyLookPath(modelPath, RowValues::Text(record, "name")), at,
                                                    glm::quat(1, 0, 0, 0), MapParents::Get("MapEnemies"));
            if (!placed) return nullptr;
            turn(*placed, random.Range(0.0f, 360.0f));
            Quarn::Battle::AddEnemyBattleLogic(*placed, modelPath);
            placed->AddComponent<EnemyMapObject>().Init(*rowId, *latF, *lonF, *rowSeed, *expire, json, false);
            break;
        }
        case G::MapObjectType::house: {
            placed = Engine::Templates::Instantiate(MapHouse::PrefabPath, {x, 0.0f, z}, glm::quat(1, 0, 0, 0),
                                                    MapParents::Get("MapHouses"));
            if (!placed) return nullptr;
            placed->AddComponent<MapHouse>().Init(*rowId, *latF, *lonF, *expire);
            break;
        }
        case G::MapObjectType::decoration: {
            const glm::vec3 at = offset(5);
            const int rand100 = random.Range(1, 101);
            AreaType area = MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(*latF, *lonF);
            placed = MapDecoration::MakeObjectOnMap(MapAreaUtil::SelectDecoration(rand100, area), at);
            if (!placed) return nullptr;
            placed->AddComponent<MapDecoration>().Init(*rowId, *latF, *lonF, *expire);
            break;
        }
        case G::MapObjectType::npc: {
            const glm::vec3 at = offset(3);
            if (IsNearObject(at, MapObject::kNearRadius)) return nullptr;
            const int model = random.Range(0, 3);
            placed = Engine::Templates::Instantiate(MapNPC::kModelPaths[static_cast<std::size_t>(model)], at,
                                                    glm::quat(1, 0, 0, 0), MapParents::Get("MapNPCs"));
            if (!placed) return nullptr;
            placed->AddComponent<MapNPC>().Init(*rowId, *latF, *lonF, *rowSeed, *expire);
            break;
        }
        case G::MapObjectType::material: {
            if (RowValues::Is(record, "alive", "0")) return nullptr;
            const glm::vec3 at = offset(5);
            if (IsNearObject(at, MapObject::kNearRadius)) return nullptr;
            const int rand100 = random.Range(1, 101);
            AreaType area = MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(*latF, *lonF);
            MapMaterial::Type materialType = MapAreaUtil::SelectMaterial(rand100, area);
            placed = MapMaterial::GenObject(materialType, at, MapParents::Get("MapMaterials"));
            if (!placed) return nullptr;
            turn(*placed, random.Range(0.0f, 360.0f));
            placed->AddComponent<MapMaterial>().Init(*rowId, *latF, *lonF, materialType, *expire);
            break;
        }
        case G::MapObjectType::pray_stone: {
            const glm::vec3 at = offset(5);
            const float yaw = random.Range(0.0f, 360.0f);
            const int rand100 = random.Range(1, 101);
            AreaType area = MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(*latF, *lonF);
            (void)MapAreaUtil::SelectMapPrayStone(rand100, area);
            placed = Engine::Templates::Instantiate(MapPrayStone::PrefabPath, at, glm::quat(1, 0, 0, 0),
                                                    MapParents::Get("MapPrayStone"));
            if (!placed) return nullptr;
            turn(*placed, yaw);
            placed->AddComponent<MapPrayStone>().Init(*rowId, *latF, *lonF, *expire,
                                                      RowValues::Is(record, "prayed", "1"));
            break;
        }
        case G::MapObjectType::local_field: {
            if (deleted() || RowValues::Is(record, "fieldState", "abandon_by_player")) return nullptr;
            const glm::vec3 at = offset(5);
            auto fieldType = Engine::ParseEnumOrThrow<MapLocalField::FieldType>(RowValues::Text(record, "fieldType"));
            placed = MapLocalField::GenObject(fieldType, at, MapParents::Get("MapLocalFields"));
            if (!placed) return nullptr;
            turn(*placed, random.Range(0.0f, 360.0f));
            placed->AddComponent<MapLocalField>().Init(
                *rowId, *latF, *lonF, *rowSeed, *expire, fieldType, RowValues::Int(record, "level", 1),
                RowValues::Int(record, "rarity", 3), RowValues::Int(record, "difficulty", 1),
                RowValues::Text(record, "readableFieldName"), false);
            break;
        }
        case G::MapObjectType::event_symbol: {
            auto eventID = RowValues::Number<std::int64_t>(RowValues::Text(record, "eventID"));
            const int rarity = RowValues::Int(record, "rarity", 0);
            if (deleted()) return nullptr;
            glm::vec3 at = offset(5);
            at.y = kEventSymbolHeight;
            placed = MapEventSymbol::GenObject(at, MapParents::Get("MapEventSymbol"));
            if (!placed) return nullptr;
            placed->AddComponent<MapEventSymbol>().Init(*rowId, *latF, *lonF, *rowSeed, *expire, false,
                                                        eventID.value_or(-1), rarity);
            break;
        }
        case G::MapObjectType::none:
            return nullptr;
    }
    if (placed) MarkPlaced(*placed, kind);
    return placed;
}

void MapItemGen::MarkPlaced(Engine::Object& placed, G::MapObjectType kind) {
    placed.SetName(std::string(Engine::EnumName(kind)));
    placed.SetTag(std::string(kMapObjectTag));
    // Taps and the near test find it by a collider of its own, about a person's size whatever its scale.
    if (!placed.GetComponent<Engine::Collider>()) {
        const float scale = std::max(placed.LocalScale().x, 0.001f);
        placed.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f, kTapRadius / scale, 0.0f), kTapRadius / scale);
    }
}

bool MapItemGen::IsOnWater(float x, float z, float height, float boxHalfHeight, bool createCube4Debug) {
    if (!Quarn::WorldMap::NearMapFeatureNameService::IsOnTargetFeature(Engine::Map::TileMap::kWaterTag, x, z, height,
                                                                       boxHalfHeight, false))
        return false;
    if (createCube4Debug) {
        Engine::Object& cube = Engine::Object::Create("WaterDebugCube");
        cube.SetPosition({x, 1.0f, z});
        cube.SetLocalScale(10.0f);
    }
    return true;
}

int MapItemGen::CountNearMapObjects(const glm::vec3& position, float radius) {
    return MapObject::CountNearMapObjects(position, radius);
}

glm::vec3 MapItemGen::AvatarPosition() {
    if (PlayerManager* player = Locator::GetPlayerManager())
        if (Engine::Object* avatar = player->AvatarTransform()) return avatar->Position();
    if (std::optional<Engine::GeoPosition> here = MapPosition::Current()) {
        glm::dvec2 at = MapAreaUtil::ToWorld(here->latitude, here->longitude);
        return {static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)};
    }
    return glm::vec3(0.0f);
}

// ---- the spawn pass ----

double MapItemGen::ToRoundDown(double dValue, int iDigits) {
    double scale = std::pow(10.0, iDigits);
    return dValue > 0 ? std::floor(dValue * scale) / scale : std::ceil(dValue * scale) / scale;
}

int MapItemGen::CellDigits(double coordinate) {
    std::string text = fmt::format("{:.4f}", coordinate);
    std::string digits;
    for (char c : text)
        if (c != '.') digits += c;
    // Four decimals and at least one whole digit: the last four are always digits, never the sign.
    return std::stoi(digits.substr(digits.size() - 4));
}

std::int32_t MapItemGen::CellSeed(std::int32_t serverSeed, double cellLat, double cellLon) {
    auto a = static_cast<std::uint32_t>(CellDigits(cellLat));
    auto b = static_cast<std::uint32_t>(CellDigits(cellLon));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(serverSeed) + a + 10000u * b);
}

double MapItemGen::WrapLongitude(double lon) {
    // Corners are added up in steps of 0.0005, so 180 may come out a hair below itself.
    constexpr double kSlack = 1e-9;
    if (lon >= 180.0 - kSlack) return lon - 360.0;
    if (lon < -180.0 - kSlack) return lon + 360.0;
    return lon;
}

std::vector<Engine::GeoPosition> MapItemGen::CellCorners(Engine::GeoPosition position) {
    const double baseLat = ToRoundDown(position.latitude, 3);
    const double baseLon = ToRoundDown(position.longitude, 3);
    std::vector<Engine::GeoPosition> cells;
    cells.reserve(400);
    // The offsets grow by repeated addition, as every player's game adds them.
    double dLat = -0.005;
    for (int i = 0; i < 20; ++i, dLat += 0.0005) {
        double dLon = -0.005;
        for (int j = 0; j < 20; ++j, dLon += 0.0005) cells.push_back({baseLat + dLat, WrapLongitude(baseLon + dLon)});
    }
    return cells;
}

int MapItemGen::PlayerLevel() {
    PlayerManager* player = Locator::GetPlayerManager();
    return player ? player->PlayerLevel() : 1;
}

int MapItemGen::SpawnPass(const std::vector<SeedInfo>& seeds, Engine::GeoPosition position, std::int64_t now,
                          int playerLevel) {
    const std::string db = DBHelper::MapDBPath();
    // A pass writes up to a few hundred rows in one frame: they land together, and are placed over the next frames.
    DBTransaction transaction(db);
    // Rows that do not land are not placed.
    struct PassScope {
        MapItemGen& gen;
        std::size_t waitingBefore;
        bool landed = false;
        ~PassScope() {
            gen.inPass_ = false;
            if (!landed) gen.spawned_.resize(waitingBefore);
        }
    } pass{*this, spawned_.size()};
    inPass_ = true;
    inDBMapObjectSeeds_.clear();
    for (std::string& seed : DBHelper::Read(db, kQueryMapObjectSeeds)) inDBMapObjectSeeds_.insert(std::move(seed));

    const std::vector<Engine::GeoPosition> cells = CellCorners(position);
    if (G::debugMode) Utility::Toast("TrySpawnMapObject");

    Engine::Random& random = Engine::Random::Global();
    int written = 0;
    for (const SeedInfo& seedInfo : seeds) {
        if (!(static_cast<std::int32_t>(now) < seedInfo.ExpireTime())) continue;
        std::optional<int> period = ParsePeriod(seedInfo.Label());
        if (period == Sec10min) continue;
        std::optional<int> chance = period ? SpawnChance(*period) : std::nullopt;
        if (!chance) {
            Engine::Log::Error("info.labelの値が不正です。seedPeriod={}", seedInfo.Label());
            continue;
        }
        for (const Engine::GeoPosition& cell : cells) {
            const double cellLat = cell.latitude;
            const double cellLon = cell.longitude;
            const std::int32_t cellSeed = CellSeed(seedInfo.Seed(), cellLat, cellLon);
            if (inDBMapObjectSeeds_.count(std::to_string(cellSeed))) continue;

            random.InitState(cellSeed);
            for (int k = 0; k < 3; ++k) random.Value();
            int roll = random.Range(1, 101);
            if (roll > *chance) continue;
            int rand100 = random.Range(1, 101);
            AreaType areaType = MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(cellLat, cellLon);
            G::MapObjectType kind = MapAreaUtil::SelectMapObjType(rand100, *period, areaType);

            const auto lat = static_cast<float>(cellLat);
            const auto lon = static_cast<float>(cellLon);
            const std::int32_t expire = seedInfo.ExpireTime();
            switch (kind) {
                case G::MapObjectType::chest: {
                    int rarity = 0;
                    if (*period == Sec24hour) {
                        int r = random.Range(1, 101);
                        rarity = r < 60 ? 4 : 5;
                    }
                    TryCreateMapChest(rarity, lat, lon, cellSeed, expire);
                    break;
                }
                case G::MapObjectType::enemy:
                    TryCreateMapEnemy(lat, lon, cellSeed, playerLevel, expire);
                    break;
                case G::MapObjectType::decoration:
                    TryCreateDecoration(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::npc:
                    TryCreateMapNPC(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::material:
                    TryCreateMaterial(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::pray_stone:
                    TryCreatePrayStone(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::local_field:
                    TryCreateMapLocalField(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::event_symbol:
                    TryCreateMapEventSymbol(lat, lon, cellSeed, expire);
                    break;
                case G::MapObjectType::none:
                    continue;
                default:
                    throw std::logic_error("想定外おMapObjectTypeです");
            }
            ++written;
        }
    }
    transaction.Commit();
    pass.landed = true;
    return written;
}

std::size_t MapItemGen::PlaceSpawned(std::size_t count) {
    for (; count > 0 && !spawned_.empty(); --count) {
        SpawnedRow row = std::move(spawned_.front());
        spawned_.pop_front();
        InitMapObject(row.id, row.type, row.json, row.lat, row.lon, row.seed, row.expireTime);
    }
    return spawned_.size();
}

// ---- the creators ----

Engine::Object* MapItemGen::Create(G::MapObjectType kind, float lat, float lon, const std::string& json,
                                   std::int32_t seed, std::int32_t expireTime) {
    const std::string type(Engine::EnumName(kind));
    std::int64_t id = InsertMapObject(lat, lon, json, type, seed, expireTime);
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
    for (int k = 0; k < 11; ++k) random.Range(0, 1);
    int difficulty = 0;
    std::string_view trap = "notrap";
    if (rarity <= 0) {
        int a = random.Range(0, 100);
        rarity = a >= 95 ? 5 : a >= 80 ? 4 : 3;
    }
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
    int r = random.Range(1, 101);
    AreaType area = MapAreaQueryService::Instance().GetAreaType(lat, lon);
    G::EnemyType kind = MapAreaUtil::SelectEnemy(r, area, playerLevel);
    std::string json = enemyParam_.Generate(playerLevel, seed, kind, -1, -1);
    return Create(G::MapObjectType::enemy, lat, lon, json, seed, expireTime);
}

Engine::Object* MapItemGen::TryCreateMapLocalField(float lat, float lon, std::int32_t seed, std::int32_t expireTime) {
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
    if (!here) return nullptr;
    const auto seed = static_cast<std::int32_t>(Engine::Clock::UnixTime());
    // One world unit is one metre east.
    Engine::GeoPosition at = Engine::PositionOverride::Moved(*here, 0.0, 75.0);
    std::string json = enemyParam_.GenerateBoss(uniqboss);
    DeleteOldBoss();
    const auto lat = static_cast<float>(at.latitude);
    const auto lon = static_cast<float>(at.longitude);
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

// ---- routines ----

void MapItemGen::MapLoadNotify() {
    isMapLoading_ = true;
    mapLoadCheckCount_ = 3.0f;
}

void MapItemGen::Start() {
    static bool sceneWatchAdded = false;
    if (!sceneWatchAdded) {
        sceneWatchAdded = true;
        // The planes belong to the map: once another scene replaces it, they go.
        Engine::World::Get().SceneLoaded.Add([previous = std::string()](Engine::Scene& scene) mutable {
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
        Engine::Handle<MapItemGen> self(this);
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
        for (const SeedInfo& seed : GameSeedGetter::Instance()->SeedInfoList()) seeds.push_back(seed.Clone());
        if (std::optional<Engine::GeoPosition> here = MapPosition::Current())
            SpawnPass(seeds, *here, Engine::Clock::UnixTime(), PlayerLevel());
        co_await Engine::Seconds{kTrySpawnMapObjectSecond};
    }
}

Engine::Routine MapItemGen::PlaceSpawnedRoutine() {
    for (;;) {
        PlaceSpawned(kPlacedPerFrame);
        co_await Engine::NextFrame{};
    }
}

Engine::Routine MapItemGen::DestroyFarPlanesRoutine() {
    for (;;) {
        co_await Engine::Seconds{30.0};
        std::optional<Engine::GeoPosition> here = MapPosition::Current();
        if (here) {
            glm::dvec2 at = MapAreaUtil::ToWorld(here->latitude, here->longitude);
            MapAreaUtil::DestroyFarPlanes(at.x, at.y);
        }
    }
}

void MapItemGen::SetDebugText(Engine::Ui::Label* label) {
    debugText_ = Engine::Handle<Engine::Ui::Label>(label);
    if (label) label->SetText(MapLoadingText(isMapLoading_));
}

std::string MapItemGen::MapLoadingText(bool loading) {
    return fmt::format("MapLoading: {}", loading ? "True" : "False");
}

Engine::Routine MapItemGen::ShowMapLoading() {
    for (;;) {
        if (Engine::Ui::Label* label = debugText_.Get()) label->SetText(MapLoadingText(isMapLoading_));
        co_await Engine::Seconds{0.5};
    }
}

Engine::Routine MapItemGen::MapLoadingCountdown() {
    for (;;) {
        co_await Engine::Seconds{1.0};
        mapLoadCheckCount_ -= 1.0f;
        if (mapLoadCheckCount_ <= 0.0f) isMapLoading_ = false;
    }
}
