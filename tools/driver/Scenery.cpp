#include "tools/driver/Scenery.h"

#include <algorithm>
#include <optional>

#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "field/tap/FieldTapHandler.h"
#include "platform/core/Enum.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "tools/driver/Picture.h"

namespace Driver {
namespace {

bool Draws(const Engine::Object& o) {
    return o.GetComponent<Engine::MeshRenderer>() != nullptr;
}

bool DrawsBelow(const Engine::Object& o) {
    for (const auto& child : o.Children())
        if (child->IsAlive() && child->ActiveSelf() && (Draws(*child) || DrawsBelow(*child))) return true;
    return false;
}

// A tagged object stands for the whole model below it (a map object is its template's root), and so does a field
// object.
bool IsModel(const Engine::Object& o) {
    if (Draws(o)) return true;
    if (o.GetComponent<Quarn::Field::FieldObject>() && DrawsBelow(o)) return true;
    if (!o.CompareTag("Untagged") && DrawsBelow(o)) return true;
    for (const auto& child : o.Children())
        if (child->IsAlive() && child->ActiveSelf() && Draws(*child)) return true;
    return false;
}

// Where on the picture a tap on the field picks this field object first: a point over it, from its middle outwards
// and low to high, that no widget covers and whose ray meets it before anything else that taps can reach.
std::optional<glm::vec2> FieldTapPoint(const Engine::Object& o, const Engine::Camera& camera,
                                       const Engine::Ui::PointerTargets& widgets) {
    const glm::vec2 size{kPictureWidth, kPictureHeight};
    const glm::vec3 scale = o.LossyScale();
    for (float reach : {0.0f, 0.5f, 1.0f, 2.0f})
        for (const glm::vec2 way :
             {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(0, -1), glm::vec2(1, 0), glm::vec2(-1, 0)}) {
            if (reach == 0.0f && way != glm::vec2(0, 0)) continue;
            if (reach > 0.0f && way == glm::vec2(0, 0)) continue;
            for (float h : {0.3f, 0.6f, 0.15f, 1.0f, 1.5f, 0.05f, 2.0f, 3.0f}) {
                const glm::vec3 point =
                    o.Position() + glm::vec3(way.x * reach * scale.x, h * scale.y, way.y * reach * scale.z);
                const glm::vec3 s = camera.WorldToScreen(point, size);
                if (s.z <= 0.0f || s.x < 0.0f || s.x >= size.x || s.y < 0.0f || s.y >= size.y) continue;
                const glm::vec2 picture{s.x, kPictureHeight - s.y};
                if (widgets.At(PictureToCanvas(picture)).blocked) continue;
                const Engine::Ray ray = camera.ScreenPointToRay(PictureToCanvas(picture), Engine::Input::kCanvasSize);
                const auto hits = Engine::Physics::RaycastAll(
                    ray.origin, ray.direction, Engine::Physics::kInfinity,
                    Engine::LayerMask{static_cast<std::uint32_t>(Quarn::Field::FieldManager::interactLayerMask)});
                if (!hits.empty() && Quarn::Field::FieldTapHandler::TappedObjectOf(hits.front().object) == &o)
                    return picture;
            }
        }
    return std::nullopt;
}

// The models of the active objects, depth first in sibling order as the world's lookups go: a model stands for
// everything below it, so its subtree is not walked. A field's room only groups what stands in it: its doorways and
// furniture are seen one by one.
template <class Visit>
void EachModel(const Engine::Object& o, const Visit& visit) {
    if (!o.CompareTag("Room") && IsModel(o)) {
        visit(&o);
        return;
    }
    for (const auto& child : o.Children())
        if (child->IsAlive() && child->ActiveSelf()) EachModel(*child, visit);
}

}  // namespace

std::vector<SeenObject> VisibleObjects() {
    std::vector<SeenObject> out;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return out;
    const glm::vec2 size{kPictureWidth, kPictureHeight};
    const Engine::Ui::PointerTargets widgets;
    auto see = [&](const Engine::Object* o) {
        if (auto* field = o->GetComponent<Quarn::Field::FieldObject>()) {
            // Field objects are where a tap picks them, and of the kind their menu is about.
            std::optional<glm::vec2> at = FieldTapPoint(*o, *camera, widgets);
            if (!at) {
                // Nothing a tap picks (the avatar, whom taps pass through): where it stands.
                const glm::vec3 s = camera->WorldToScreen(o->Position(), size);
                if (s.z <= 0.0f || s.x < 0.0f || s.x >= size.x || s.y < 0.0f || s.y >= size.y) return;
                at = glm::vec2(s.x, kPictureHeight - s.y);
            }
            SeenObject seen;
            seen.name = o->Name();
            seen.kind = std::string(Engine::EnumName(field->ObjType()));
            seen.picture = *at;
            seen.distance = glm::distance(o->Position(), camera->Owner().Position());
            out.push_back(std::move(seen));
            return;
        }
        glm::vec3 s = camera->WorldToScreen(o->Position(), size);
        if (s.z <= 0.0f || s.x < 0.0f || s.x >= size.x || s.y < 0.0f || s.y >= size.y) return;
        SeenObject seen;
        seen.name = o->Name();
        seen.kind = o->CompareTag("Untagged") ? o->Name() : o->Tag();
        seen.picture = {s.x, kPictureHeight - s.y};
        seen.distance = glm::distance(o->Position(), camera->Owner().Position());
        out.push_back(std::move(seen));
    };
    Engine::World& world = Engine::World::Get();
    for (const Engine::Scene* scene : {&world.ActiveScene(), &world.PersistentScene()})
        for (const auto& root : scene->Roots())
            if (root->IsAlive() && root->ActiveSelf()) EachModel(*root, see);
    std::stable_sort(out.begin(), out.end(),
                     [](const SeenObject& a, const SeenObject& b) { return a.distance < b.distance; });
    return out;
}

std::vector<Engine::Ui::VisibleWidget> WidgetsShowing(const std::vector<Engine::Ui::VisibleWidget>& widgets,
                                                      const std::string& text) {
    std::vector<Engine::Ui::VisibleWidget> out;
    for (int pass = 0; pass < 4; ++pass) {
        bool exact = pass % 2 == 0;
        bool tappable = pass < 2;
        for (const auto& w : widgets) {
            if (w.tappable != tappable) continue;
            bool match = exact ? w.text == text : (w.text != text && w.text.find(text) != std::string::npos);
            if (match) out.push_back(w);
        }
    }
    return out;
}

}  // namespace Driver
