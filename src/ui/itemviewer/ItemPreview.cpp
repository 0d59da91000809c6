/*
 * Builds the small scene behind an item's 3D preview: a turning parent with the model centred
 * under it, and a camera placed to fit the model's size. ParamsFor picks the angle, field of view
 * and background, MakeRig builds the scene from them, and Drag later turns the model or zooms. The
 * rig is returned to the caller, who has to destroy it.
 */
#include "ui/itemviewer/ItemPreview.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "app/templates/ItemViewerPrefabLoader.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace Quarn::UI {

using Engine::Object;

namespace {

// Far below the world, where no world camera looks.
constexpr glm::vec3 kRigPosition{0, -5000, 0};
const glm::vec4 kArtifactBackground{0.8679245f, 0.6617633f, 0.1924172f, 1};
const glm::vec4 kNormalBackground{0.4352941f, 0.3411765f, 0.227451f, 1};
// The magic map's own angle and field of view, for a map stored without one.
constexpr glm::vec3 kMagickMapEuler{92, 126, 313};
constexpr float kMagickMapFOV = 28;

// Turns the model slowly about the vertical while nobody drags it.
class Turner final : public Engine::Component {
  public:
    // Starts at 1 against a limit of 1.5, so a new model begins to turn after half a second; a
    // drag sets it to 0 and earns the full 1.5 seconds of rest.
    float idleSeconds = 1;

  protected:
    void Update() override {
        idleSeconds += Engine::Clock::DeltaTime();
        if (idleSeconds < 1.5f) return;
        // The step is multiplied on the left, so the turn is about the world's vertical however
        // the model is tilted. Scaling by the frame time keeps the speed independent of the frame
        // rate.
        Owner().SetRotation(glm::angleAxis(glm::radians(ItemPreview::kDegreesPerSecond * Engine::Clock::DeltaTime()),
                                           glm::vec3(0, 1, 0)) *
                            Owner().Rotation());
    }
};

// Starts inside out, so the first vertex sets both corners; empty stays true when no vertex was
// found.
struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
    bool empty = true;
};

void Grow(Bounds& b, Object& root, Object& o) {
    if (auto* renderer = o.GetComponent<Engine::MeshRenderer>(); renderer && renderer->Mesh())
        for (const auto& v : renderer->Mesh()->vertices) {
            // Each vertex goes through world space into the root's own space, so parts with
            // different transforms share one box.
            glm::vec3 p = root.InverseTransformPoint(o.TransformPoint(v.position));
            b.min = glm::min(b.min, p), b.max = glm::max(b.max, p), b.empty = false;
        }
    for (const auto& child : o.Children()) Grow(b, root, *child);
}

}  // namespace

// Weapons, rings and seeds replace the item's stored angle, while other types keep it. A stored
// field of view wins over the type's: a ring gets 11 when it stores 0, but 20 when it stores 20.
ItemPreview::Params ItemPreview::ParamsFor(const Quarn::Item::Item::ItemInfo& info) {
    Params p;
    p.rotation = info.viewRot;
    float typeFOV = 60;
    if (info.type == "weapon") {
        p.rotation = {70, 45, 0};
    } else if (info.type == "ring") {
        p.rotation = {-10, 25, 0}, typeFOV = 11;
    } else if (info.type == "seed") {
        p.rotation = {120, 130, 0}, typeFOV = 50;
    } else if (info.type == "magick_map") {
        // A squared length this small counts as no stored angle, which avoids comparing floats
        // with exact zero.
        if (glm::dot(info.viewRot, info.viewRot) < 1e-10f) p.rotation = kMagickMapEuler;
        typeFOV = kMagickMapFOV;
    } else if (info.type == "money") {
        typeFOV = 11;
    } else if (info.type == "rare_stone") {
        typeFOV = 73;
    } else if (info.type == "crop") {
        typeFOV = 50;
    }
    p.fieldOfView = info.viewFOV != 0 ? info.viewFOV : typeFOV;
    p.background = info.rarity == 100 ? kArtifactBackground : kNormalBackground;
    return p;
}

Object& ItemPreview::MakeRig(const Quarn::Item::Item::ItemInfo& info, const Params& params) {
    Object& rig = Object::Create("ItemViewer");
    rig.SetPosition(kRigPosition);
    Object& parent = Object::Create("ItemParrent", &rig);
    parent.SetLocalScale(1.0f);
    Object& pivot = Object::Create("Pivot", &parent);
    Object* model = Engine::Templates::Instantiate(info.modelPath, &pivot);
    // A missing model is logged and the rig is still returned, with the default radius of 0.5, so
    // the caller gets its camera and parent all the same.
    if (!model) Engine::Log::Warning("no model {} for {}", info.modelPath, info.name);
    if (model && info.type == "crop") Quarn::Asset::ItemViewerPrefabLoader::RemoveFieldBehaviour(*model);
    // The model turns about its middle, whatever point its content stands on.
    Bounds bounds;
    if (model) Grow(bounds, *model, *model);
    float radius = 0.5f;
    if (!bounds.empty) {
        glm::vec3 middle = (bounds.min + bounds.max) * 0.5f;
        model->SetLocalPosition(-middle);
        // Half the box's diagonal: a 2 by 2 by 1 box has a diagonal of 3 and a radius of 1.5. The
        // floor keeps a tiny model from giving a distance of almost zero.
        radius = std::max(0.05f, glm::length(bounds.max - bounds.min) * 0.5f);
    }
    parent.SetLocalEulerAngles(params.rotation);
    parent.AddComponent<Turner>();

    Object& eye = Object::Create("ItemCamera", &rig);
    // Far enough back that the whole model fits the view at the item's field of view, with a margin.
    const float fov = std::clamp(params.fieldOfView, 2.0f, 90.0f);
    // For radius 1.5 and a field of view of 60 this is 1.5 * 1.15 / 0.5 = 3.45.
    const float distance = radius * 1.15f / std::sin(glm::radians(fov * 0.5f));
    eye.SetLocalPosition({0, 0, distance});
    eye.SetLocalEulerAngles({0, 180, 0});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetFieldOfView(fov);
    // At 90 degrees the camera stands about 1.63 radii away, so subtracting two radii goes
    // negative and the 0.01 floor takes over.
    camera.SetClipPlanes(std::max(0.01f, distance - radius * 2), distance + radius * 2);
    camera.SetCullingMask(1u << kLayer);
    camera.SetEnabled(false);
    // Done last, so the layer reaches every object of the rig and matches the camera's culling
    // mask.
    rig.SetLayerRecursively(kLayer);
    return rig;
}

// Sideways movement turns the model, one degree per unit, and vertical movement zooms through the
// field of view while the camera stays in place. From 60, a delta of 40 stops at 90, the same
// limit MakeRig uses.
void ItemPreview::Drag(Object& rig, glm::vec2 delta) {
    Object* parent = rig.Find("ItemParrent");
    Object* eye = rig.Find("ItemCamera");
    if (!parent || !eye) return;
    if (auto* turner = parent->GetComponent<Turner>()) turner->idleSeconds = 0;
    parent->SetRotation(glm::angleAxis(glm::radians(-delta.x), glm::vec3(0, 1, 0)) * parent->Rotation());
    if (auto* camera = eye->GetComponent<Engine::Camera>())
        camera->SetFieldOfView(std::clamp(camera->FieldOfView() + delta.y, 2.0f, 90.0f));
}

}  // namespace Quarn::UI
