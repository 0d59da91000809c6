#include "start/StartScene.h"

#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "devtools/DeveloperOverlays.h"
#include "devtools/ErrorTextDumper.h"
#include "dialogs/Toast.h"
#include "online/ErrorReporter.h"
#include "online/dlc/DLCManager.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/map/TileMap.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OrbitCamera.h"
#include "player/activity/PlayerActivityManager.h"
#include "start/InitApp.h"
#include "start/ScenePieces.h"
#include "start/Shapes.h"
#include "story/dialogue/MyNarrativeManager.h"
#include "story/quests/QuestManagerStarter.h"
#include "ui/BattleUI.h"
#include "ui/UIManager.h"
#include "ui/fields/MapCompassUI.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/hud/UITemplates.h"
#include "ui/widgets/GameTimeUI.h"
#include "windows/title/TitleScreen.h"
#include "worldmap/WalkingLoggerComp.h"
#include "worldmap/avatar/PlayerAvatar.h"
#include "worldmap/camera/CameraCoverTransparent.h"
#include "worldmap/camera/MapCamera.h"
#include "worldmap/camera/MapRaycast.h"
#include "worldmap/environment/EnvironmentEffectManager.h"
#include "worldmap/light/MapLightManager.h"
#include "worldmap/location/BackgrondMovementManager.h"
#include "worldmap/location/MoveTester.h"
#include "worldmap/mapmod/MapFeatureUpper.h"
#include "worldmap/spawner/MapItemGen.h"

