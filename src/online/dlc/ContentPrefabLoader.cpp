#include "online/dlc/ContentPrefabLoader.h"

#include "platform/core/Templates.h"

namespace Quarn::QuarnDLC {

void ContentPrefabLoader::LoadPrefab(std::string_view key, const std::function<void(Engine::Object&)>& callback) {
    // Keys name the window templates as "Prefabs/UI/" + key, and content templates by their own path.
    Engine::Object* made = nullptr;
    std::string ui = "Prefabs/UI/" + std::string(key);
    if (Engine::Templates::Has(ui))
        made = Engine::Templates::Instantiate(ui);
    else
        made = Engine::Templates::Instantiate(key);
    if (made && callback) callback(*made);
}

}  // namespace Quarn::QuarnDLC
