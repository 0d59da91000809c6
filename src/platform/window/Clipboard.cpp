#include "platform/window/Clipboard.h"

#include <SDL2/SDL.h>

#include <string>

namespace Engine {

bool SetClipboardText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

}  // namespace Engine
