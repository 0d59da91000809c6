/*
 * Checks the input queue and the translation of SDL events that feeds it. Events pushed into Input
 * wait until Dispatch, which updates the key and pointer state and offers each event to the
 * handlers from the highest layer down until one takes it. Each dispatch stands for one frame, so
 * presses and releases last until the next one. The SDL tests call the translation directly and
 * check its mapping from window points to a canvas of 1080 by 1920 with y upwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"

namespace Engine {
namespace {

// Within this namespace the function's name hides the enum's, so the type has to be written as
// Engine::Key. Key::A still works because a name before :: is looked up among types and namespaces
// only.
InputEvent Key(InputEventType type, Engine::Key key) {
    return InputEvent::KeyEvent(type, key);
}

TEST(Input, HigherLayersSeeEventsFirstAndTakenEventsStop) {
    // Input's state is static and carries over from test to test, so it is reset before anything
    // is pushed.
    Input::Reset();
    std::vector<std::string> seen;
    // The world is added first but on the lower layer, so the order seen below comes from the
    // layer and not from the order of adding.
    Input::AddHandler(0, [&](const InputEvent&) {
        seen.push_back("world");
        return true;
    });
    int widgets = Input::AddHandler(100, [&](const InputEvent& e) {
        seen.push_back("widgets");
        // The press at x 600 is taken here and never reaches the world. The release at x 100 is
        // passed on, which gives the three entries expected below.
        return e.position.x > 500.0f;  // takes only what lands on its right half
    });
    Input::Push(InputEvent::Pointer(InputEventType::PointerDown, 0, {600, 10}));
    Input::Push(InputEvent::Pointer(InputEventType::PointerUp, 0, {100, 10}));
    EXPECT_TRUE(seen.empty()) << "events wait for the frame's dispatch";
    Input::Dispatch();
    EXPECT_EQ(seen, (std::vector<std::string>{"widgets", "widgets", "world"}));

    seen.clear();
    Input::RemoveHandler(widgets);
    Input::Push(InputEvent::Pointer(InputEventType::PointerDown, 0, {600, 10}));
    Input::Dispatch();
    EXPECT_EQ(seen, (std::vector<std::string>{"world"}));
}

TEST(Input, EventsPushedDuringDispatchWaitForTheNextFrame) {
    Input::Reset();
    int texts = 0;
    Input::AddHandler(0, [&](const InputEvent& e) {
        if (e.type == InputEventType::Text) ++texts;
        // Pushes while the queue is being dispatched. The text must wait for the next call,
        // otherwise a handler that answers events with events could keep one frame busy without
        // end.
        if (e.type == InputEventType::KeyDown) Input::Push(InputEvent::TextEvent("x"));
        return false;
    });
    Input::Push(Key(InputEventType::KeyDown, Key::A));
    Input::Dispatch();
    EXPECT_EQ(texts, 0);
    Input::Dispatch();
    EXPECT_EQ(texts, 1);
}

TEST(Input, KeysAreDownAndUpForOneFrameAndHeldBetween) {
    Input::Reset();
    Input::Push(Key(InputEventType::KeyDown, Key::Escape));
    Input::Dispatch();
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
    // Escape also counts as the back action.
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::KeyHeld(Key::Escape));

    // The system sends further key down events while a key is held. Marked as repeats, they leave
    // the key held but do not report a new press.
    InputEvent repeat = Key(InputEventType::KeyDown, Key::Escape);
    repeat.repeat = true;
    Input::Push(repeat);
    Input::Dispatch();
    EXPECT_FALSE(Input::KeyDown(Key::Escape)) << "a held key's repeats are not new presses";
    EXPECT_TRUE(Input::KeyHeld(Key::Escape));

    Input::Push(Key(InputEventType::KeyUp, Key::Escape));
    Input::Dispatch();
    EXPECT_TRUE(Input::KeyUp(Key::Escape));
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
    // Nothing was pushed, yet the release is over: a dispatch ends the one-frame states even with
    // an empty queue.
    Input::Dispatch();
    EXPECT_FALSE(Input::KeyUp(Key::Escape));
}

TEST(Input, PointerStateFollowsTheFinger) {
    Input::Reset();
    // Press and move arrive in the same frame. The press must still be reported, together with the
    // position of the later move.
    Input::Push(InputEvent::Pointer(InputEventType::PointerDown, 0, {10, 20}));
    Input::Push(InputEvent::Pointer(InputEventType::PointerMove, 0, {30, 40}));
    Input::Dispatch();
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(30, 40));
    Input::Push(InputEvent::Pointer(InputEventType::PointerUp, 0, {50, 60}));
    Input::Dispatch();
    EXPECT_FALSE(Input::PointerDown());
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerHeld(1)) << "another finger never touched";
}

TEST(Input, ArrowKeysAndWasdWalk) {
    struct Case {
        std::vector<Engine::Key> held;
        glm::vec2 axis;
    };
    // Opposite keys cancel out, and two keys for the same direction count once, so A with Left
    // gives -1 and not -2. A diagonal is (1, 1) and is not shortened to length one.
    for (const Case& c : std::vector<Case>{{{Key::Up}, {0, 1}},
                                           {{Key::W, Key::D}, {1, 1}},
                                           {{Key::Left, Key::S}, {-1, -1}},
                                           {{Key::Left, Key::Right}, {0, 0}},
                                           {{Key::A, Key::Left}, {-1, 0}},
                                           {{}, {0, 0}}}) {
        // Keys held in the case before would otherwise add to this one.
        Input::Reset();
        for (Engine::Key k : c.held) Input::Push(Key(InputEventType::KeyDown, k));
        Input::Dispatch();
        EXPECT_EQ(Input::WalkAxis(), c.axis) << c.held.size() << " keys";
    }
}

TEST(SdlInput, MousePositionsLandOnTheLetterboxedCanvas) {
    struct Case {
        int windowW, windowH;
        int x, y;  // window points, from the top left
        glm::vec2 canvas;
    };
    // The canvas keeps its shape and is scaled to fit. In a window of 1080 by 960 a canvas unit is
    // half a point, so the canvas is 540 wide and (1080 - 540) / 2 = 270 is left on each side. At
    // 540 by 1920 it is 960 high with bars of 480, so y 1440 is its bottom edge.
    for (const Case& c : std::vector<Case>{
             {540, 960, 0, 0, {0, 1920}},
             {540, 960, 270, 960, {540, 0}},
             {1080, 960, 270, 0, {0, 1920}},     // bars left and right, 270 points each
             {1080, 960, 540, 480, {540, 960}},  // the middle stays the middle
             {540, 1920, 0, 1440, {0, 0}},       // bars above and below
         }) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = c.x;
        e.button.y = c.y;
        auto up = TranslateSdlEvent(e, CanvasTransform::Fit(c.windowW, c.windowH));
        // The translation gives nothing for events it does not use, so the result is checked
        // before it is read.
        ASSERT_TRUE(up);
        EXPECT_EQ(up->type, InputEventType::PointerUp);
        EXPECT_EQ(up->position, c.canvas) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
    }
}

TEST(SdlInput, MouseWheelKeysAndTextBecomeInputEvents) {
    CanvasTransform m = CanvasTransform::Fit(540, 960);  // two canvas units a point
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 900;
    auto down = TranslateSdlEvent(e, m);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEventType::PointerDown);
    // x is 100 * 2 = 200. y is turned round: 1920 - 900 * 2 = 120.
    EXPECT_EQ(down->position, glm::vec2(200, 120));

    e.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(TranslateSdlEvent(e, m)) << "only the left button is a finger";

    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    // A flipped wheel reports its amount with the sign reversed, so -2 becomes a zoom of 2. The
    // position comes from the wheel event's own mouse fields and not from the last button event.
    e.wheel.preciseY = -2.0f;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.mouseX = 270;
    e.wheel.mouseY = 480;
    auto pinch = TranslateSdlEvent(e, m);
    ASSERT_TRUE(pinch);
    EXPECT_EQ(pinch->type, InputEventType::Pinch);
    EXPECT_EQ(pinch->zoom, 2.0f);
    EXPECT_EQ(pinch->position, glm::vec2(540, 960));

    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_EQ(TranslateSdlEvent(e, m)->key, Key::Escape);
    // The keypad's Enter is the same key as Return, and a key without an entry of its own becomes
    // Key::Other.
    for (auto [sym, key] : {std::pair{SDLK_w, Key::W},
                            {SDLK_UP, Key::Up},
                            {SDLK_7, Key::Num7},
                            {SDLK_F12, Key::F12},
                            {SDLK_KP_ENTER, Key::Return},
                            {SDLK_CAPSLOCK, Key::Other}})
        EXPECT_EQ(KeyFromSdl(sym), key) << sym;

    e = SDL_Event{};
    e.type = SDL_TEXTEDITING;
    // The text sits in a fixed array inside the event, so the copy is limited to its size. These
    // two kana take six bytes and the ending zero.
    SDL_strlcpy(e.edit.text, "かな", sizeof e.edit.text);
    e.edit.start = 1;
    auto composing = TranslateSdlEvent(e, m);
    ASSERT_TRUE(composing);
    EXPECT_EQ(composing->type, InputEventType::Composition);
    EXPECT_EQ(composing->text, "かな");
    EXPECT_EQ(composing->cursor, 1);

    e = SDL_Event{};
    e.type = SDL_WINDOWEVENT;
    // A resize gives no input event, while losing the focus becomes a pointer cancel, so the two
    // window events must be told apart by their inner code.
    e.window.event = SDL_WINDOWEVENT_RESIZED;
    EXPECT_FALSE(TranslateSdlEvent(e, m));
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(TranslateSdlEvent(e, m)->type, InputEventType::PointerCancel);
}

}  // namespace
}  // namespace Engine
