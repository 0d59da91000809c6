#include "worldmap/MapMaterial.h"

#include "platform/core/Templates.h"
#include "platform/core/World.h"

std::string_view MapMaterial::PrefabPath(Type t) {
    switch (t) {
        case Type::crystal_s:
            return "Prefabs/Material/crystal_s";
        case Type::crystal_l:
            return "Prefabs/Material/crystal_l";
        case Type::pine_tree:
            return "Prefabs/Material/pine_tree";
        case Type::rock:
            return "Prefabs/Material/rock";
        case Type::mushroom_b:
            return "Prefabs/Material/mushroom_b";
        case Type::mushroom_l:
            return "Prefabs/Material/mushroom_l";
        case Type::snow_tree:
            return "Prefabs/Material/snow_tree";
        case Type::glass_crystal_s:
            return "Prefabs/Material/glass_crystal_s";
        case Type::palm1:
            return "Prefabs/Material/PalmTree1";
        case Type::palm2:
            return "Prefabs/Material/PalmTree2";
    }
    return kDummyPath;
}

Engine::Object* MapMaterial::GenObject(Type t, const glm::vec3& pos, Engine::Object* parent) {
    return Engine::Templates::Instantiate(PrefabPath(t), pos, glm::quat(1, 0, 0, 0), parent);
}

void MapMaterial::Init(std::int64_t id, float lat, float lon, Type mType, std::int32_t expireTime) {
    SetRow(id, lat, lon, expireTime, G::MapObjectType::material);
    materialType_ = mType;
    clickCount_ = 0;
    if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) StartRoutine(AutoExpire());
}
