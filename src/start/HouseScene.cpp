#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "dialogs/Toast.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Theme.h"
#include "player/PlayerManager.h"
#include "start/FieldScenes.h"
#include "start/Shapes.h"
#include "ui/UIManager.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"

namespace Hollowmere {
namespace {

using Engine::Object;
namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

void Place(std::string_view model, const char* name, glm::vec3 at, float yaw, std::string_view state = {}) {
    Object* o = Engine::Templates::Instantiate("Models/" + std::string(model), at,
                                               glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
    if (!o) return;
    o->SetName(name);
    if (auto* animator = o->GetComponent<Engine::Animator>(); animator && !state.empty()) animator->Play(state);
}

void GoToFarm() {
    Quarn::Scene::SceneChangeService(std::string(G::FarmSceneName)).CahangeScene();
    Locator::GetSpeaker().PlaySound(SpeakerPaths::walkSE, 0.4f);
}

void GoToMap() {
    Quarn::Scene::SceneChangeService(std::string(G::MapSceneName)).CahangeScene();
}

Build::ButtonNode WayOut(std::string name, std::string term, const std::string& icon, void (*go)()) {
    return Build::Button(std::move(name), "")
        .Term(std::move(term))
        .Icon(Engine::LoadIconSprite(icon, 72))
        .OnClick([go] { go(); })
        .Flexible(1, 0)
        .PreferredHeight(140);
}

// The house's two ways out, along the bottom where the map's main buttons stand.
void MakeWaysOut() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Build::Empty("HouseCanvas")
        .Stretch()
        .With([](Object& o) {
            auto& canvas = o.AddComponent<Ui::Canvas>();
            canvas.SetSortOrder(10);
            canvas.SetBlocksBelow(false);
        })
        .Child(Build::Row("WaysOut")
                   .Box(theme.panel)
                   .Padding(Ui::Padding{24, 24, 24, 24})
                   .Spacing(24)
                   .Fit(false, false)
                   .Anchors({0, 0}, {1, 0})
                   .Pivot({0.5f, 0})
                   .Size(-48, 188)
                   .Position(0, 24)
                   .Children({
                       WayOut("GoFarmButton", "house/go_farm", "field_farm", GoToFarm),
                       WayOut("BackButton", "etc/back_to_worldmap", "field_world", GoToMap),
                   }))
        .Make(nullptr);
}

}  // namespace

void BuildHouseScene(Engine::Scene&) {
    // The cottage at dusk from its garden gate; the rooms come with the house's own windows.
    Object& eye = Object::Create("Main Camera");
    eye.AddComponent<Engine::Camera>();
    eye.AddComponent<Engine::Bloom>();
    eye.SetPosition({0, 2.2f, 9});
    eye.SetEulerAngles({8, 180, 0});
    Object& sun = Object::Create("Sun");
    sun.SetEulerAngles({35, 140, 0});
    sun.AddComponent<Engine::Light>().SetColor({1.0f, 0.86f, 0.66f});
    Engine::Atmosphere& air = Engine::Atmosphere::Current();
    air.fogStart = 20;
    air.fogEnd = 90;
    air.skyTint = glm::vec3(0.5f);
    Object& ground = Object::Create("Garden");
    ground.AddComponent<Engine::MeshRenderer>(Shapes::Ground(200, 4, {0.52f, 0.64f, 0.34f, 1})).Material().castsShadow =
        false;
    Place("cottage", "Cottage", {0, 0, -3}, 0);
    Place("pine", "Pine", {-3.6f, 0, -8}, 0, "sway");
    Place("pine", "Old pine", {4.2f, 0, -11}, 50, "sway");
    Place("field_haystack", "Haystack", {2.6f, 0, -1.2f}, 0);
    Place("map_decoration_flowers_yellow", "Flowers", {-1.6f, 0, 0.8f}, 20);
    Place("field_fence", "Fence", {-2.8f, 0, 1.5f}, 10);

    Engine::Templates::Instantiate(Toast::kTemplatePath);
    Object& manager = Object::Create("Manager");
    manager.AddComponent<PlayerManager>();
    Engine::Templates::Instantiate(PlayerStatusUI::kTemplatePath);
    MakeWaysOut();
    Object::Create("UIManager").AddComponent<UIManager>();
}

}  // namespace Hollowmere
