#include "start/Icons.h"

#include <filesystem>
#include <string>

#include "platform/core/Paths.h"
#include "platform/render/TextureLoader.h"
#include "platform/text/RichText.h"

namespace Hollowmere {

Engine::Sprite IconSprite(std::string_view name, int pixels) {
    return Engine::LoadIconSprite(name, pixels);
}

void InstallInlineIcons() {
    Engine::SetInlineSpriteLookup([](std::string_view name) -> std::optional<Engine::Sprite> {
        // Only names the content has: an unknown one is reported by the text layer, not as a broken image.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(Engine::Paths::ContentRoot() / "Icons" / (std::string(name) + ".svg"),
                                              ec))
            return std::nullopt;
        // Inline icons stand as high as a line of large text, on a picture half the canvas size.
        return IconSprite(name, 64);
    });
}

}  // namespace Hollowmere
