#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "app/config/G.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace Quarn::Asset {

// Makes the 3D preview of an item under the item viewer's stand. The viewer may close or show another item before
// the model arrives, so a model whose stand has gone by then is destroyed instead of being left in the scene.
class ItemViewerPrefabLoader {
  public:
    using LoadAction = std::function<void(Engine::Object&)>;

    ItemViewerPrefabLoader(std::string assetKey, G::ItemType itemType, Engine::Object* itemParent,
                           glm::quat modelRotation, LoadAction onLoadAction = {});

    // Starts the load and returns; the object reaches onLoadAction, prepared, unless the stand has gone.
    void TryLoad();
    // Puts the object on the stand, strips what must not act in a preview and moves it to the preview layer.
    void OnLoadComplete(Engine::Object& loaded) const;
    static Engine::Object& OnFailLoadContentAsset(std::string_view key);
    // A crop's ripe template is a field object; in a preview it must not grow, store itself or be tapped.
    static void RemoveFieldBehaviour(Engine::Object& loaded);

  private:
    void SetLoadedObjectTrans(Engine::Object& loaded) const;
    void RemoveNeedlessComponent(Engine::Object& loaded) const;
    static void ChangeLayer(Engine::Object& loaded);

    std::string assetKey_;
    G::ItemType itemType_;
    Engine::Handle<Engine::Object> itemParent_;
    bool hasParent_;
    glm::quat modelRotation_;
    LoadAction onLoadAction_;
};

}  // namespace Quarn::Asset
