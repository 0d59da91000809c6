#pragma once

#include <functional>
#include <memory>

namespace Engine {
class Object;
}
namespace Quarn::Field {
struct FieldObjectInfo;
}

namespace Quarn::Asset {

// Restores one stored field object when its field loads: its model at its place, scaled, carrying its field-object
// state. A model that cannot be loaded gives the placeholder, which still carries the stored id and state, so that
// saving the field never loses the row.
class OnFieldInitPrefabLoader {
  public:
    using LoadAction = std::function<void(Engine::Object&)>;

    explicit OnFieldInitPrefabLoader(const Field::FieldObjectInfo& fieldObjectInfo, LoadAction onLoadAction = {});

    void TryLoad();
    void OnLoadComplete(Engine::Object& loaded) const;

  private:
    std::shared_ptr<const Field::FieldObjectInfo> fieldObjectInfo_;
    LoadAction onLoadAction_;
};

}  // namespace Quarn::Asset
