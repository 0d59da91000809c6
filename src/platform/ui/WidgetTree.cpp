/*
 * Walks the object tree of the canvases to place widgets, paint them, find what takes pointers,
 * find what hides the things beneath, and list what is visible. Layout writes each widget's
 * rectangle and its mapping to the canvas, and the other walks read them, so a layout must come
 * first; drawing and the visible list run it themselves. Clip and opacity go down by value, so a
 * widget's changes reach its own subtree only. The walks down the tree skip dead or inactive
 * objects with all they hold.
 */
#include "platform/ui/WidgetTree.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/text/Font.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {
namespace {

// What a parent hands its children: the rectangle their anchors refer to, and the map from layout
// space to the canvas, p * scale + offset.
struct Space {
    Rect rect;  // layout space
    glm::vec2 scale{1.0f};
    glm::vec2 offset{0.0f};
};

// A group that is switched off counts as none, so its children go back to their own anchors.
LayoutGroup* GroupOf(const Object& o) {
    auto* g = o.GetComponent<LayoutGroup>();
    return g && g->Enabled() ? g : nullptr;
}

// Fits a group's own size to its content along the axes it asks for, keeping its pivot in place.
Rect FitToContent(const LayoutGroup& group, const Widget& w, Rect r) {
    if (!group.FitWidth() && !group.FitHeight()) return r;
    glm::vec2 content = group.ContentSize(r.w, group.LaidOutChildren());
    if (group.FitWidth()) {
        // With pivot 0.5, a width of 100 at x 0 that shrinks to 60 keeps its pivot at 50, so x
        // becomes 20.
        float pivotX = r.x + r.w * w.Pivot().x;
        r.w = content.x;
        r.x = pivotX - r.w * w.Pivot().x;
        // The content is measured again at the new width, since text that wraps may need more or
        // fewer lines.
        content = group.ContentSize(r.w, group.LaidOutChildren());
    }
    if (group.FitHeight()) {
        float pivotY = r.y + r.h * w.Pivot().y;
        r.h = content.y;
        r.y = pivotY - r.h * w.Pivot().y;
    }
    return r;
}

// A parent is placed before its children, whose rectangles depend on it. The placed rectangle is
// the one a parent's group chose, or null. An object without a widget passes its parent's space on
// unchanged.
void Layout(Object& o, const Space& parent, const Rect* placed, bool isRoot) {
    if (!o.IsAlive() || !o.ActiveSelf()) return;
    Space mine = parent;
    auto* w = o.GetComponent<Widget>();
    LayoutGroup* group = GroupOf(o);
    if (w) {
        Rect r;
        if (isRoot)
            r = kCanvasRect;
        else if (placed)
            r = *placed;
        else
            r = AnchoredRect(parent.rect, w->AnchorMin(), w->AnchorMax(), w->Pivot(), w->AnchoredPosition(), w->Size());
        // A group at the root, or placed by another group, keeps the rectangle it was given.
        if (group && !placed && !isRoot) r = FitToContent(*group, *w, r);
        w->SetLayoutRect(r);
        w->SetPlacedByLayout(placed != nullptr);
        // The object's own offset and scale, about its pivot, on top of its ancestors'.
        glm::vec2 pivot{r.x + r.w * w->Pivot().x, r.y + r.h * w->Pivot().y};
        glm::vec2 localScale{o.LocalScale().x, o.LocalScale().y};
        glm::vec2 localOffset{o.LocalPosition().x, o.LocalPosition().y};
        mine.scale = parent.scale * localScale;
        // The pivot must stay put under the scale: with a parent at scale 1 and offset 0, pivot
        // 100, local scale 2 and no local offset, the offset is 100 - 200 = -100, so 100 maps to
        // 100 and 150 to 200.
        mine.offset = parent.offset + parent.scale * (pivot + localOffset - pivot * localScale);
        mine.rect = r;
        w->SetToCanvas(mine.scale, mine.offset);
    }
    std::vector<LayoutGroup::Item> items;
    if (group && w) {
        for (Widget* child : group->LaidOutChildren()) items.push_back({child, {}});
        group->Arrange(mine.rect, items);
    }
    // The items are the laid-out children in sibling order, so one pass pairs them up.
    std::size_t next = 0;
    for (const auto& child : o.Children()) {
        const Rect* given = nullptr;
        // A child the group leaves out does not match the next item, so it gets null and uses its
        // anchors. The vector no longer grows here, which keeps the pointers to its rectangles
        // valid.
        if (next < items.size() && &items[next].widget->Owner() == child.get()) given = &items[next++].rect;
        Layout(*child, mine, given, false);
    }
}

// Rotation is pushed outermost and the clip inside it, around the children only. They are popped
// in reverse order, so an early return between them would upset the painter's state.
void Draw(Object& o, Painter& painter, DrawState state) {
    if (!o.IsAlive() || !o.ActiveSelf()) return;
    auto* w = o.GetComponent<Widget>();
    bool clip = false;
    auto parts = o.GetComponents<WidgetBehaviour>();
    // A widget turned about the view's axis draws turned about its pivot, and its children with it.
    const float turn = w ? o.LocalEulerAngles().z : 0.0f;
    if (turn != 0.0f) {
        const Rect r = w->CanvasRect();
        painter.PushRotation(turn, {r.x + r.w * w->Pivot().x, r.y + r.h * w->Pivot().y});
    }
    if (w) {
        state.opacity *= w->Opacity();
        Rect r = w->CanvasRect();
        // A widget outside the clip skips its own Draw only: its children are still visited, as
        // they may reach beyond its rectangle.
        bool seen = Intersect(r, state.clip).w > 0 && Intersect(r, state.clip).h > 0;
        if (state.opacity > 0 && seen)
            for (auto* part : parts)
                if (part->Enabled()) part->Draw(painter, state);
        if (w->ClipsChildren()) {
            clip = true;
            painter.PushClip(r);
            state.clip = Intersect(state.clip, r);
        }
    }
    for (const auto& child : o.Children()) Draw(*child, painter, state);
    if (clip) painter.PopClip();
    if (w && state.opacity > 0)
        for (auto* part : parts)
            if (part->Enabled()) part->DrawOver(painter, state);
    if (turn != 0.0f) painter.PopRotation();
}

bool TakesPointers(const Object& o) {
    for (auto* part : o.GetComponents<WidgetBehaviour>())
        if (part->Enabled() && part->TakesPointers()) return true;
    return false;
}

// The objects that take pointers, in tree order, each with its rectangle and its ancestors' clip: at a point, the
// last one there is the one drawn on top. What is faded out entirely is not there for pointers either, as it is not
// for the eye.
template <class Target>
void GatherTargets(Object& o, Rect clip, std::vector<Target>& out) {
    if (!o.IsAlive() || !o.ActiveSelf()) return;
    if (auto* w = o.GetComponent<Widget>()) {
        if (w->Opacity() <= 0) return;
        Rect r = w->CanvasRect();
        if (TakesPointers(o)) out.push_back({clip, r, &o});
        if (w->ClipsChildren()) clip = Intersect(clip, r);
    }
    for (const auto& child : o.Children()) GatherTargets(*child, clip, out);
}

// An object whose parts are all switched off draws nothing of its own, though its children may.
bool PartsAllOff(const Object& o) {
    const auto parts = o.GetComponents<WidgetBehaviour>();
    // none_of is true for an empty list, so an object without parts is ruled out first and can
    // still be listed.
    return !parts.empty() && std::none_of(parts.begin(), parts.end(), [](const auto* p) { return p->Enabled(); });
}

// Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25. A widget that is clipped away is
// not listed, but its children are still visited.
void Collect(Object& o, Rect clip, float opacity, std::vector<VisibleWidget>& out) {
    if (!o.IsAlive() || !o.ActiveSelf()) return;
    if (auto* w = o.GetComponent<Widget>()) {
        opacity *= w->Opacity();
        Rect r = Intersect(w->CanvasRect(), clip);
        if (opacity > 0 && r.w > 0 && r.h > 0 && !PartsAllOff(o)) {
            VisibleWidget v;
            v.object = &o;
            v.name = o.Name();
            v.text = w->Text();
            v.rect = r;
            v.interactive = InteractiveAncestor(&o) == &o;
            out.push_back(std::move(v));
        }
        if (w->ClipsChildren()) clip = Intersect(clip, w->CanvasRect());
    }
    for (const auto& child : o.Children()) Collect(*child, clip, opacity, out);
}

// Searches depth first in sibling order for the first text that is not empty. The object's own
// words are left to the caller.
std::string FirstText(const Object& o) {
    for (const auto& child : o.Children()) {
        if (!child->IsAlive() || !child->ActiveSelf()) continue;
        if (auto* w = child->GetComponent<Widget>())
            if (auto t = w->Text(); !t.empty()) return t;
        if (auto t = FirstText(*child); !t.empty()) return t;
    }
    return {};
}

}  // namespace

