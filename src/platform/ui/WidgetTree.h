#pragma once

#include <string>
#include <vector>

#include "platform/render/Painter.h"

namespace Engine {
class Object;
}

namespace Engine::Ui {

class Canvas;

// The passes over every canvas: layout, drawing, hit testing, and the list of what is on screen.

// Places every widget of every active canvas. Drawing and the event system run it first.
void UpdateLayout();
// Lays out every canvas and every label's text, and brings the glyph atlas up to date. Call it before the frame's
// painting begins: uploading glyphs while the painter is filling a batch would disturb the batch.
void PrepareCanvases();
// Draws every active canvas, bottom first, each in tree order (later siblings on top), from the covering canvas up.
void DrawCanvases(Painter& painter);

// The topmost active canvas whose root holds a backdrop that hides everything beneath it, or nothing: a plain opaque
// rectangle over the whole canvas, neither faded nor turned. The canvases below it and the world need not be drawn.
// Uses the last layout.
Canvas* CoveringCanvas();
// The parts of the canvas that drawn widgets hide for certain, canvas units: plain images of one colour at full
// opacity, neither turned nor tinted by a button, cut to what clips them and drawn in from their rounded corners by
// the radius. What lies beneath them, the world among it, need not be drawn. Uses the last layout.
std::vector<Rect> OpaqueRects();
// The same among these canvases, bottom first.
Canvas* CoveringCanvas(const std::vector<Canvas*>& stack);

struct Hit {
    Object* object = nullptr;  // the frontmost object that takes pointers, or nothing
    bool blocked = false;      // a widget or a blocking canvas took the point
};
// What a pointer at `p` (canvas units) lands on, from the topmost canvas down. Uses the last layout. Inactive objects
// and subtrees faded to nothing are passed over.
Hit HitTest(glm::vec2 p);

// HitTest's answers for many points while the widgets stay as they are: the canvases are walked once, when it is
// made, for what takes pointers and where.
class PointerTargets {
  public:
    PointerTargets();
    Hit At(glm::vec2 p) const;

  private:
    struct Target {
        Rect clip;  // of its ancestors
        Rect rect;
        Object* object;
    };
    struct Layer {
        std::vector<Target> targets;  // in tree order: the last one at a point is on top
        bool blocksBelow;
    };
    std::vector<Layer> layers_;  // the topmost canvas first
};

// An object on screen, as the driver sees it.
struct VisibleWidget {
    Object* object = nullptr;
    std::string name;
    std::string text;  // its own words, or for a button the words of the first label inside it
    Rect rect;         // the part not clipped away, canvas units
    bool interactive = false;
    // A tap at the centre of `rect` would reach this object, or the button this object is part of.
    bool tappable = false;
};
// Every visible widget, bottom canvas first, in tree order.
std::vector<VisibleWidget> VisibleWidgets();

// The nearest object from `object` upwards whose enabled parts answer pointers, or nothing.
Object* InteractiveAncestor(Object* object);

}  // namespace Engine::Ui
