#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "field/gather/PickUpRules.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// A gathering point of a field: a crystal, a mushroom patch, a tree or a drift that gives a seeded number of one
// material and is gone until the daily respawn puts it back where nothing stands.
class FieldPickUPPoint : public Engine::Component,
                         public IFieldInteract,
                         public ISpawnable,
                         public IParamJSON,
                         public IPickupMaterial,
                         public IReSpawnable {
  public:
    using Type = PickUpRules::Type;
    using Param = PickUpRules::Param;

    static constexpr float ReachRagne = 3.0f;

    float spawnRate = 1.0f;
    std::string prefabPath;
    Param param;

    bool IsReach(const glm::vec3& actorPos) override;
    // Not offered in the menu.
    void Check() override;
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;

    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }

    glm::vec3 Position() const override;
    void ReSpawn(float spawnRateCoef, int count) override;

    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;

    // Gives the point's material through the loot presentation; the point is used up only once the loot was
    // taken in. Always true.
    bool PickupMaterial() override;
    static void PlaySEByPickType(Type type);

  private:
    void Store();
    bool used_ = false;
};

}  // namespace Quarn::Field
