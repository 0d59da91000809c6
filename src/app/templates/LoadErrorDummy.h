#pragma once

#include <string_view>

namespace Engine {
class Object;
}

namespace Quarn::Asset {

// The stand-in for a template that could not be loaded, so that a caller always gets an object and a player sees
// which key failed instead of a gap.
// TODO(items): the item catalogue's own placeholder template, which shows the key.
struct LoadErrorDummy {
    static constexpr const char* kTemplatePath = "Prefabs/System/OnErrorObject";
    // An instance of the placeholder template when the game has one, else an empty object; named after the key.
    static Engine::Object& Create(std::string_view key);
};

}  // namespace Quarn::Asset
