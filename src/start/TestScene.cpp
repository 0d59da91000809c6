#include "start/TestScene.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OrbitCamera.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "start/Shapes.h"
#include "start/YardCamera.h"

namespace Hollowmere {
namespace {

using Engine::Object;

const glm::vec4 kMeadow{0.55f, 0.70f, 0.36f, 1};
const glm::vec4 kWall{0.93f, 0.84f, 0.66f, 1};
const glm::vec4 kRoof{0.72f, 0.30f, 0.22f, 1};
const glm::vec4 kBark{0.45f, 0.31f, 0.20f, 1};
const glm::vec4 kNeedles{0.20f, 0.45f, 0.30f, 1};
const glm::vec4 kStone{0.62f, 0.60f, 0.58f, 1};

Object& Part(Object& parent, const char* name, Engine::SharedMesh mesh) {
    Object& o = Object::Create(name, &parent);
    o.AddComponent<Engine::MeshRenderer>(std::move(mesh));
    return o;
}

Object& Model(const char* name, const char* kind, glm::vec3 at) {
    Object& o = Object::Create(name);
    o.SetTag(kind);
    o.SetPosition(at);
    return o;
}

void Cottage(glm::vec3 at) {
    Object& cottage = Model("Cottage", "house", at);
    Part(cottage, "Walls", Shapes::Box({4, 2.6f, 3}, kWall));
    Part(cottage, "Roof", Shapes::Cone(3.3f, 2.2f, 4, kRoof, 2.6f)).SetLocalEulerAngles({0, 45, 0});
    Part(cottage, "Door", Shapes::Box({0.8f, 1.6f, 0.1f}, kBark)).SetLocalPosition({0, 0, 1.52f});
}

void Fir(const char* name, glm::vec3 at, float height) {
    Object& fir = Model(name, "tree", at);
    Part(fir, "Trunk", Shapes::Prism(0.25f, height * 0.3f, 6, kBark));
    Part(fir, "Crown", Shapes::Cone(height * 0.3f, height * 0.75f, 7, kNeedles, height * 0.25f));
}

void Stone(const char* name, glm::vec3 at, float size) {
    Object& stone = Model(name, "stone", at);
    Part(stone, "Rock", Shapes::Prism(size, size * 0.6f, 5, kStone)).SetLocalEulerAngles({0, size * 40, 0});
}

// The bell's button tells how often it rang, so a script can see the tap arrive.
class Bell : public Engine::Component {
  public:
    int rings = 0;
};

void RingBell(Object& button) {
    int& rings = button.GetComponent<Bell>()->rings;
    ++rings;
    Engine::Log::Info("test scene: the bell rang ({} in all)", rings);
    if (auto* label = button.GetComponentInChildren<Engine::Ui::Label>())
        label->SetText(rings == 1 ? "Rung once" : fmt::format("Rung {} times", rings));
}

}  // namespace

void BuildTestScene(Engine::Scene&) {
    Object& eye = Object::Create("MainCamera");
    eye.AddComponent<Engine::Camera>();
    auto& orbit = eye.AddComponent<Engine::OrbitCamera>();
    orbit.SetTarget({0, 0, -3});
    orbit.SetDistance(30);
    orbit.SetPitch(38);
    orbit.SetYaw(200);
    eye.AddComponent<YardCamera>();

    Object& sun = Object::Create("Sun");
    sun.SetEulerAngles({50, 30, 0});
    sun.AddComponent<Engine::Light>();

    Object& ground = Object::Create("Meadow");
    ground.AddComponent<Engine::MeshRenderer>(Shapes::Ground(400, 10, kMeadow)).Material().castsShadow = false;

    Cottage({0, 0, 0});
    Fir("Fir", {-5, 0, 3}, 5);
    Fir("Old fir", {5.5f, 0, -2}, 6.5f);
    Fir("Young fir", {-3, 0, -5}, 3.5f);
    Stone("Stone", {3, 0, 4}, 0.7f);
    Stone("Boulder", {-6.5f, 0, -1.5f}, 1.1f);

    namespace Build = Engine::Build;
    Object& welcome =
        Build::Window("Welcome")
            .Title("Hollowmere")
            .Modeless()
            .PanelSize(900, 0)
            .Children({
                Build::Label("Greeting", "A quiet yard at the edge of the wood."),
                Build::Input("Name", "Your name").After([](Object& field) {
                    field.GetComponent<Engine::Ui::InputField>()->Submitted.Add(
                        [](const std::string& name) { Engine::Log::Info("test scene: the name is {}", name); });
                }),
                Build::Button("Bell", "Ring the bell").After([](Object& button) {
                    button.AddComponent<Bell>();
                    button.GetComponent<Engine::Ui::Button>()->Clicked.Add([&button] { RingBell(button); });
                }),
            })
            .Make();
    // The window sits low, as a greeting does, and leaves the yard in view.
    if (Object* panel = welcome.Find("Panel")) Engine::Ui::Widget::Of(*panel).SetAnchoredPosition({0, -560});
}

}  // namespace Hollowmere
