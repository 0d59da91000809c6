/*
 * Builds the cottage's interior in one pass: camera and lights, the atmosphere, the furniture,
 * then the managers and windows. After that, a small component keeps the hearth's glow moving by
 * rewriting its light at every update. Positions are plain numbers in one shared space and no
 * piece is attached to another, so whatever stands on or beside a moved piece has to be moved with
 * it.
 */
#include <cmath>

#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "devtools/DeveloperOverlays.h"
#include "dialogs/Toast.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Theme.h"
#include "player/activity/PlayerActivityManager.h"
#include "start/FieldScenes.h"
#include "start/ScenePieces.h"
#include "ui/UIManager.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"
#include "windows/house/HouseUI.h"

namespace Hollowmere {
namespace {

using Engine::Object;
namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

// The hearth's glow breathes with its fire: two quick waves over a steady light, never dark.
class HearthFlicker final : public Engine::Component {
  public:
    float base = 0.45f;

  protected:
    void Update() override {
        auto* light = Owner().GetComponent<Engine::Light>();
        if (!light) return;
        const double t = Engine::Clock::Time();
        // Together the waves swing at most 0.18 either way, so a base of 0.45 stays between about
        // 0.37 and 0.53. Their rates, 7.3 and 13.1, are not multiples of each other, which keeps
        // the pulse from repeating quickly.
        light->SetIntensity(base * static_cast<float>(1.0 + 0.12 * std::sin(t * 7.3) + 0.06 * std::sin(t * 13.1)));
    }
};

}  // namespace

void BuildHouseScene(Engine::Scene&) {
    // Inside the cottage at night: the hearth burns on the left, the bed waits under the window, the workbench and
    // the storage chest stand by the right wall. The camera looks in from the open side, over the hub's buttons.
    Object& eye = Object::Create("Main Camera");
    eye.AddComponent<Engine::Camera>();
    eye.AddComponent<Engine::Bloom>();
    eye.SetPosition({0, 3.9f, 8.6f});
    // Turned half round to face the back wall and tilted down: from 3.9 up and 8.6 away, 21
    // degrees drops about 3.3, so the middle of the view passes about 0.6 above the room's centre.
    eye.SetEulerAngles({21, 180, 0});
    Object& lamp = Object::Create("Sun");
    lamp.SetEulerAngles({58, 200, 0});
    auto& light = lamp.AddComponent<Engine::Light>();
    light.SetColor({1.0f, 0.8f, 0.56f});
    light.SetIntensity(0.75f);
    light.SetAmbient({0.42f, 0.34f, 0.3f}, {0.3f, 0.2f, 0.14f});
    // The fire's glow from the hearth's side.
    Object& glow = Object::Create("HearthGlow");
    // The glow is turned but given no position, so moving the Hearth piece does not move it.
    glow.SetEulerAngles({20, 120, 0});
    auto& fire = glow.AddComponent<Engine::Light>();
    fire.SetColor({1.0f, 0.55f, 0.25f});
    // Holds until HearthFlicker's first update, which works from its own base of the same value;
    // change both together.
    fire.SetIntensity(0.45f);
    glow.AddComponent<HearthFlicker>();
    Engine::Atmosphere& air = Engine::Atmosphere::Current();
    air.horizon = {0.16f, 0.12f, 0.12f};
    air.zenith = {0.08f, 0.07f, 0.1f};
    air.fogColor = {0.16f, 0.11f, 0.09f};
    // The farthest furniture is about 12 from the camera, so the fog starts well behind it.
    air.fogStart = 30;
    air.fogEnd = 90;
    air.skyTint = glm::vec3(0.5f);
    air.shadowColor = {0.12f, 0.06f, 0.04f};
    air.shadowOpacity = 0.5f;
    Place("house_room", "Room", {0, 0, 0}, 0);
    Place("house_rug", "Rug", {0, 0, 0.3f}, 0);
    Place("house_fireplace", "Hearth", {-1.45f, 0, -2.72f}, 0, "burn");
    Place("item_cooking_pot", "Pot", {-0.55f, 0, -2.3f}, 0);
    Place("house_bed", "Bed", {1.5f, 0, -1.95f}, 90);
    Place("chest", "StorageChest", {0.15f, 0, -2.55f}, 0);
    Place("house_shelf", "Bookshelf", {-2.45f, 0, -0.6f}, 90);
    Place("item_barrel", "Barrel", {-2.2f, 0, 0.9f}, 30);
    Place("house_table", "Table", {-0.3f, 0, 0.4f}, 20);
    Place("item_big_workbench", "Workbench", {2.2f, 0, 0.4f}, -90);
    // Raised to 0.7 to stand on the workbench; the other pieces are at floor height.
    Place("item_lantern", "Lantern", {2.1f, 0.7f, 0.8f}, 0);

    Object::Create("Canvases");
    Engine::Templates::Instantiate(Toast::kTemplatePath);
    Object& manager = Object::Create("Manager");
    AddPlayerManagers(manager);
    manager.AddComponent<PlayerActivityManager>();
    MakeEffectHolder();
    Engine::Templates::Instantiate(PlayerStatusUI::kTemplatePath);
    Engine::Templates::Instantiate(HouseUI::kTemplatePath);
    Object::Create("UIManager").AddComponent<UIManager>();
    Quarn::Dev::PlaceOverlays(false);
}

}  // namespace Hollowmere
