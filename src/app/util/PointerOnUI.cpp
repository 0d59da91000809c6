/*
 * Decides whether the first pointer is over an interface element that takes pointers. The canvases
 * are walked from the end of the stack, and for each one CollectHits gathers the objects under the
 * point, narrowing the clip rectangle on its way down the tree. The first hit whose name is not on
 * the ignore list settles the answer.
 */
#include <algorithm>

#include "app/util/Utility.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetBehaviour.h"
#include "platform/ui/WidgetTree.h"

namespace Utility {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One enabled behaviour that wants pointers is enough. A disabled one does not count, whatever it
// would answer.
bool TakesPointers(const Engine::Object& o) {
    for (auto* part : o.GetComponents<Engine::Ui::WidgetBehaviour>())
        if (part->Enabled() && part->TakesPointers()) return true;
    return false;
}

// Every object of the canvas's tree under the point that takes pointers, front first, as a ray into the canvas
// meets them. What is faded out or clipped away is not there for pointers.
void CollectHits(Engine::Object& o, glm::vec2 p, Engine::Rect clip, std::vector<Engine::Object*>& hits) {
    if (!o.IsAlive() || !o.ActiveSelf()) return;
    if (auto* w = o.GetComponent<Engine::Ui::Widget>()) {
        // Returning here leaves out the descendants too, so a fully transparent parent hides its
        // whole subtree.
        if (w->Opacity() <= 0) return;
        Engine::Rect r = w->CanvasRect();
        // The object is tested against the clip of its ancestors. Its own rectangle narrows the
        // clip only afterwards, for its children.
        if (clip.Contains(p) && r.Contains(p) && TakesPointers(o)) hits.push_back(&o);
        // The clip is passed by value, so narrowing it affects this subtree and not the siblings.
        // An object without a Widget passes the clip on unchanged.
        if (w->ClipsChildren()) clip = Engine::Ui::Intersect(clip, r);
    }
    // Children are visited even when the point is outside the parent's rectangle, since a child
    // may reach beyond a parent that does not clip.
    for (const auto& child : o.Children()) CollectHits(*child, p, clip, hits);
}

}  // namespace

bool IsPointerOnUI(const Engine::Ui::EventSystem&, const std::vector<std::string>& ignoreCanvasNames,
                   const std::vector<std::string>& ignoreGUIObjectNames) {
    glm::vec2 pointer = Engine::Input::PointerPosition(0);
    // The rectangles are read just below, so the layout is brought up to date first.
    Engine::Ui::UpdateLayout();
    auto stack = Engine::Ui::Canvas::Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Engine::Object& canvas = (*it)->Owner();
        // An ignored canvas is left out with everything in it.
        if (Contains(ignoreCanvasNames, canvas.Name())) continue;
        std::vector<Engine::Object*> hits;
        CollectHits(canvas, pointer, Engine::Ui::kCanvasRect, hits);
        // The walk lists parents before children and earlier siblings before later ones; reversed,
        // the list starts with the object visited last.
        std::reverse(hits.begin(), hits.end());
        // An ignored object does not hide what lies behind it: the search goes on to the next hit,
        // then to the next canvas.
        for (Engine::Object* hit : hits)
            if (!Contains(ignoreGUIObjectNames, hit->Name())) return true;
    }
    return false;
}

}  // namespace Utility
