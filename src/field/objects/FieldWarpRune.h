#pragma once

#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// A teleport circle drawn on the ground that leads to another scene: from the farm into the first dungeon, from a
// dungeon out, offering to carry what was found. A rune may ask for a flag the player must have earned first.
class FieldWarpRune : public Engine::Component,
                      public IFieldInteract,
                      public IParamJSON,
                      public IWarpable,
                      public ISpawnable {
  public:
    struct Param {
        std::string targetSceneName;
        // Kept only.
        std::string targetFieldName;
        std::string targetReadableName;
        float lightRange = 0.0f;
        float lightIntensity = 0.0f;
        // A flag's name; empty for a rune anyone may use.
        std::string unlockFlag;
        // A term naming where the rune leads.
        std::string readbaleTargetPlaceName;
    };
    static constexpr float ReachDistance = 2.5f;

    std::string prefabPath;
    Param param;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override;
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }
    void Warp() override;

  private:
    // No field record is handed over: the scene reads its own, or is no field.
    static void ChangeScene(const std::string& sceneName);
};

}  // namespace Quarn::Field
