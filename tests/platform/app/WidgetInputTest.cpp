/*
 * Checks the translation of app input into widget events: pointers, pinches, certain keys and text
 * are converted, and an empty result means that the event is not for widgets.
 */
#include <gtest/gtest.h>

#include "platform/app/WidgetInput.h"

namespace Engine {
namespace {

TEST(WidgetInput, WidgetsGetPointersScrollsKeysTheyUseAndText) {
    using T = InputEventType;
    using U = Ui::InputEventType;
    for (auto [from, to] : {std::pair{T::PointerDown, U::PointerDown},
                            {T::PointerMove, U::PointerMove},
                            {T::PointerUp, U::PointerUp},
                            {T::PointerCancel, U::PointerCancel}}) {
        auto e = ToWidgetEvent(InputEvent::Pointer(from, 2, {10, 20}));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->type, to);
        EXPECT_EQ(e->pointer, 2);
        EXPECT_EQ(e->position, glm::vec2(10, 20));
    }
    InputEvent pinch;
    pinch.type = T::Pinch;
    // Widgets know no pinch; its zoom arrives as vertical wheel movement with the sign kept, here
    // (0, -1.5).
    pinch.zoom = -1.5f;
    EXPECT_EQ(ToWidgetEvent(pinch)->wheel, glm::vec2(0, -1.5f));

    for (auto [key, widgetKey] : {std::pair{Key::Return, Ui::Key::Enter},
                                  {Key::Escape, Ui::Key::Escape},
                                  {Key::Backspace, Ui::Key::Backspace},
                                  {Key::Home, Ui::Key::Home}})
        EXPECT_EQ(ToWidgetEvent(InputEvent::KeyEvent(T::KeyDown, key))->key, widgetKey);
    EXPECT_FALSE(ToWidgetEvent(InputEvent::KeyEvent(T::KeyDown, Key::W))) << "walking is the world's";
    // Escape counts when pressed, as above, but not when released, so one stroke acts once.
    EXPECT_FALSE(ToWidgetEvent(InputEvent::KeyEvent(T::KeyUp, Key::Escape)));

    InputEvent composing;
    composing.type = T::Composition;
    composing.text = "にほ";
    // The caret counts characters, not bytes: the text has two characters but six bytes in UTF-8,
    // so 2 is its end.
    composing.cursor = 2;
    auto c = ToWidgetEvent(composing);
    EXPECT_EQ(c->type, U::Composition);
    EXPECT_EQ(c->text, "にほ");
    EXPECT_EQ(c->compositionCaret, 2);
    EXPECT_EQ(ToWidgetEvent(InputEvent::TextEvent("é"))->text, "é");
}

}  // namespace
}  // namespace Engine
