#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/config/G.h"
#include "field/FieldInterfaces.h"
#include "items/Item.h"
#include "platform/core/Component.h"

namespace Engine {
class Object;
}

namespace Quarn::Field {

// An item the player set down in a field, standing there as its model: its piece waits in the field's storage
// database, in place "put", until it is picked up again.
class FieldItem : public Engine::Component,
                  public IFieldInteract,
                  public IPickable,
                  public IParamJSON,
                  public IFieldObjectTitle {
  public:
    struct Param {
        // The item's catalogue name first.
        std::vector<std::string> nameList;
        // Its row in the field's storage database first.
        std::vector<std::int64_t> idList;
    };
    static constexpr float ReachDistance = 3.0f;
    static constexpr const char* NoModelItemPrefabPath = "Prefabs/Field/FieldBigPurse";

    Param param;

    // Turns the put-down model into a stored field item of that owned item of the field's storage. Throws outside a
    // field.
    static void MakeFieldItem(Engine::Object& go, std::int64_t itemID);
    // Strips from an item's model what only a field object uses.
    static void RemoveNeedlessComponents(Engine::Object& go);
    // How much larger than its model an item shows when set down: seeds are tiny.
    static float GetScaleRate4PutItem(const Item::Item::ItemInfo& info) {
        return info.type == Engine::EnumName(G::ItemType::seed) ? 30.0f : 1.0f;
    }

    std::string GetName() const;
    std::string Title() const override { return GetName(); }

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override;
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    void Pick() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;

  protected:
    void OnEnable() override;
};

}  // namespace Quarn::Field
