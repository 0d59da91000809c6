#pragma once

#include <string_view>

namespace Engine {
class Object;
}

namespace Quarn::Item {

// The object the template loaders put where an item's model failed to load: it shows the error text.
struct LoadErrorDummyItemCreator {
    static constexpr std::string_view TemplatePath = "Prefabs/System/OnErrorObject";
    static Engine::Object& Create(std::string_view errorMessage);
    // The template: a root with the text as its child "ErrorText".
    static void RegisterTemplate();
};

}  // namespace Quarn::Item
