/*
 * Builds the two portable torch lights from one shared routine and slows enemies around a point.
 * The two templates differ in name, flame model and colour but share the intensity 0.55, so
 * changes to the common shape belong in Build.
 */
#include "field/lights/PortableLight.h"

#include "field/npc/FieldNPC.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/Light.h"

namespace Quarn::Field {

namespace {

// The flame floats beside the player's head; the warm fill lights what the player faces.
void Build(Engine::Object& root, const char* model, glm::vec3 colour, float intensity) {
    root.AddComponent<PortableLight>();
    Engine::Object& fill = Engine::Object::Create("TorchFill", &root);
    fill.SetLocalEulerAngles({40.0f, 0.0f, 0.0f});
    auto& light = fill.AddComponent<Engine::Light>();
    light.SetColor(colour);
    light.SetIntensity(intensity);
    // The fill light is complete before the flame is requested, so a model that cannot be
    // instantiated costs only the visible flame.
    if (Engine::Object* flame = Engine::Templates::Instantiate(model, &root)) {
        flame->SetLocalPosition({0.35f, 1.55f, 0.1f});
    }
}

}  // namespace

void SlowFieldEnemiesNear(const glm::vec3& at, float range, float factor) {
    for (FieldNPC* npc : Engine::World::Get().FindObjectsOfType<FieldNPC>()) {
        if (!npc->Enemy() || glm::distance(npc->Owner().Position(), at) > range) continue;
        // The rate is assigned, not multiplied, so repeated calls do not add up: a factor of 0.5
        // applied twice stays 0.5. An enemy exactly at `range` is included.
        npc->SpeedBuffRate = factor;
        npc->UpdateAgentSpeed();
    }
}

void RegisterPortableLights() {
    Engine::Templates::Register("Prefabs/Light/PortableTorchLight", [](Engine::Object& root) {
        root.SetName("PortableTorchLight");
        Build(root, "Models/field_torch_flame", {1.0f, 0.72f, 0.42f}, 0.55f);
    });
    Engine::Templates::Register("Prefabs/Light/SpiritPortableTorchLight", [](Engine::Object& root) {
        root.SetName("SpiritPortableTorchLight");
        Build(root, "Models/field_spirit_flame", {0.55f, 0.8f, 1.0f}, 0.55f);
    });
}

}  // namespace Quarn::Field
