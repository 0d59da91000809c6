/*
 * Translates single SDL events into the engine's InputEvent and passes text input settings back to
 * SDL. TranslateSdlEvent keeps no state and queues nothing; the caller decides what to do with the
 * result. Positions go through the given CanvasTransform in both directions, so it must match the
 * current window size.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

namespace Engine {
namespace {

// Maps a run of consecutive SDL keycodes onto a run of consecutive Key values. For 'c' with first
// 'a' the distance is 2, and Key::A plus 2 is Key::C. The enumerators in each run must therefore
// stay adjacent and in order.
Key KeyInRange(int keycode, int first, Key firstKey, int count) {
    if (keycode >= first && keycode < first + count)
        return static_cast<Key>(static_cast<int>(firstKey) + keycode - first);
    return Key::Other;
}

}  // namespace

Key KeyFromSdl(int keycode) {
    switch (keycode) {
        case SDLK_ESCAPE:
        // The back button of Android counts as Escape, so it reaches Input::BackPressed as well.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::Alt;
        default:
            break;
    }
    // SDL names letter keys by their lowercase character whether or not Shift is held. Key::Other
    // means no match here, so the next range is tried.
    if (Key k = KeyInRange(keycode, SDLK_a, Key::A, 26); k != Key::Other) return k;
    if (Key k = KeyInRange(keycode, SDLK_0, Key::Num0, 10); k != Key::Other) return k;
    return KeyInRange(keycode, SDLK_F1, Key::F1, 12);
}

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const CanvasTransform& window) {
    auto at = [&](int x, int y) { return window.FromImagePixel({static_cast<float>(x), static_cast<float>(y)}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch screen's touches arrive as left-button events too, so fingers need no path of their own.
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent::Pointer(
                event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp, 0,
                at(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            // Moves without a button held are hover, which widgets may show; only a held pointer drags.
            return InputEvent::Pointer(InputEventType::PointerMove, 0, at(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: {
            InputEvent e;
            e.type = InputEventType::Pinch;
            e.position = at(event.wheel.mouseX, event.wheel.mouseY);
            float notches = event.wheel.preciseY;
            // With flipped scrolling SDL reports the opposite sign; negating it keeps the same
            // turn of the wheel zooming the same way.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            e.zoom = notches;
            return e;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            InputEvent e =
                InputEvent::KeyEvent(event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp,
                                     KeyFromSdl(event.key.keysym.sym));
            // The repeat flag is passed on rather than dropped, so that a text field can act on a
            // held Backspace while Input ignores repeats for its down marks.
            e.repeat = event.key.repeat != 0;
            return e;
        }
        case SDL_TEXTINPUT:
            return InputEvent::TextEvent(event.text.text);
        case SDL_TEXTEDITING: {
            InputEvent e;
            e.type = InputEventType::Composition;
            e.text = event.edit.text;
            // SDL's start and length become the cursor and the selection unchanged.
            e.cursor = event.edit.start;
            e.selection = event.edit.length;
            return e;
        }
        case SDL_WINDOWEVENT:
            // A press that the window loses in the middle ends without a click.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
            // The position is a placeholder: Input leaves the pointer's last position alone on a
            // cancel.
            return InputEvent::Pointer(InputEventType::PointerCancel, 0, {});
        default:
            return std::nullopt;
    }
}

void SetTextInputArea(const Rect& canvasRect, const CanvasTransform& window) {
    // Canvas y runs up while SDL's runs down, so the top left corner is at y plus h: a field at y
    // 100 with height 60 has its top edge at 160.
    glm::vec2 topLeft = window.ToImagePixel({canvasRect.x, canvasRect.y + canvasRect.h});
    // The casts cut fractions off, since SDL_Rect holds whole numbers.
    SDL_Rect area{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                  static_cast<int>(canvasRect.w * window.scale), static_cast<int>(canvasRect.h * window.scale)};
    SDL_SetTextInputRect(&area);
}

void SetTextInputActive(bool active) {
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace Engine
