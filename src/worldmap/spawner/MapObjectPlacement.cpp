/*
 * Rebuilds a map object from the text values of its row. InitMapObject parses the numbers, drops
 * rows that are too far from the avatar or on water, then builds the object by kind and lets
 * MarkPlaced give it the name, tag and collider shared by all kinds. Whatever the JSON does not
 * hold, such as the exact spot, turn or model, is drawn again from the row's seed, so a row looks
 * the same at each load as long as the order of draws stays fixed. A null result leaves the row in
 * the table untouched.
 */
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/MapObjectRemoval.h"
#include "app/registry/Locator.h"
#include "battle/enemies/EnemyBattleLogics.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/map/TileMap.h"
#include "platform/physics/SphereCollider.h"
#include "player/PlayerManager.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/MapChest.h"
#include "worldmap/MapEventSymbol.h"
#include "worldmap/MapMaterial.h"
#include "worldmap/MapObject.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/camera/NearMapFeatureNameService.h"
#include "worldmap/entrances/MapLocalField.h"
#include "worldmap/objects/MapDecoration.h"
#include "worldmap/objects/MapHouse.h"
#include "worldmap/objects/MapNPC.h"
#include "worldmap/objects/MapPrayStone.h"
#include "worldmap/objects/MapSeed.h"
#include "worldmap/placement/MapParents.h"
#include "worldmap/placement/RowValues.h"
#include "worldmap/spawner/MapItemGen.h"
#include "worldmap/spawner/MapPosition.h"

// A stored map_object row put on the map as its object, when it lies near enough to the avatar and off the water.

using Quarn::WorldMap::Areas::AreaType;
using Quarn::WorldMap::Areas::MapAreaUtil;

namespace {

// Two bosses keep their kind's template in their data, for their kind's behaviour, but wear a look of their own.
std::string EnemyLookPath(const std::string& modelPath, const std::string& enemyName) {
    // The comparison is on the enemy's name, not its model path, so other enemies that share the
    // template keep the template's look.
    if (enemyName == Engine::EnumName(G::UniqBoss::boss_small_dragon)) return "Prefabs/Enemy/BossSmallDragon";
    if (enemyName == Engine::EnumName(G::UniqBoss::boss_tree_guard)) return "Prefabs/Enemy/BossTreeGuard";
    return modelPath;
}

}  // namespace

