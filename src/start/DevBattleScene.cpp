#include "start/DevBattleScene.h"

#include <cmath>

#include "battle/BattleManager.h"
#include "devtools/DevBattle.h"
#include "dialogs/Toast.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OrbitCamera.h"
#include "player/activity/PlayerActivityManager.h"
#include "start/ScenePieces.h"
#include "start/Shapes.h"
#include "story/dialogue/MyNarrativeManager.h"
#include "ui/BattleUI.h"
#include "ui/UIManager.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/hud/UITemplates.h"
#include "ui/widgets/GameTimeUI.h"
#include "worldmap/avatar/PlayerAvatar.h"
#include "worldmap/camera/MapCamera.h"
#include "worldmap/enemies/EnemyParam.h"
#include "worldmap/environment/EnvironmentEffectManager.h"
#include "worldmap/light/MapLightManager.h"

namespace Hollowmere {
namespace {

using Engine::Object;

const glm::vec4 kMeadow{0.56f, 0.68f, 0.36f, 1};

// A young snow wolf of the first level: every player can beat it, and its seed gives the same wolf every time.
constexpr G::EnemyType kEnemyType = G::EnemyType::snow_wolf_soldier;
constexpr std::int32_t kEnemySeed = 20240601;

// A ring of pines round the meadow, so that the battle's close-up looks at a wood's edge whichever way it faces.
void Pines(const glm::vec3& player) {
    constexpr int kPines = 14;
    for (int i = 0; i < kPines; ++i) {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / kPines);
        // Nearer and further in turn, so that the wood has some depth.
        const float radius = i % 2 == 0 ? 17.0f : 23.0f;
        const glm::vec3 at = player + glm::vec3(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
        Object* pine =
            Engine::Templates::Instantiate("Models/pine", at, glm::quat(glm::radians(glm::vec3(0, 47.0f * i, 0))));
        if (!pine) continue;
        if (auto* animator = pine->GetComponent<Engine::Animator>()) animator->Play("sway");
    }
}

}  // namespace

void BuildDevBattleScene(Engine::Scene&) {
    Object& eye = Object::Create("Main Camera");
    eye.AddComponent<Engine::Camera>().SetClipPlanes(1.0f, 400.0f);
    eye.AddComponent<Engine::Bloom>();
    auto& orbit = eye.AddComponent<Engine::OrbitCamera>();
    // Follows the player and hands taps on the world (the drops) to what was tapped.
    eye.AddComponent<MapCamera>();
    orbit.SetDistanceLimits(10, 60);
    orbit.SetDistance(24);
    orbit.SetPitchLimits(8, 80);
    orbit.SetPitch(40);
    orbit.SetTouchControls(true);
    orbit.SetLockOverInterface(true);

    MapLightManager::MakeLightGroup();
    // The meadow and the wood stand around the player, wherever the device's position puts it.
    const glm::vec3 player = PlayerAvatar::TargetPosition().value_or(glm::vec3(0.0f));
    Object& ground = Object::Create("Ground");
    ground.SetPosition(player);
    ground.AddComponent<Engine::MeshRenderer>(Shapes::Ground(200, 4, kMeadow)).Material().castsShadow = false;
    Pines(player);
    Object& environment = Object::Create("EnvironmentEffectManager");
    environment.AddComponent<MapLightManager>();
    environment.AddComponent<Quarn::EnvironmentEffect::EnvironmentEffectManager>();
    Engine::Templates::Instantiate(Toast::kTemplatePath);

    Object& manager = Object::Create("Manager");
    AddPlayerManagers(manager);
    manager.AddComponent<PlayerActivityManager>();
    manager.AddComponent<BattleManager>();
    PlayerAvatar::Make();
    MakeEffectHolder();

    Engine::Templates::Instantiate(Quarn::UI::kEntityHUDCanvasPath);
    Engine::Templates::Instantiate(BattleUI::kTemplatePath);
    Engine::Templates::Instantiate(PlayerStatusUI::kTemplatePath);
    Object::Create("TouchManager").AddComponent<TouchManager>();
    Object::Create("UIManager").AddComponent<UIManager>();
    Object::Create("NarrativeManager").AddComponent<MyNarrativeManager>();

    auto& test = Object::Create("DevBattle").AddComponent<Quarn::Dev::DevBattle>();
    test.enemyTemplate = EnemyParam::ModelPath(kEnemyType);
    test.seed = kEnemySeed;
    test.enemyType = kEnemyType;
    test.enemyLevel = 1;
    test.enemyRarity = EnemyParam::NormalEnemyRarity;
}

}  // namespace Hollowmere
