/*
 * Turns field scene files into playable scenes. RegisterFieldScenes gives the world one builder
 * per file name, and BuildFieldScene loads the file, reads its settings and passes them to the
 * helpers that make the managers, the avatar and the camera. A SceneError on loading stops the
 * build; the later file steps add what goes wrong to one list of problems, which is logged at the
 * end while the scene stands.
 */
#include "start/FieldScenes.h"

#include "app/config/G.h"
#include "battle/BattleManager.h"
#include "devtools/DeveloperOverlays.h"
#include "dialogs/Toast.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/scene/FieldSceneFile.h"
#include "field/scene/SceneError.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/OrbitCamera.h"
#include "player/activity/PlayerActivityManager.h"
#include "start/ScenePieces.h"
#include "story/dialogue/MyNarrativeManager.h"
#include "ui/BattleUI.h"
#include "ui/UIManager.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/hud/UITemplates.h"
#include "worldmap/camera/CameraCoverTransparent.h"
#include "worldmap/environment/EnvironmentEffectManager.h"
#include "worldmap/light/FieldLightManagers.h"

namespace Hollowmere {
namespace {

using Engine::Object;
namespace Scene = Quarn::Field::Scene;

// The layers the map's camera cover uses too; scene files put walls on the first.
constexpr int kCameraTransparentLayer = 10;
constexpr int kCameraTransparentFieldObjectLayer = 11;

// The orbit's limits and starting view come from the scene file, while the clip planes are the
// same for each field. A null follow leaves the orbit without a target.
void MakeCamera(const Scene::FieldCamera& settings, Object* follow) {
    Object& eye = Object::Create("Main Camera");
    eye.AddComponent<Engine::Camera>().SetClipPlanes(0.3f, 220.0f);
    eye.AddComponent<Engine::Bloom>();
    auto& orbit = eye.AddComponent<Engine::OrbitCamera>();
    orbit.SetDistanceLimits(settings.minDistance, settings.maxDistance);
    orbit.SetPitchLimits(settings.minPitch, settings.maxPitch);
    orbit.SetDistance(settings.distance);
    orbit.SetPitch(settings.pitch);
    orbit.SetYaw(settings.yaw);
    orbit.SetTouchControls(true);
    orbit.SetLockOverInterface(true);
    if (follow) orbit.SetFollowTarget(follow);
    // Walls and tall things on the covering layers fade while they stand between the camera and the avatar.
    Engine::Layers::Define(CameraCoverTransparent::kTransparentLayer, kCameraTransparentLayer);
    Engine::Layers::Define(CameraCoverTransparent::kFieldObjectLayer, kCameraTransparentFieldObjectLayer);
    auto& cover = eye.AddComponent<CameraCoverTransparent>();
    // The orbit gets the avatar by pointer but the cover by name, so the avatar's object has to be
    // called this for the fading to work.
    cover.subjectName_ = "FieldPlayer";
    cover.coverLayerNameList_ = {CameraCoverTransparent::kTransparentLayer, CameraCoverTransparent::kFieldObjectLayer};
}

// The avatar of the field: the knight, walking on the field's navigation mesh.
Object& MakeFieldPlayer(const Scene::FieldSceneSettings& settings) {
    // Registered on first need, so a template already there is not registered a second time; the
    // unchecked dereference below relies on it.
    if (!Engine::Templates::Has(Quarn::Field::FieldPlayer::PrefabPath)) Quarn::Field::FieldPlayer::RegisterTemplate();
    Object& player = *Engine::Templates::Instantiate(Quarn::Field::FieldPlayer::PrefabPath);
    player.SetPosition(settings.playerStart);
    player.SetEulerAngles({0, settings.playerYaw, 0});
    return player;
}

void MakeManagers(const Scene::FieldSceneSettings& settings) {
    Object& manager = Object::Create("Manager");
    // First, so that the field's record is there when the other managers wake.
    auto& field = manager.AddComponent<Quarn::Field::FieldManager>();
    field.inspectorFieldParam = settings.record;
    AddPlayerManagers(manager);
    manager.AddComponent<PlayerActivityManager>();
    manager.AddComponent<BattleManager>();
    MakeEffectHolder();
}

void MakeInterface() {
    Object::Create("Canvases");
    Object::Create("FieldCanvases");
    Engine::Templates::Instantiate(Toast::kTemplatePath);
    Engine::Templates::Instantiate(Quarn::UI::kEntityHUDCanvasPath);
    Engine::Templates::Instantiate(MapCanvas::kTemplatePath);
    Engine::Templates::Instantiate(BattleUI::kTemplatePath);
    Engine::Templates::Instantiate(PlayerStatusUI::kTemplatePath);
    Object::Create("UIManager").AddComponent<UIManager>();
    Object::Create("NarrativeManager").AddComponent<MyNarrativeManager>();
    Quarn::Dev::PlaceOverlays(false);
}

}  // namespace

void BuildFieldScene(const std::string& name) {
    std::vector<std::string> problems;
    // Optional only because the file is loaded inside the try and used after it; past the catch it
    // always holds a value.
    std::optional<Scene::FieldSceneFile> file;
    try {
        file = Scene::FieldSceneFile::Load(Scene::FieldSceneFile::Folder(), name);
    } catch (const Scene::SceneError& e) {
        Engine::ReportMissing("field scene", name);
        Engine::Log::Error("{}", e.what());
        // Returns before anything is made, so a file that cannot be loaded leaves the scene
        // without objects from here.
        return;
    }
    // Read first, because the choice of light manager, the field's record, the avatar's start and
    // the camera all depend on it.
    const Scene::FieldSceneSettings settings = file->ReadSettings(problems);
    Object& lights = Object::Create("LightGroup");
    file->BuildLights(lights, problems);
    // Any other value, an empty one included, adds no light manager here.
    if (settings.lightManager == "farm") lights.AddComponent<FarmLightManager>();
    Object::Create("EnvironmentEffectManager").AddComponent<Quarn::EnvironmentEffect::EnvironmentEffectManager>();
    MakeManagers(settings);
    Object& player = MakeFieldPlayer(settings);
    // The avatar has to exist by now, as the camera follows it.
    MakeCamera(settings.camera, &player);
    // The walkable ground of the whole scene; the field manager builds it again once its stored objects stand.
    Object::Create("NavSurface").AddComponent<Engine::NavSurface>();
    file->BuildObjects(problems);
    MakeInterface();
    for (const std::string& problem : problems) Engine::Log::Error("field scene: {}", problem);
}

void RegisterFieldScenes() {
    auto& world = Engine::World::Get();
    // The file is read when the scene is built, not here, so an edit shows at the next build, but
    // a file added later has no scene until this runs again. The lambda copies the name because it
    // outlives the loop variable.
    for (const std::string& name : Scene::FieldSceneFile::Names(Scene::FieldSceneFile::Folder()))
        world.RegisterScene(name, [name](Engine::Scene&) { BuildFieldScene(name); });
    // The house has a builder of its own and does not go through BuildFieldScene.
    world.RegisterScene(std::string(G::HouseSceneName), BuildHouseScene);
}

}  // namespace Hollowmere
