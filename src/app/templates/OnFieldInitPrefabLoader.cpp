/*
 * Loads a stored field object's model at its saved position and rotation, then gives it its scale,
 * id and state. The caller's action runs last, on the finished object.
 */
#include "app/templates/OnFieldInitPrefabLoader.h"

#include "app/templates/PrefabLoad.h"
#include "field/FieldItem.h"
#include "field/FieldObject.h"
#include "field/FieldObjectInfo.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/OrbitCamera.h"

namespace Quarn::Asset {

// The info is copied once and shared, so the caller's own may go away, and copies of the loader
// don't duplicate it.
OnFieldInitPrefabLoader::OnFieldInitPrefabLoader(const Field::FieldObjectInfo& fieldObjectInfo, LoadAction onLoadAction)
    : fieldObjectInfo_(std::make_shared<const Field::FieldObjectInfo>(fieldObjectInfo)),
      onLoadAction_(std::move(onLoadAction)) {}

void OnFieldInitPrefabLoader::TryLoad() {
    const Field::FieldObjectInfo& info = *fieldObjectInfo_;
    Placement at{info.pos, FromEulerDegrees(info.rot)};
    // The load may finish on a later frame, so the callback holds its own copy of the loader.
    LoadTemplate(info.resourcePath, at, false, [self = *this](Engine::Object& loaded) {
        self.OnLoadComplete(loaded);
        if (self.onLoadAction_) self.onLoadAction_(loaded);
    });
}

void OnFieldInitPrefabLoader::OnLoadComplete(Engine::Object& loaded) const {
    const Field::FieldObjectInfo& info = *fieldObjectInfo_;
    using Type = Field::FieldObject::Type;
    if (info.objType == Type::item) Field::FieldItem::RemoveNeedlessComponents(loaded);
    loaded.SetLocalScale(info.scale);
    auto* fieldObject = loaded.GetComponent<Field::FieldObject>();
    // A model without the component, such as a bare placeholder, gets one here, so the stored id
    // and state always have a holder.
    if (!fieldObject) fieldObject = &loaded.AddComponent<Field::FieldObject>();
    fieldObject->Init(info.id, info.objType, info.json);
    // The camera is told to follow the player's new object, if there is an orbit camera in the
    // world.
    if (info.objType == Type::player)
        if (auto* orbit = Engine::World::Get().FindObjectOfType<Engine::OrbitCamera>()) orbit->SetFollowTarget(&loaded);
}

}  // namespace Quarn::Asset