// Returns null for a row that should not show now, but throws on malformed JSON or an unknown type
// name. Both are parsed only after the distance and water tests, so such a row raises nothing
// until the avatar comes near it.
Engine::Object* MapItemGen::InitMapObject(const std::string& id, const std::string& type, const std::string& json,
                                          const std::string& lat, const std::string& lon, const std::string& seed,
                                          const std::string& expireTime) {
    std::optional<float> latF = RowValues::Number<float>(lat);
    std::optional<float> lonF = RowValues::Number<float>(lon);
    std::optional<std::int64_t> rowId = RowValues::Number<std::int64_t>(id);
    std::optional<std::int32_t> rowSeed = RowValues::Number<std::int32_t>(seed);
    std::optional<std::int32_t> expire = RowValues::Number<std::int32_t>(expireTime);
    // One unreadable value rejects the whole row before any of the optionals is dereferenced
    // below.
    if (!latF || !lonF || !rowId || !rowSeed || !expire) {
        Engine::Log::Error("map_object {} has a value that is not a number", id);
        return nullptr;
    }
    glm::dvec2 world = MapAreaUtil::ToWorld(*latF, *lonF);
    const auto x = static_cast<float>(world.x);
    // The flat world position is two-dimensional: its y is the z axis of the scene, where y is
    // height.
    const auto z = static_cast<float>(world.y);
    const glm::vec3 avatar = AvatarPosition();
    const double dx = world.x - avatar.x;
    const double dz = world.y - avatar.z;
    const double limit = LoadLimitDistance();
    // Squares are compared to spare a square root. With a limit of 50, a row 30 and 40 units away
    // gives 900 + 1600 = 2500, which is not greater than 2500, so a row exactly on the limit is
    // still placed.
    if (dx * dx + dz * dz > limit * limit) return nullptr;
    // The test uses the stored coordinate, before the seeded offset that some kinds add further
    // down.
    if (IsOnWater(x, z, 0.0f, 100.0f, false)) return nullptr;

    const auto record = nlohmann::ordered_json::parse(json);
    const auto kind = Engine::ParseEnumOrThrow<G::MapObjectType>(type);
    Engine::Random& random = Engine::Random::Global();
    // The offset of the spot from the cell's corner, drawn from the row's seed after some dry draws.
    auto offset = [&](int discards) {
        // Seeding here starts a sequence that the cases carry on with: after the discards come x,
        // then z, then whatever the case draws itself. Changing the discards or swapping the two
        // offsets would move objects already stored and alter their later draws.
        random.InitState(*rowSeed);
        for (int k = 0; k < discards; ++k) random.Value();
        const float xOffset = random.Range(0.0f, xOffsetMax);
        const float zOffset = random.Range(0.0f, zOffsetMax);
        return glm::vec3(x + xOffset, 0.0f, z + zOffset);
    };
    auto turn = [](Engine::Object& object, float yaw) { object.Rotate({0.0f, yaw, 0.0f}, true); };
    auto deleted = [&] {
        // The flag is compared as text without regard to case, so "True" and "true" both count as
        // deleted.
        std::string flag = RowValues::Text(record, "isDeleted");
        return Engine::Detail::EqualsIgnoreCase(flag, "true");
    };

    Engine::Object* placed = nullptr;
    switch (kind) {
        case G::MapObjectType::seed: {
            // A planted seed stands exactly on its stored coordinate, with no offset and no test
            // for neighbours.
            placed = Engine::Templates::Instantiate(MapSeed::PrefabPath, {x, 0.0f, z}, glm::quat(1, 0, 0, 0),
                                                    MapParents::Get("MapSeeds"));
            if (!placed) return nullptr;
            auto seedType = Engine::ParseEnum<G::SeedType>(RowValues::Text(record, "seed-type"));
            auto growTime = RowValues::Number<std::int64_t>(RowValues::Text(record, "grow-time"));
            // An unknown seed type falls back to none and an unreadable grow time to 0, so a
            // damaged row still shows up instead of failing.
            placed->AddComponent<MapSeed>().Init(seedType.value_or(G::SeedType::none), *latF, *lonF, *rowId,
                                                 growTime.value_or(0), RowValues::Int(record, "rarity", 0), *rowSeed,
                                                 *expire);
            break;
        }
        case G::MapObjectType::dungeon:
            // Stored dungeon rows have no placement, so one within range ends the call with an
            // exception rather than a null.
            throw std::logic_error(fmt::format("{}の場合の処理は実装されていません", type));
        case G::MapObjectType::chest: {
            if (RowValues::Is(record, "open", "1")) return nullptr;
            const glm::vec3 at(x, 0.0f, z);
            // The mere presence of the key exempts a chest from the neighbour test, whatever its
            // value, while Init further down asks whether the value is "1". Chests written by
            // GenMapChestParamJSON lack the key and are therefore tested.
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
            // A defeated enemy keeps its row but is not shown again.
            if (RowValues::Is(record, "alive", "0")) return nullptr;
            glm::vec3 at = offset(5);
            // A monster shows in the street beside a building rather than inside it; a gate boss is always placed.
            if (std::optional<glm::vec3> clear = ClearOfBuildings(at))
                at = *clear;
            else if (kind == G::MapObjectType::enemy)
                return nullptr;
            // The neighbour test comes after the move away from buildings, because it has to judge
            // the final spot. Level bosses skip it, so nearby objects cannot keep them off the
            // map.
            if (kind == G::MapObjectType::enemy && IsNearObject(at, MapObject::kNearRadius)) return nullptr;
            const std::string modelPath = RowValues::Text(record, "modelpath");
            // Only the prefab is swapped for a boss with its own look. The battle logic below
            // still receives the stored model path, so it goes on following the template.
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
            // The draws run x, z, then the roll for the decoration. The area is looked up at the
            // stored coordinate, not the shifted spot, so the offset cannot change which table the
            // roll is read against.
            const glm::vec3 at = offset(5);
            const int rand100 = random.Range(1, 101);
            AreaType area = MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(*latF, *lonF);
            placed = MapDecoration::MakeObjectOnMap(MapAreaUtil::SelectDecoration(rand100, area), at);
            if (!placed) return nullptr;
            placed->AddComponent<MapDecoration>().Init(*rowId, *latF, *lonF, *expire);
            break;
        }
        case G::MapObjectType::npc: {
            // Three discards here, against five for the other kinds that use an offset. Making
            // them alike would move the stored npcs and could change their models, since the model
            // is the next draw after the two offsets.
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
            // The material type is not in the JSON: it follows from the seed's roll and the area.
            // A change to either the draws or SelectMaterial therefore changes materials already
            // stored.
            MapMaterial::Type materialType = MapAreaUtil::SelectMaterial(rand100, area);
            placed = MapMaterial::GenObject(materialType, at, MapParents::Get("MapMaterials"));
            if (!placed) return nullptr;
            // The yaw is drawn last, after the type, so that it leaves the earlier draws alone.
            turn(*placed, random.Range(0.0f, 360.0f));
            placed->AddComponent<MapMaterial>().Init(*rowId, *latF, *lonF, materialType, *expire);
            break;
        }
        case G::MapObjectType::pray_stone: {
            const glm::vec3 at = offset(5);
            // The yaw is drawn ahead of the roll, unlike for materials, and kept until there is an
            // object to turn. Drawing it at the turn instead would give stored stones another
            // angle.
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
            // A field can be out of play in two ways, marked deleted or abandoned by the player,
            // and either one hides it.
            if (deleted() || RowValues::Is(record, "fieldState", "abandon_by_player")) return nullptr;
            const glm::vec3 at = offset(5);
            // Unlike the numeric values below, which have fallbacks, an unknown field type throws,
            // since the object to build depends on it.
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
            // The offset leaves y at 0, so the height is set before the object is generated.
            at.y = kEventSymbolHeight;
            placed = MapEventSymbol::GenObject(at, MapParents::Get("MapEventSymbol"));
            if (!placed) return nullptr;
            // An event id that cannot be read is passed on as -1.
            placed->AddComponent<MapEventSymbol>().Init(*rowId, *latF, *lonF, *rowSeed, *expire, false,
                                                        eventID.value_or(-1), rarity);
            break;
        }
        case G::MapObjectType::none:
            return nullptr;
    }
    // Marking comes after the case has built the object and added its component, so the collider
    // check inside sees whatever those brought along.
    if (placed) MarkPlaced(*placed, kind);
    return placed;
}