namespace {

// Whether this child of a canvas's root is a plain, opaque, unturned rectangle over the whole canvas.
bool IsBackdrop(const Object& o) {
    if (!o.IsAlive() || !o.ActiveSelf() || o.LocalEulerAngles().z != 0.0f) return false;
    const auto* w = o.GetComponent<Widget>();
    const auto* image = o.GetComponent<Image>();
    if (!w || w->Opacity() < 1.0f || !image || !image->Enabled()) return false;
    if (image->GetSprite() || image->Type() != ImageType::Simple || image->CornerRadius() > 0.0f ||
        image->Color().a < 1.0f)
        return false;
    // A button's state tints its image.
    if (const auto* selectable = o.GetComponent<Selectable>(); selectable && selectable->Enabled()) return false;
    const Rect r = w->CanvasRect();
    return r.x <= kCanvasRect.x && r.y <= kCanvasRect.y && r.x + r.w >= kCanvasRect.x + kCanvasRect.w &&
           r.y + r.h >= kCanvasRect.y + kCanvasRect.h;
}

bool Covers(const Canvas& canvas) {
    const Object& root = canvas.Owner();
    if (root.LocalEulerAngles().z != 0.0f) return false;
    if (const auto* w = root.GetComponent<Widget>(); w && w->Opacity() < 1.0f) return false;
    const auto& children = root.Children();
    return std::any_of(children.begin(), children.end(), [](const auto& child) { return IsBackdrop(*child); });
}

// A turned object ends the walk for its whole subtree, because the results are upright rectangles
// and cannot describe it.
void CollectOpaque(const Object& o, Rect clip, std::vector<Rect>& out) {
    if (!o.IsAlive() || !o.ActiveSelf() || o.LocalEulerAngles().z != 0.0f) return;
    if (const auto* w = o.GetComponent<Widget>()) {
        // Anything faded shows what lies beneath, and so do its children.
        if (w->Opacity() < 1.0f) return;
        const auto* image = o.GetComponent<Image>();
        const auto* selectable = o.GetComponent<Selectable>();
        if (image && image->Enabled() && !image->GetSprite() && image->Type() == ImageType::Simple &&
            image->Color().a >= 1.0f && !(selectable && selectable->Enabled())) {
            // A 200 x 100 image with radius 10 counts as 180 x 80, which stays clear of the corner
            // curves.
            const float inset = image->CornerRadius();
            Rect r = w->CanvasRect();
            r = Intersect(Rect{r.x + inset, r.y + inset, r.w - 2.0f * inset, r.h - 2.0f * inset}, clip);
            if (r.w > 0 && r.h > 0) out.push_back(r);
        }
        if (w->ClipsChildren()) clip = Intersect(clip, w->CanvasRect());
    }
    for (const auto& child : o.Children()) CollectOpaque(*child, clip, out);
}

}  // namespace

