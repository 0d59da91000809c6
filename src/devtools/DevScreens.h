#pragma once

#include <span>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/Builder.h"

namespace Quarn::Dev {

// The developer's list of screens: one button a screen, each opening that screen over the list. It is reached from
// the debug panel where the game runs as in its editor (the setting "developer").
class DevScreens final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/DevScreens";

    // One row of the list: its button's name, the term of its words and the template of the screen it opens, or,
    // for a screen that is a scene of its own, what opens it.
    struct Screen {
        std::string_view button;
        std::string_view term;
        std::string_view templatePath;
        void (*open)() = nullptr;
    };
    static std::span<const Screen> Screens();

    static void RegisterTemplate();
    // The debug panel's button that opens the list, there only where the game runs as in its editor.
    static Engine::Build::ButtonNode OpenButton(float height);
    // Opens the list under the scene's canvases.
    static void Open();
    // Opens a screen of the list over it.
    static void OpenScreen(std::string_view templatePath);
};

}  // namespace Quarn::Dev
