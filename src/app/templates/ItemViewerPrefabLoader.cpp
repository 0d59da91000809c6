#include "app/templates/ItemViewerPrefabLoader.h"

#include <vector>

#include "app/templates/LoadErrorDummy.h"
#include "app/templates/PrefabLoad.h"
#include "app/util/Utility.h"
#include "field/FieldInterfaces.h"
#include "field/FieldObject.h"
#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"

namespace Quarn::Asset {

ItemViewerPrefabLoader::ItemViewerPrefabLoader(std::string assetKey, G::ItemType itemType, Engine::Object* itemParent,
                                               glm::quat modelRotation, LoadAction onLoadAction)
    : assetKey_(std::move(assetKey)),
      itemType_(itemType),
      itemParent_(itemParent),
      hasParent_(itemParent != nullptr),
      modelRotation_(modelRotation),
      onLoadAction_(std::move(onLoadAction)) {}

void ItemViewerPrefabLoader::TryLoad() {
    // The load may finish after the loader is gone, so it carries a copy of it.
    LoadTemplate(assetKey_, std::nullopt, true, [self = *this](Engine::Object& loaded) {
        if (self.hasParent_ && !self.itemParent_) {
            Engine::Log::Info("the preview of {} arrived after its viewer closed", self.assetKey_);
            Engine::Object::Destroy(loaded);
            return;
        }
        self.OnLoadComplete(loaded);
        if (self.onLoadAction_) self.onLoadAction_(loaded);
    });
}

void ItemViewerPrefabLoader::OnLoadComplete(Engine::Object& loaded) const {
    SetLoadedObjectTrans(loaded);
    RemoveNeedlessComponent(loaded);
    ChangeLayer(loaded);
}

Engine::Object& ItemViewerPrefabLoader::OnFailLoadContentAsset(std::string_view key) {
    return LoadErrorDummy::Create(key);
}

void ItemViewerPrefabLoader::SetLoadedObjectTrans(Engine::Object& loaded) const {
    if (!itemParent_) return;
    loaded.SetParent(itemParent_.Get(), false);
    loaded.SetLocalPosition(glm::vec3(0.0f));
    // The stand turns, not the model, so that the viewer's drag turns the stand from the same start.
    itemParent_->SetLocalRotation(modelRotation_);
}

void ItemViewerPrefabLoader::RemoveNeedlessComponent(Engine::Object& loaded) const {
    // Crop models are field objects in the fields and must not act in the preview: they go before they start.
    if (itemType_ != G::ItemType::crop) return;
    std::vector<Engine::Component*> needless;
    for (Engine::Component* c : loaded.GetComponentsInChildren<Engine::Component>(true))
        if (dynamic_cast<Quarn::Field::FieldObject*>(c) || dynamic_cast<Quarn::Field::IFieldInteract*>(c) ||
            dynamic_cast<Quarn::Field::IParamJSON*>(c))
            needless.push_back(c);
    for (Engine::Component* c : needless) Engine::Object::DestroyImmediate(*c);
}

void ItemViewerPrefabLoader::ChangeLayer(Engine::Object& loaded) {
    int layer = Engine::Layers::NameToLayer(kTmpLayerName);
    if (layer < 0) {
        Engine::Layers::Define(kTmpLayerName, kTmpLayerIndex);
        layer = kTmpLayerIndex;
    }
    for (Engine::Object* o : Utility::GetAllTransform(loaded, 500)) o->SetLayer(layer);
}

}  // namespace Quarn::Asset
