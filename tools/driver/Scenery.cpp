#include "tools/driver/Scenery.h"

#include <algorithm>
#include <set>

#include "platform/core/World.h"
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

// A tagged object stands for the whole model below it (a map object is its template's root).
bool IsModel(const Engine::Object& o) {
    if (Draws(o)) return true;
    if (!o.CompareTag("Untagged") && DrawsBelow(o)) return true;
    for (const auto& child : o.Children())
        if (child->IsAlive() && child->ActiveSelf() && Draws(*child)) return true;
    return false;
}

}  // namespace

std::vector<SeenObject> VisibleObjects() {
    std::vector<SeenObject> out;
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) return out;
    const glm::vec2 size{kPictureWidth, kPictureHeight};
    std::set<const Engine::Object*> models;
    for (Engine::Object* o : Engine::World::Get().AllObjects()) {
        // A field's room only groups what stands in it: its doorways and furniture are seen one by one.
        if (o->CompareTag("Room") || !IsModel(*o)) continue;
        bool inside = false;
        for (const Engine::Object* p = o->Parent(); p && !inside; p = p->Parent()) inside = models.contains(p);
        if (inside) continue;
        models.insert(o);
        glm::vec3 s = camera->WorldToScreen(o->Position(), size);
        if (s.z <= 0.0f || s.x < 0.0f || s.x >= size.x || s.y < 0.0f || s.y >= size.y) continue;
        SeenObject seen;
        seen.name = o->Name();
        seen.kind = o->CompareTag("Untagged") ? o->Name() : o->Tag();
        seen.picture = {s.x, kPictureHeight - s.y};
        seen.distance = glm::distance(o->Position(), camera->Owner().Position());
        out.push_back(std::move(seen));
    }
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
