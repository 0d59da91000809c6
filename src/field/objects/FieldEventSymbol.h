#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// The sign of a little story event in a field. The event is made from the symbol's seed the first time the player
// talks to it, and its id is kept in the row, so a second talk goes on with the same event.
class FieldEventSymbol : public Engine::Component,
                         public IFieldInteract,
                         public IParamJSON,
                         public ISpawnable,
                         public ITalkable {
  public:
    struct Param {
        std::int32_t seed = 0;
        // 0: drawn at placement.
        std::int32_t rarity = 0;
        // -1 until the first talk.
        std::int64_t eventID = -1;
    };
    static constexpr float ReachDistance = 1.5f;

    std::string prefabPath;
    bool useSceneParam = false;
    float spawnRate = 1.0f;
    Param param;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override { Talk(0); }
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }
    void Talk(int flowchartIndex) override;
};

}  // namespace Quarn::Field
