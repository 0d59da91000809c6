#include "worldmap/areas/MapAreaUtil.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>

#include "app/config/G.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/location/GeoFrame.h"
#include "platform/map/MapStyle.h"
#include "platform/model/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "worldmap/areas/MapAreaQueryService.h"
#include "worldmap/areas/RollTable.h"
#include "worldmap/camera/CameraCoverTransparent.h"

namespace Quarn::WorldMap::Areas {

using MOT = G::MapObjectType;
using ET = G::EnemyType;
using DT = G::DecorationType;
using MT = MapMaterial::Type;

namespace {

G::MapObjectType Hourly(int r, AreaType area) {
    switch (area) {
        case AreaType::village:
            return RollTable<MOT>{{2, MOT::enemy}, {19, MOT::chest}, {100, MOT::none}}.Pick(r);
        case AreaType::forest:
        case AreaType::mountain:
            return RollTable<MOT>{{79, MOT::enemy}, {100, MOT::chest}}.Pick(r);
        case AreaType::swamp:
        case AreaType::snowfield:
            return RollTable<MOT>{{69, MOT::enemy}, {100, MOT::chest}}.Pick(r);
        case AreaType::plane:
        case AreaType::ancient_ruin:
            return RollTable<MOT>{{59, MOT::enemy}, {100, MOT::chest}}.Pick(r);
        default:
            return RollTable<MOT>{{59, MOT::enemy}, {79, MOT::chest}, {100, MOT::npc}}.Pick(r);
    }
}

G::MapObjectType Daily(int r, AreaType area) {
    switch (area) {
        case AreaType::village:
            return RollTable<MOT>{
                {2, MOT::chest}, {29, MOT::material}, {44, MOT::event_symbol}, {79, MOT::npc}, {100, MOT::none}}
                .Pick(r);
        case AreaType::forest:
        case AreaType::mountain:
        case AreaType::snowfield:
        case AreaType::shoal:
            return RollTable<MOT>{
                {2, MOT::local_field}, {19, MOT::chest}, {34, MOT::event_symbol}, {94, MOT::material}, {100, MOT::npc}}
                .Pick(r);
        case AreaType::swamp:
            return RollTable<MOT>{
                {2, MOT::local_field}, {19, MOT::chest}, {34, MOT::event_symbol}, {98, MOT::material}, {100, MOT::npc}}
                .Pick(r);
        case AreaType::plane:
            return RollTable<MOT>{
                {2, MOT::local_field}, {9, MOT::chest}, {24, MOT::event_symbol}, {79, MOT::material}, {100, MOT::npc}}
                .Pick(r);
        case AreaType::ancient_ruin:
            return RollTable<MOT>{{24, MOT::chest}, {44, MOT::event_symbol}, {100, MOT::none}}.Pick(r);
        default:
            return MOT::none;
    }
}

MapAreaUtil::WorldConverter& Converter() {
    static MapAreaUtil::WorldConverter converter;
    return converter;
}

// The grounds lie under the map's green land, water and roads and over its own ground. Their heights (up to half a
// metre, so that no two neighbours share a plane) are pressed into the few centimetres between the two, and what
// stands on the map stands on them.
constexpr float kGroundsHeightScale = 0.15f;
constexpr double kAreaDegrees = 0.01;

Engine::Object& Grounds() {
    static Engine::Handle<Engine::Object> grounds;
    if (Engine::Object* found = grounds.Get()) return *found;
    Engine::Object& made = Engine::Object::Create("AreaGrounds");
    made.SetLocalScale({1.0f, kGroundsHeightScale, 1.0f});
    grounds = Engine::Handle<Engine::Object>(made);
    return made;
}

// A ground is seen from above only, and pressed flat it must not show its undersides: the top and the underside of a
// thin mark then lie a fraction of a millimetre apart, nearer than the depth test can tell at the camera's distance,
// and the underside, lit by the light from the ground alone, won in dark brown patches that came and went with the
// view. The parts keep the faces that look up or sideways; each mesh is pared once.
Engine::SharedMesh WithoutUndersides(const Engine::SharedMesh& mesh) {
    struct Pared {
        std::weak_ptr<const Engine::MeshData> from;
        Engine::SharedMesh mesh;
    };
    static std::map<const Engine::MeshData*, Pared> pared;
    if (!mesh) return mesh;
    if (auto known = pared.find(mesh.get()); known != pared.end() && known->second.from.lock() == mesh)
        return known->second.mesh;
    auto top = std::make_shared<Engine::MeshData>();
    top->vertices = mesh->vertices;
    for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
        // Flat shading: a face's corners share its normal.
        if (mesh->indices[t] < mesh->vertices.size() && mesh->vertices[mesh->indices[t]].normal.y < -0.5f) continue;
        top->indices.insert(top->indices.end(), mesh->indices.begin() + static_cast<std::ptrdiff_t>(t),
                            mesh->indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
    }
    pared[mesh.get()] = {mesh, top};
    return top;
}

// The planes by area key; kept across scenes and emptied when the map is left.
std::map<std::string, Engine::Handle<Engine::Object>>& Planes() {
    static std::map<std::string, Engine::Handle<Engine::Object>> planes;
    return planes;
}

}  // namespace

G::MapObjectType MapAreaUtil::SelectMapObjType(int rand100, int seedPeriod, AreaType areaType) {
    switch (seedPeriod) {
        case 86400:
            return Daily(rand100, areaType);
        case 604800:
            if (areaType == AreaType::village) return MOT::none;
            return rand100 <= 24 ? MOT::local_field : MOT::none;
        case 2592000:
            if (areaType == AreaType::village) return MOT::decoration;
            if (areaType == AreaType::ancient_ruin) return rand100 <= 15 ? MOT::pray_stone : MOT::decoration;
            return rand100 <= 3 ? MOT::pray_stone : MOT::decoration;
        default:
            return Hourly(rand100, areaType);
    }
}

G::EnemyType MapAreaUtil::SelectEnemy(int r, AreaType areaType, int playerLevel) {
    switch (areaType) {
        case AreaType::village:
            return RollTable<ET>{{39, ET::slime}, {100, ET::plant}}.Pick(r);
        case AreaType::forest:
            if (playerLevel >= 5)
                return RollTable<ET>{
                    {19, ET::tree_guard}, {59, ET::plant}, {79, ET::one_eye_bat}, {100, ET::mushroom_monster}}
                    .Pick(r);
            return RollTable<ET>{{59, ET::plant}, {79, ET::one_eye_bat}, {100, ET::mushroom_monster}}.Pick(r);
        case AreaType::mountain:
            if (playerLevel >= 10)
                return RollTable<ET>{{19, ET::small_dragon}, {59, ET::mouse_soldier}, {100, ET::rock_warrior}}.Pick(r);
            return RollTable<ET>{{49, ET::mouse_soldier}, {100, ET::rock_warrior}}.Pick(r);
        case AreaType::swamp:
            return RollTable<ET>{{49, ET::slime}, {74, ET::fallen_guardian}, {100, ET::mushroom_monster}}.Pick(r);
        case AreaType::plane:
            return RollTable<ET>{{32, ET::mouse_soldier}, {65, ET::one_eye_bat}, {100, ET::plant}}.Pick(r);
        case AreaType::ancient_ruin:
            return RollTable<ET>{{59, ET::rock_warrior}, {100, ET::fallen_guardian}}.Pick(r);
        case AreaType::snowfield:
            return RollTable<ET>{{39, ET::ice_lord},
                                 {49, ET::snow_wolf_soldier},
                                 {64, ET::snow_wolf_leader},
                                 {89, ET::snow_wolf_guard},
                                 {100, ET::mouse_soldier}}
                .Pick(r);
        case AreaType::shoal:
            return RollTable<ET>{{39, ET::plant}, {100, ET::tri_fish}}.Pick(r);
        default:
            return ET::slime;
    }
}

G::DecorationType MapAreaUtil::SelectDecoration(int r, AreaType areaType) {
    switch (areaType) {
        case AreaType::village:
            return RollTable<DT>{
                {39, DT::wood_house}, {49, DT::well}, {64, DT::tree_stump}, {89, DT::crate_group}, {100, DT::bush}}
                .Pick(r);
        case AreaType::forest:
            return RollTable<DT>{{39, DT::flower_a}, {79, DT::flower_b}, {89, DT::big_tree}, {100, DT::bush}}.Pick(r);
        case AreaType::mountain:
            return DT::mountain_floor;
        case AreaType::swamp:
            return RollTable<DT>{{19, DT::swamp_a},
                                 {39, DT::big_leaf_plant},
                                 {49, DT::glow_orb_plant},
                                 {89, DT::lying_skelton},
                                 {100, DT::dandelion_tree}}
                .Pick(r);
        case AreaType::ancient_ruin:
            return RollTable<DT>{{24, DT::statue1}, {79, DT::statue2}, {100, DT::ancient_entrance}}.Pick(r);
        case AreaType::snowfield:
            return DT::lying_skelton;
        case AreaType::shoal:
            return RollTable<DT>{{29, DT::shoal_sand1}, {100, DT::shoal_sand2}}.Pick(r);
        default:
            return DT::bush;
    }
}

MapMaterial::Type MapAreaUtil::SelectMaterial(int r, AreaType areaType) {
    switch (areaType) {
        case AreaType::village:
            return RollTable<MT>{{49, MT::rock}, {100, MT::pine_tree}}.Pick(r);
        case AreaType::forest:
            return RollTable<MT>{{89, MT::pine_tree}, {100, MT::rock}}.Pick(r);
        case AreaType::mountain:
            return RollTable<MT>{{69, MT::rock}, {89, MT::crystal_s}, {100, MT::crystal_l}}.Pick(r);
        case AreaType::swamp:
            return RollTable<MT>{{64, MT::mushroom_l}, {79, MT::mushroom_b}, {89, MT::crystal_s}, {100, MT::rock}}.Pick(
                r);
        case AreaType::snowfield:
            return RollTable<MT>{{79, MT::snow_tree}, {100, MT::glass_crystal_s}}.Pick(r);
        case AreaType::shoal:
            return RollTable<MT>{{59, MT::palm1}, {89, MT::palm2}, {100, MT::rock}}.Pick(r);
        default:
            return MT::rock;
    }
}

void MapAreaUtil::SetWorldConverter(WorldConverter converter) {
    Converter() = std::move(converter);
}

glm::dvec2 MapAreaUtil::ToWorld(double latitude, double longitude) {
    if (Converter()) return Converter()(latitude, longitude);
    glm::dvec3 world = Engine::MapOrigin::ToWorld(latitude, longitude);
    return {world.x, world.z};
}

void MapAreaUtil::AddShoalWater(Engine::Object& ground) {
    Engine::Object* water = Engine::Templates::Instantiate(kShoalWaterPath, &ground);
    if (!water) return;
    // Laid that far below where it rests, since the plane rises into place when it starts.
    water->SetLocalPosition({0.0f, kShoalWaterHeight, 0.0f});
    water->SetPosition(water->Position() - glm::vec3(0.0f, ShoalAreaPlane::kLift, 0.0f));
    water->AddComponent<ShoalAreaPlane>();
    for (Engine::MeshRenderer* part : water->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        // Shallow: the sand and its tide lines show through.
        part->Material().alpha = kShoalWaterAlpha;
        part->Material().castsShadow = false;
    }
    if (auto* animator = water->GetComponent<Engine::Animator>()) animator->Play("idle");
}

void MapAreaUtil::TryCreateAreaPlane(const MapArea& mapArea) {
    // Until the map has its origin, a world position would be one of a frame around (0, 0) and the plane would lie
    // far from its area: the area is laid at the next ask instead.
    if (!Converter() && !Engine::MapOrigin::IsSet()) return;
    auto& planes = Planes();
    // A plane that went with its scene (laid on the title, before the map loaded) is laid again.
    if (auto known = planes.find(mapArea.MapAreaKey()); known != planes.end() && known->second.Get()) return;
    Engine::Object* plane = Engine::Templates::Instantiate(mapArea.AreaPrefabPath());
    if (!plane) return;
    const AreaUnitLocation& unit = mapArea.Unit();
    glm::dvec2 centre =
        ToWorld(static_cast<double>(unit.Latitude() + 0.005f), static_cast<double>(unit.Longitude() + 0.005f));
    // The whole area, whatever its latitude, so that neighbouring grounds meet without a gap (the ground's model is a
    // square metre).
    const glm::dvec2 southWest = ToWorld(unit.Latitude(), unit.Longitude());
    const glm::dvec2 northEast = ToWorld(unit.Latitude() + kAreaDegrees, unit.Longitude() + kAreaDegrees);
    plane->SetParent(&Grounds(), false);
    plane->SetLocalScale({static_cast<float>(std::abs(northEast.x - southWest.x)), 1.0f,
                          static_cast<float>(std::abs(northEast.y - southWest.y))});
    plane->SetLocalPosition({static_cast<float>(centre.x), mapArea.ChooseAreaYPos(), static_cast<float>(centre.y)});
    if (mapArea.GetAreaType() == AreaType::shoal) AddShoalWater(*plane);
    for (Engine::MeshRenderer* part : plane->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        part->Material().depthLayer = Engine::Map::kGroundCoverDepthLayer;
        part->SetMesh(WithoutUndersides(part->Mesh()));
    }
    planes[mapArea.MapAreaKey()] = Engine::Handle<Engine::Object>(plane);
}

AreaType MapAreaUtil::GetAreaTypeAndTryCreateAreaPlane(double lat, double lon) {
    MapAreaQueryService& service = MapAreaQueryService::Instance();
    TryCreateAreaPlane(service.GetMapArea(lat, lon));
    // Asked again, through the service in use: the area is cached by now.
    return service.GetAreaType(lat, lon);
}

AreaType MapAreaUtil::LayPlanesAround(double lat, double lon) {
    const AreaType own = GetAreaTypeAndTryCreateAreaPlane(lat, lon);
    for (int north = -1; north <= 1; ++north)
        for (int east = -1; east <= 1; ++east)
            if (north != 0 || east != 0)
                TryCreateAreaPlane(
                    MapAreaQueryService::Instance().GetMapArea(lat + north * kAreaDegrees, lon + east * kAreaDegrees));
    return own;
}

void MapAreaUtil::DestroyFarPlanes(double x, double z) {
    auto& planes = Planes();
    for (auto it = planes.begin(); it != planes.end();) {
        Engine::Object* plane = it->second.Get();
        if (!plane) {
            ++it;
            continue;
        }
        glm::vec3 at = plane->Position();
        double dx = static_cast<double>(at.x) - x;
        double dz = static_cast<double>(at.z) - z;
        if (dx * dx + dz * dz >= static_cast<double>(G::DeleteDistance) * G::DeleteDistance) {
            Engine::Object::Destroy(*plane);
            it = planes.erase(it);
        } else {
            ++it;
        }
    }
}

void MapAreaUtil::ClearAllAreaPlane() {
    for (auto& [key, plane] : Planes())
        if (plane) Engine::Object::Destroy(*plane.Get());
    Planes().clear();
}

std::size_t MapAreaUtil::PlaneCount() {
    return Planes().size();
}

}  // namespace Quarn::WorldMap::Areas