std::vector<Rect> OpaqueRects() {
    std::vector<Rect> out;
    for (Canvas* canvas : Canvas::Stack()) CollectOpaque(canvas->Owner(), kCanvasRect, out);
    return out;
}

Canvas* CoveringCanvas(const std::vector<Canvas*>& stack) {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (Covers(**it)) return *it;
    return nullptr;
}

void UpdateLayout() {
    for (Canvas* canvas : Canvas::Stack()) Layout(canvas->Owner(), Space{kCanvasRect}, nullptr, true);
}

// Labels are prepared after the layout, and the font's texture comes last, so that it takes in the
// glyphs they asked for.
void PrepareCanvases() {
    UpdateLayout();
    for (Canvas* canvas : Canvas::Stack())
        for (Label* label : canvas->Owner().GetComponentsInChildren<Label>()) label->Prepare();
    if (Font* font = Font::Default()) font->Texture();
}

void DrawCanvases(Painter& painter) {
    UpdateLayout();
    const std::vector<Canvas*> stack = Canvas::Stack();
    // Nothing beneath a covering canvas would show: it is not drawn at all.
    auto from = std::find(stack.begin(), stack.end(), CoveringCanvas(stack));
    // Without a covering canvas, find looks for null and reaches the end, so drawing starts from
    // the bottom.
    if (from == stack.end()) from = stack.begin();
    for (auto it = from; it != stack.end(); ++it) Draw((*it)->Owner(), painter, DrawState{kCanvasRect, 1.0f});
}

