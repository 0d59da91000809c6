#pragma once

#include <functional>
#include <string>

#include "items/Item.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace Quarn::Asset {

// Makes the model of an item the player is placing into a field, held half a unit in front of the field player. The
// player may leave the field before the model arrives; a model whose player has gone by then is dropped.
class PutItemPrefabLoader {
  public:
    using LoadAction = std::function<void(Engine::Object&)>;
    static constexpr float kHoldDistance = 0.5f;

    PutItemPrefabLoader(std::string assetKey, Item::Item::ItemInfo itemInfo, LoadAction onLoadAction = {});

    void TryLoad();
    void OnLoadComplete(Engine::Object& loaded) const;

  private:
    void SetLoadedObjectTrans(Engine::Object& loaded) const;

    std::string assetKey_;
    Item::Item::ItemInfo itemInfo_;
    LoadAction onLoadAction_;
    // The field player when the load started.
    Engine::Handle<Engine::Object> player_;
    bool hadPlayer_ = false;
};

}  // namespace Quarn::Asset
