#pragma once

#include <map>

#include "platform/core/Handle.h"
#include "platform/ui/InputEvent.h"
#include "platform/ui/WidgetBehaviour.h"

namespace Engine::Ui {

// Routes pointer, wheel, key and text events to the widgets. A pointer press goes to the frontmost widget that takes
// pointers on the topmost canvas, and then up its ancestors to the first part that wants it; what a widget took,
// including the rest of that press, never reaches the world. A click is a press and a release on the same widget
// with no drag between; moving further than the drag threshold turns the press into a drag, which goes to the first
// part from the pressed widget upwards that takes drags (a scroll view behind a row of buttons). Keys and text go to
// the focused part (an input field); a press anywhere else ends the focus. Escape, when no input field takes it,
// presses the frontmost close button (a button named "...Close...") of the topmost window that has one a tap would
// reach.
class EventSystem {
  public:
    static EventSystem& Get();

    // Returns whether the widgets took the event; the world handles it only when they did not.
    bool Handle(const InputEvent& event);

    // The last pointer position lies over a widget or a blocking canvas.
    bool IsPointerOverUI() const { return overUI_; }
    // The press of this pointer that is under way was taken by a widget.
    bool IsPressTaken(int pointer = 0) const;
    // The frontmost object under the press of this pointer that is under way, if any.
    Object* PressedObject(int pointer = 0) const;

    // Canvas units a press may move and still count as a tap.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float units) { dragThreshold_ = units; }

    WidgetBehaviour* Focused() const { return focused_.Get(); }
    void SetFocus(WidgetBehaviour* part);
    // The input layer starts and stops the system's text input (and its input method) by this.
    bool WantsTextInput() const { return focused_.Get() != nullptr; }
    // Where the focused part is, canvas units, so that an input method can put its candidates beside it.
    Rect TextInputRect() const;

    // Forgets every press, drag and focus (tests, scene changes).
    void Reset();

  private:
    struct Press {
        Engine::Handle<WidgetBehaviour> pressed;  // the part that took the press, if any
        Engine::Handle<Object> hit;               // the object first under the pointer
        Engine::Handle<WidgetBehaviour> dragging;
        PointerData data;
        bool taken = false;
        bool dragStarted = false;
    };

    // Escape is back: it presses the close button of the topmost window that has one.
    bool Back();
    void PointerDown(const InputEvent& e);
    void PointerMove(const InputEvent& e, bool& taken);
    void PointerUp(const InputEvent& e, bool cancel);
    bool Wheel(const InputEvent& e);

    std::map<int, Press> presses_;
    Engine::Handle<WidgetBehaviour> focused_;
    float dragThreshold_ = 20.0f;
    bool overUI_ = false;
};

}  // namespace Engine::Ui
