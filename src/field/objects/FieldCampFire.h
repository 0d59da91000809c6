#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// A camp fire the player lit in a field: a place to cook. Putting it out destroys it; the item is not returned.
class FieldCampFire : public Engine::Component,
                      public IFieldInteract,
                      public IParamJSON,
                      public IDevice,
                      public IDumpable {
  public:
    static constexpr float ReachDistance = 3.0f;
    static constexpr const char* PrefabPath = "Prefabs/Field/Device/CampFire";

    // The cooking window's template.
    std::string craftUIPrefab;

    // Starts putting the owned camp fire down.
    static void Put(std::int64_t itemID);
    void OpenUI();

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string DumpJSON() override { return "{}"; }
    void LoadJSON(const std::string&) override {}
    std::string GetName() const override;
    void Use() override;
    void Dump() override;
};

}  // namespace Quarn::Field
