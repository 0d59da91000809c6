/*
 * Loads an item's model and, when it arrives, strips it, places it and hands it to the caller's
 * action, in that order, so the action sees the finished object.
 */
#include "field/PutItemPrefabLoader.h"

#include "app/templates/PrefabLoad.h"
#include "field/FieldItem.h"
#include "field/FieldManager.h"
#include "platform/core/Log.h"

namespace Quarn::Asset {

PutItemPrefabLoader::PutItemPrefabLoader(std::string assetKey, Item::Item::ItemInfo itemInfo, LoadAction onLoadAction)
    : assetKey_(std::move(assetKey)), itemInfo_(std::move(itemInfo)), onLoadAction_(std::move(onLoadAction)) {}

void PutItemPrefabLoader::TryLoad() {
    player_ = Field::FieldManager::PlayerTrans();
    hadPlayer_ = static_cast<bool>(player_);
    // The callback holds a copy, so the loader itself may be gone by then. The player must be
    // noted before this copy is taken. hadPlayer_ tells a player who left from one who was never
    // there; in the latter case the model is kept, without a parent.
    LoadTemplate(assetKey_, std::nullopt, false, [self = *this](Engine::Object& loaded) {
        if (self.hadPlayer_ && !self.player_) {
            Engine::Log::Info("the model of {} arrived after the player left the field", self.assetKey_);
            Engine::Object::Destroy(loaded);
            return;
        }
        self.OnLoadComplete(loaded);
        if (self.onLoadAction_) self.onLoadAction_(loaded);
    });
}

void PutItemPrefabLoader::OnLoadComplete(Engine::Object& loaded) const {
    Field::FieldItem::RemoveNeedlessComponents(loaded);
    SetLoadedObjectTrans(loaded);
}

void PutItemPrefabLoader::SetLoadedObjectTrans(Engine::Object& loaded) const {
    if (player_) {
        loaded.SetParent(player_.Get(), false);
        loaded.SetLocalPosition(glm::vec3(0, 0, 1) * kHoldDistance);  // forward is +z
    }
    loaded.SetLocalScale(Field::FieldItem::GetScaleRate4PutItem(itemInfo_));
}

}  // namespace Quarn::Asset
