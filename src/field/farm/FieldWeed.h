/*
 * Makes weeds something the field can spawn, store and dump, without any record of their own.
 */
#pragma once

#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// Weeds on the farm, pulled with one tap. They keep no state of their own.
class FieldWeed : public Engine::Component,
                  public IFieldInteract,
                  public IDumpable,
                  public IParamJSON,
                  public ISpawnable {
  public:
    static constexpr float ReachDistance = 2.5f;
    // FieldWeedGenerator grows this same prefab, so a change here changes the regrown weeds too.
    static constexpr const char* DefaultPrefabPath = "Prefabs/Field/SM_Generic_Grass_Patch_01";

    // The path the weed is stored under; set it before SetParam4Spawn runs.
    std::string prefabPath = DefaultPrefabPath;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    void Dump() override;
    // Nothing is written and LoadJSON ignores its input, so the two agree without any parsing.
    std::string DumpJSON() override { return {}; }
    void LoadJSON(const std::string&) override {}
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }
};

}  // namespace Quarn::Field