Canvas* CoveringCanvas() {
    return CoveringCanvas(Canvas::Stack());
}

// Layers run from the topmost canvas down, while the targets in each stay in tree order. They hold
// plain object pointers and copied rectangles, so they are out of date once widgets move or go
// away.
PointerTargets::PointerTargets() {
    auto stack = Canvas::Stack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Layer& layer = layers_.emplace_back();
        GatherTargets((*it)->Owner(), kCanvasRect, layer.targets);
        layer.blocksBelow = (*it)->BlocksBelow();
    }
}

Hit PointerTargets::At(glm::vec2 p) const {
    for (const Layer& layer : layers_) {
        for (auto it = layer.targets.rbegin(); it != layer.targets.rend(); ++it)
            if (it->clip.Contains(p) && it->rect.Contains(p)) return {it->object, true};
        // A canvas that blocks ends the search even where none of its targets lies: the point is
        // taken, but by no object.
        if (layer.blocksBelow) return {nullptr, true};
    }
    return {};
}

Hit HitTest(glm::vec2 p) {
    return PointerTargets().At(p);
}

// Starts with the object itself and goes no higher than the first object holding a canvas, which
// is still checked. Null gives null.
Object* InteractiveAncestor(Object* object) {
    for (Object* o = object; o; o = o->Parent()) {
        for (auto* part : o->GetComponents<WidgetBehaviour>())
            if (part->Enabled() && part->IsInteractive()) return o;
        if (o->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

std::vector<VisibleWidget> VisibleWidgets() {
    UpdateLayout();
    std::vector<VisibleWidget> out;
    for (Canvas* canvas : Canvas::Stack()) Collect(canvas->Owner(), kCanvasRect, 1.0f, out);
    const PointerTargets targets;
    for (auto& v : out) {
        if (v.text.empty() && v.interactive) v.text = FirstText(*v.object);
        Object* target = InteractiveAncestor(v.object);
        if (!target) continue;
        // A label in a button has the button as its target, and is tappable when the frontmost
        // object at the label's centre leads to that same button. A miss gives null, which cannot
        // equal the target.
        Object* reached = InteractiveAncestor(targets.At(v.rect.Center()).object);
        v.tappable = reached == target;
    }
    return out;
}

}  // namespace Engine::Ui
