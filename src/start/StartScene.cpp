#include "start/StartScene.h"

#include "battle/BattleManager.h"
#include "dialogs/Toast.h"
#include "items/ItemGen.h"
#include "items/loot/LootManager.h"
#include "online/ErrorReporter.h"
#include "online/dlc/DLCManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/map/TileMap.h"
#include "platform/model/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OrbitCamera.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/skills/SkillManager.h"
#include "start/InitApp.h"
#include "start/Shapes.h"
#include "ui/BattleUI.h"
#include "ui/UIManager.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/hud/UITemplates.h"
#include "ui/widgets/GameTimeUI.h"
#include "windows/title/TitleScreen.h"
#include "worldmap/WalkingLoggerComp.h"
#include "worldmap/areas/MapAreaUtil.h"
#include "worldmap/avatar/PlayerAvatar.h"
#include "worldmap/camera/MapCamera.h"
#include "worldmap/spawner/MapItemGen.h"
#include "worldmap/spawner/MapPosition.h"

namespace Hollowmere {
namespace {

using Engine::Object;

const glm::vec4 kMeadow{0.56f, 0.68f, 0.36f, 1};

void Place(std::string_view model, const char* name, glm::vec3 at, float yaw, std::string_view state = {}) {
    Object* o = Engine::Templates::Instantiate("Models/" + std::string(model), at,
                                               glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
    if (!o) return;
    o->SetName(name);
    if (auto* animator = o->GetComponent<Engine::Animator>(); animator && !state.empty()) animator->Play(state);
}

void Land(float fogStart, float fogEnd) {
    Object& sun = Object::Create("Sun");
    sun.SetEulerAngles({40, 150, 0});
    sun.AddComponent<Engine::Light>();
    Engine::Atmosphere& air = Engine::Atmosphere::Current();
    air.fogStart = fogStart;
    air.fogEnd = fogEnd;
    Object& ground = Object::Create("Ground");
    ground.AddComponent<Engine::MeshRenderer>(Shapes::Ground(600, 6, kMeadow)).Material().castsShadow = false;
}

}  // namespace

void BuildStartScene(Engine::Scene&) {
    // Low over the meadow, looking a little down, so the sky lies behind the game's name and the cottage and the
    // pines stand between it and the notices.
    Object& eye = Object::Create("MainCamera");
    eye.AddComponent<Engine::Camera>();
    eye.SetPosition({0, 1.8f, 14});
    eye.SetEulerAngles({9, 180, 0});
    Land(20, 110);
    Place("cottage", "Cottage", {2, 0, -12}, 20);
    Place("pine", "Pine", {-4.5f, 0, -16}, 0, "sway");
    Place("pine", "Old pine", {6, 0, -20}, 40, "sway");
    Place("pine", "Far pine", {-0.5f, 0, -30}, 80, "sway");
    Place("knight", "Knight", {-1.5f, 0, -6}, 10, "idle");

    Engine::Templates::Instantiate(Toast::kTemplatePath);
    // The content download's size dialog and progress panel come up on a canvas of its own.
    Object::Create("DLCManager").AddComponent<Quarn::QuarnDLC::DLCManager>();
    Object& start = Object::Create("InitApp");
    auto& init = start.AddComponent<Quarn::Start::InitApp>();
    Engine::Handle<Quarn::Start::InitApp> app(init);
    auto call = [app](void (Quarn::Start::InitApp::*method)()) {
        return [app, method] {
            if (app) ((*app.Get()).*method)();
        };
    };
    using Quarn::Start::InitApp;
    init.Init(BuildTitleScreen({
        .onStart = call(&InitApp::OnStartGameButton),
        .onPrivacyPolicy = call(&InitApp::OnPrivacyPolicyButton),
        .onNews = call(&InitApp::OnCheckTwitterButton),
        .onCommunity = call(&InitApp::OnCheckDiscordButton),
        .onEnglish = call(&InitApp::OnEnglishButton),
        .onJapanese = call(&InitApp::OnJapaneseButton),
        .onLanguageOK = call(&InitApp::OnLanguageOKButton),
    }));
    // After the title, so that a stored choice of error reports shows on its switch.
    if (!Engine::World::Get().FindObjectOfType<Quarn::ErrorReporter>(true))
        Object::Create("ErrorReporter").AddComponent<Quarn::ErrorReporter>();
}

// The player on the map: the knight stands where the player is.
// TODO(world map): the avatar's own heading and walk; until then it only follows the position.
class MapAvatar final : public Engine::Component {
  protected:
    void Update() override {
        std::optional<Engine::GeoPosition> here = MapPosition::Current();
        if (!here) return;
        const glm::dvec2 at = Quarn::WorldMap::Areas::MapAreaUtil::ToWorld(here->latitude, here->longitude);
        Owner().SetPosition({static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)});
    }
};

void BuildMainScene(Engine::Scene&) {
    Object& eye = Object::Create("Main Camera");
    eye.AddComponent<Engine::Camera>();
    auto& orbit = eye.AddComponent<Engine::OrbitCamera>();
    // Follows the player and hands taps on the world to the map objects.
    eye.AddComponent<MapCamera>();
    // Tilted over the streets, far enough out to show what stands around the player.
    orbit.SetTarget({0, 0, 0});
    orbit.SetDistanceLimits(10, 200);
    orbit.SetDistance(45);
    orbit.SetPitchLimits(8, 80);
    orbit.SetPitch(50);
    // A drag on the world turns the view and a pinch zooms it; neither starts over a window.
    orbit.SetTouchControls(true);
    orbit.SetLockOverInterface(true);
    Land(40, 240);
    Engine::Templates::Instantiate(Toast::kTemplatePath);
    // The streets around the player, from the map.tiles setting; the first position shown is the middle of the world.
    Object::Create("Map").AddComponent<Engine::Map::TileMap>().UseSettings();
    // TODO(worldmap): the rest of the map's managers.
    Object& manager = Object::Create("Manager");
    manager.AddComponent<PlayerManager>();
    manager.AddComponent<Quarn::Skill::SkillManager>();
    manager.AddComponent<ItemGen>();
    manager.AddComponent<Quarn::Item::Loot::LootManager>();
    // Spawns the seeded world around the player into the map database.
    manager.AddComponent<MapItemGen>();
    // Its first enabling on the map offers the first tutorial.
    manager.AddComponent<PlayerActivityManager>();
    // The player's figure, which walks after the device's position, and the day's walk, kept for the whole run.
    PlayerAvatar::Make();
    WalkingLoggerComp::FindOrCreate();
    // Battles run inside the scene, against the enemies that stand on the map.
    manager.AddComponent<BattleManager>();
    // The first scene that applies effects carries the holder; it stays for the rest of the run.
    Object& effects = Object::Create(PlayerEffectHook::kTag);
    effects.SetTag(PlayerEffectHook::kTag);
    effects.AddComponent<PlayerEffectHook>();
    // The HUD: the floating labels lowest, then the map's panel and buttons, then the player's panel; the registry
    // finds them all and sets them to rest when it wakes.
    Engine::Templates::Instantiate(Quarn::UI::kEntityHUDCanvasPath);
    Engine::Templates::Instantiate(MapCanvas::kTemplatePath);
    Engine::Templates::Instantiate(BattleUI::kTemplatePath);
    Engine::Templates::Instantiate(PlayerStatusUI::kTemplatePath);
    Object& avatar = Object::Create("Avatar");
    avatar.AddComponent<MapAvatar>();
    if (Object* knight = Engine::Templates::Instantiate("Models/knight", &avatar)) knight->SetName("Knight");
    Object::Create("TouchManager").AddComponent<TouchManager>();
    Object::Create("UIManager").AddComponent<UIManager>();
}

}  // namespace Hollowmere
