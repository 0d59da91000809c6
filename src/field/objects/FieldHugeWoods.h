#pragma once

#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// A huge old tree that blocks the way until the player fells it with a strong wood remover.
class FieldHugeWoods : public Engine::Component,
                       public IFieldInteract,
                       public IParamJSON,
                       public IDumpable,
                       public ISpawnable {
  public:
    static constexpr float ReachDistance = 6.0f;
    static constexpr float FadeSec = 3.0f;
    static constexpr const char* RemoverName = "strong_wood_remover";

    std::string prefabPath;

    bool IsFading() const { return isFading_; }
    // Felled: the remover is spent and the tree fades away with its row.
    void Remove();

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string DumpJSON() override { return {}; }
    void LoadJSON(const std::string&) override {}
    void Dump() override;
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }

  private:
    bool isFading_ = false;
};

}  // namespace Quarn::Field
