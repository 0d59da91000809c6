#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Painter.h"
#include "platform/ui/InputEvent.h"

namespace Engine::Ui {

class Widget;

// Where a pointer is and has been, handed to the handlers. Canvas units.
struct PointerData {
    int pointer = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};  // since the previous move
    glm::vec2 wheel{0.0f};
    bool dragging = false;
};

// What the draw pass hands down the tree: the clip in force and the opacity of the ancestors.
struct DrawState {
    Rect clip;
    float opacity = 1.0f;
};

// The base of the parts of a widget: what it draws, how it answers pointers and keys, how it lays out its children.
// The event system offers each pointer event to the parts of the object under the pointer and then to those of its
// ancestors, until one takes it; game components that react to drags derive from this too.
class WidgetBehaviour : public Component {
  public:
    // The rectangle of the object, added when the object has none.
    Widget& GetWidget() const;

    // Drawing, in tree order: the object's parts, then its children, then DrawOver.
    virtual void Draw(Painter&, const DrawState&) {}
    virtual void DrawOver(Painter&, const DrawState&) {}
    // Pointers stop at objects with a part that takes them (an image, a label that asks to).
    virtual bool TakesPointers() const { return false; }

    // Pointer handlers; returning true takes the event.
    virtual bool OnPointerDown(PointerData&) { return false; }
    virtual void OnPointerUp(PointerData&) {}
    virtual void OnClick(PointerData&) {}
    virtual bool OnBeginDrag(PointerData&) { return false; }
    virtual void OnDrag(PointerData&) {}
    virtual void OnEndDrag(PointerData&) {}
    virtual bool OnScroll(PointerData&) { return false; }
    // Keys and text, for the focused part only.
    virtual bool OnKey(const InputEvent&) { return false; }
    virtual void OnFocusLost() {}
    // A tap here does something; the driver reports such objects as tappable.
    virtual bool IsInteractive() const { return false; }

    // Layout answers; nothing means "no opinion", and the widget's own size stands.
    virtual std::optional<glm::vec2> PreferredSize(float /*width*/) const { return std::nullopt; }
    virtual std::optional<std::string> ShownText() const { return std::nullopt; }

  protected:
    void Awake() override;
};

}  // namespace Engine::Ui
