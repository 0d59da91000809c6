#pragma once

#include <functional>
#include <string_view>

namespace Engine {
class Object;
}

namespace Quarn::QuarnDLC {

// Makes a template of the game's content by key ("PopUpItemName") at the scene root.
class ContentPrefabLoader {
  public:
    // The callback receives the new object; nothing is called when the key yields none.
    static void LoadPrefab(std::string_view key, const std::function<void(Engine::Object&)>& callback);
};

}  // namespace Quarn::QuarnDLC