void MapItemGen::MarkPlaced(Engine::Object& placed, G::MapObjectType kind) {
    placed.SetName(std::string(Engine::EnumName(kind)));
    placed.SetTag(std::string(kMapObjectTag));
    // Taps and the near test find it by a collider of its own, about a person's size whatever its scale.
    if (!placed.GetComponent<Engine::Collider>()) {
        // Dividing by the scale cancels the object's own scaling: at scale 2 the local radius is
        // half of kTapRadius and comes out at kTapRadius in the world. The floor of 0.001 prevents
        // a division by zero. Raising the centre by one radius makes the sphere rest on the
        // object's origin.
        const float scale = std::max(placed.LocalScale().x, 0.001f);
        placed.AddComponent<Engine::SphereCollider>(glm::vec3(0.0f, kTapRadius / scale, 0.0f), kTapRadius / scale);
    }
}

bool MapItemGen::IsOnWater(float x, float z, float height, float boxHalfHeight, bool createCube4Debug) {
    if (!Quarn::WorldMap::NearMapFeatureNameService::IsOnTargetFeature(Engine::Map::TileMap::kWaterTag, x, z, height,
                                                                       boxHalfHeight, false))
        return false;
    // The cube is a visual aid that appears only where water was found; it does not affect the
    // result.
    if (createCube4Debug) {
        Engine::Object& cube = Engine::Object::Create("WaterDebugCube");
        cube.SetPosition({x, 1.0f, z});
        cube.SetLocalScale(10.0f);
    }
    return true;
}

std::optional<glm::vec3> MapItemGen::ClearOfBuildings(const glm::vec3& at) {
    const auto* map = Engine::World::Get().FindObjectOfType<Engine::Map::TileMap>();
    // Without a tile map there are no buildings to avoid, so the spot is returned unchanged. An
    // empty result means something else: the map offered no clear spot, and the caller decides
    // whether to give up.
    if (!map) return at;
    std::optional<glm::vec2> clear = map->ClearOfBuildings({at.x, at.z}, kBuildingClearance);
    if (!clear) return std::nullopt;
    // The map works on the ground plane only, so the original height is put back.
    return glm::vec3(clear->x, at.y, clear->y);
}

int MapItemGen::CountNearMapObjects(const glm::vec3& position, float radius) {
    return MapObject::CountNearMapObjects(position, radius);
}

glm::vec3 MapItemGen::AvatarPosition() {
    // The avatar's own position comes first. Before it exists, the device position converted to
    // world units stands in, and without that the world's origin, so the distance test always has
    // a point to measure from.
    if (PlayerManager* player = Locator::GetPlayerManager())
        if (Engine::Object* avatar = player->AvatarTransform()) return avatar->Position();
    if (std::optional<Engine::GeoPosition> here = MapPosition::Current()) {
        glm::dvec2 at = MapAreaUtil::ToWorld(here->latitude, here->longitude);
        return {static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)};
    }
    return glm::vec3(0.0f);
}