namespace Hollowmere {
namespace {

using Engine::Object;

const glm::vec4 kMeadow{0.56f, 0.68f, 0.36f, 1};
constexpr int kCameraTransparentLayer = 10;
constexpr int kCameraTransparentFieldObjectLayer = 11;

// Open land under everything, the map's tiles included: it lies a little below them, so that they always cover it.
void Meadow(float below = 0.0f) {
    Object& ground = Object::Create("Ground");
    ground.SetPosition({0, -below, 0});
    // Squares of 60 m: all of one colour, flat and lit alike, so that larger ones look the same as small ones and cost
    // the drawn frame far fewer vertices. Made once, for every scene load.
    static const Engine::SharedMesh meadow = Shapes::Ground(600, 60, kMeadow);
    ground.AddComponent<Engine::MeshRenderer>(meadow).Material().castsShadow = false;
}

void Land(float fogStart, float fogEnd) {
    Object& sun = Object::Create("Sun");
    sun.SetEulerAngles({40, 150, 0});
    sun.AddComponent<Engine::Light>();
    Engine::Atmosphere& air = Engine::Atmosphere::Current();
    air.fogStart = fogStart;
    air.fogEnd = fogEnd;
    air.skyTint = glm::vec3(0.5f);
    Meadow();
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
    // The developer keeps a file of the run's errors in the data folder.
    if (Utility::IsRunOnEditor() && !Quarn::Dev::ErrorTextDumper::Instance())
        Object::Create("ErrorTextDumper").AddComponent<Quarn::Dev::ErrorTextDumper>();
}

void BuildMainScene(Engine::Scene&) {
    Object& eye = Object::Create("Main Camera");
    // Never nearer than 10 m to what it follows: a near plane of 1 m keeps the flat layers of the land (ground, area
    // grounds, green land, water, roads), a few centimetres apart, from showing through one another far away.
    eye.AddComponent<Engine::Camera>().SetClipPlanes(1.0f, 400.0f);
    eye.AddComponent<Engine::Bloom>();
    auto& orbit = eye.AddComponent<Engine::OrbitCamera>();
    // Follows the player and hands taps on the world to the map objects.
    eye.AddComponent<MapCamera>();
    // A developer sees what each tap on the map hits.
    if (Utility::IsRunOnEditor()) eye.AddComponent<MapRaycast>();
    // Tilted over the streets, far enough out to show what stands around the player and ahead of it.
    orbit.SetTarget({0, 0, 0});
    orbit.SetDistanceLimits(10, 200);
    orbit.SetDistance(45);
    orbit.SetPitchLimits(8, 80);
    orbit.SetPitch(50);
    // A drag on the world turns the view and a pinch zooms it; neither starts over a window.
    orbit.SetTouchControls(true);
    orbit.SetLockOverInterface(true);
    // Layers of what may stand between the camera and the player, which the camera's cover hides.
    Engine::Layers::Define(CameraCoverTransparent::kTransparentLayer, kCameraTransparentLayer);
    Engine::Layers::Define(CameraCoverTransparent::kFieldObjectLayer, kCameraTransparentFieldObjectLayer);
    auto& cover = eye.AddComponent<CameraCoverTransparent>();
    cover.subjectName_ = "Avatar";
    cover.coverLayerNameList_ = {CameraCoverTransparent::kTransparentLayer, CameraCoverTransparent::kFieldObjectLayer};
    // The sky, the fog and the four lights follow the hour, the weather the calendar and the land.
    MapLightManager::MakeLightGroup();
    Meadow(0.05f);
    Object& environment = Object::Create("EnvironmentEffectManager");
    environment.AddComponent<MapLightManager>();
    environment.AddComponent<Quarn::EnvironmentEffect::EnvironmentEffectManager>();
    environment.AddComponent<Quarn::EnvironmentEffect::HotaruEffect>();
    Engine::Templates::Instantiate(Toast::kTemplatePath);
    // The streets around the player, from the map.tiles setting; the first position shown is the middle of the world.
    // Its tiles lie one lift below the ground: the generator's feature lift raises each tile's groups by as much, to
    // their own heights over the areas' grounds.
    Object& map = Object::Create("Map");
    map.SetPosition({0.0f, -Quarn::MapMod::MapFeatureUpper::TargetYPos, 0.0f});
    map.AddComponent<Engine::Map::TileMap>().UseSettings();
    Object& manager = Object::Create("Manager");
    AddPlayerManagers(manager);
    // Spawns the seeded world around the player into the map database.
    manager.AddComponent<MapItemGen>();
    // WP for the way walked while the game was closed.
    manager.AddComponent<BackgrondMovementManager>();
    // The developer's walking-speed meter, which the map's panel shows.
    manager.AddComponent<Quarn::Location::SpeedChecker>();
    // Its first enabling on the map offers the first tutorial.
    manager.AddComponent<PlayerActivityManager>();
    // The player's figure, which walks after the device's position, and the day's walk, kept for the whole run.
    PlayerAvatar::Make();
    WalkingLoggerComp::FindOrCreate();
    // Battles run inside the scene, against the enemies that stand on the map.
    manager.AddComponent<BattleManager>();
    // The quests again, for what the player did in the house or a field.
    manager.AddComponent<Quarn::Quest::QuestManagerStarter>();
    // The first scene that applies effects carries the holder; it stays for the rest of the run.
    MakeEffectHolder();
    // The HUD: the floating labels lowest, then the map's panel and buttons, then the player's panel; the registry
    // finds them all and sets them to rest when it wakes.
    Engine::Templates::Instantiate(Quarn::UI::kEntityHUDCanvasPath);
    Engine::Templates::Instantiate(MapCanvas::kTemplatePath);
    // The compass turns with the play camera.
    if (Object* compass = Engine::Templates::Instantiate(MapCompassUI::kTemplatePath))
        if (auto* needle = compass->GetComponentInChildren<MapCompassUI>(true))
            needle->cam = Engine::Handle<Object>(eye);
    Engine::Templates::Instantiate(BattleUI::kTemplatePath);
    Engine::Templates::Instantiate(PlayerStatusUI::kTemplatePath);
    Object::Create("TouchManager").AddComponent<TouchManager>();
    Object::Create("UIManager").AddComponent<UIManager>();
    Object::Create("NarrativeManager").AddComponent<MyNarrativeManager>();
    Quarn::Dev::PlaceOverlays(true);
}

}  // namespace Hollowmere
