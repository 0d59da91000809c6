#include "start/TestScene.h"

#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OrbitCamera.h"
#include "start/CampWindow.h"
#include "start/Shapes.h"
#include "start/TreasureChest.h"
#include "start/YardCamera.h"

namespace Hollowmere {
namespace {

using Engine::Object;

const glm::vec4 kMeadow{0.56f, 0.68f, 0.36f, 1};

// A model from content, named and tagged so that the driver and the game can find it, playing `state`.
Object& Place(std::string_view model, const char* name, glm::vec3 at, float yaw, std::string_view state = {}) {
    Object* o = Engine::Templates::Instantiate("Models/" + std::string(model), at,
                                               glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
    if (!o) o = &Object::Create(name);
    o->SetName(name);
    o->SetTag(std::string(model));
    if (auto* animator = o->GetComponent<Engine::Animator>(); animator && !state.empty()) animator->Play(state);
    return *o;
}

}  // namespace

void BuildTestScene(Engine::Scene&) {
    Object& eye = Object::Create("MainCamera");
    auto& camera = eye.AddComponent<Engine::Camera>();
    // Models on show inside windows stand on their own layer, out of the world's view.
    camera.SetCullingMask(~(1u << kShowcaseLayer));
    auto& orbit = eye.AddComponent<Engine::OrbitCamera>();
    // A low view across the meadow: the camp window covers the lower half of the screen, so the camera looks at a
    // point in front of the models, which lifts them above the window with the sky over the trees.
    orbit.SetPitchLimits(12, 60);
    orbit.SetDistanceLimits(4, 40);
    orbit.SetTarget({0, 0, 6});
    orbit.SetDistance(9.7f);
    orbit.SetPitch(18.5f);
    orbit.SetYaw(180);
    eye.AddComponent<YardCamera>();

    Object& sun = Object::Create("Sun");
    sun.SetEulerAngles({48, 150, 0});
    sun.AddComponent<Engine::Light>();
    Engine::Atmosphere& air = Engine::Atmosphere::Current();
    air.fogStart = 18;
    air.fogEnd = 90;

    Object& ground = Object::Create("Meadow");
    ground.AddComponent<Engine::MeshRenderer>(Shapes::Ground(400, 4, kMeadow)).Material().castsShadow = false;

    Place("cottage", "Cottage", {0.8f, 0, -7}, 12);
    Place("pine", "Pine", {-4, 0, -4.5f}, 0, "sway");
    Place("pine", "Old pine", {4.2f, 0, -5.5f}, 40, "sway");
    Place("pine", "Young pine", {-2.2f, 0, -12}, 80, "sway");
    Place("pine", "Far pine", {5.5f, 0, -14}, 120, "sway");
    Place("knight", "Knight", {-1.4f, 0, -1.2f}, 20, "idle");
    Place("slime", "Slime", {1.5f, 0, -0.9f}, -25, "hop");
    Object& chest = Place("chest", "Chest", {0.1f, 0, -0.4f}, 5, "closed");
    chest.AddComponent<Engine::BoxCollider>(glm::vec3(0, 0.35f, 0), glm::vec3(0.9f, 0.7f, 0.7f));
    auto& treasure = chest.AddComponent<TreasureChest>();

    BuildCampWindow(treasure);
}

}  // namespace Hollowmere
