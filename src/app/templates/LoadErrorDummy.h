#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace Engine {
class Object;
}

namespace Quarn::Asset {

// The text that the placeholder of a failed load shows: the key or the error.
class LoadErrorText : public Engine::Component {
  public:
    std::string text;
};

// The stand-in for a template that could not be loaded, so that a caller always gets an object and a player sees
// which key failed instead of a gap.
struct LoadErrorDummy {
    static constexpr const char* kTemplatePath = "Prefabs/System/OnErrorObject";
    // An instance of the placeholder template when the game has one, else an empty object; named after the key, and
    // showing it.
    static Engine::Object& Create(std::string_view key);
    // Puts the text into the placeholder's LoadErrorText, among its children.
    static void SetText(Engine::Object& placeholder, std::string_view text);
};

}  // namespace Quarn::Asset
