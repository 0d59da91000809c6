/*
 * Exchanges text with the system clipboard through SDL, once its video subsystem is up.
 */
#include "platform/window/Clipboard.h"

#include <SDL2/SDL.h>

#include <string>

namespace Engine {

bool SetClipboardText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    // SDL needs a terminated string, which a view need not be.
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

std::string ClipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

}  // namespace Engine
