#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace Quarn::Field {

// The forest's old mana tree: talked to, it gives one to three mana fruits once a day.
class FieldManaTree : public Engine::Component,
                      public IFieldInteract,
                      public IParamJSON,
                      public ITalkable,
                      public ISpawnable {
  public:
    struct Param {
        // The template its row is built from, when not the placeholder's own.
        std::string modelPath;
        std::int32_t nextPickTime = 0;
    };
    static constexpr float ReachDistance = 5.0f;
    static constexpr std::int32_t CoolTime = 86400;
    static constexpr const char* FruitName = "ManaFruit";

    std::string prefabPath;
    bool useSceneParam = false;
    float spawnRate = 1.0f;
    Param param;
    // The talks' charts; they go with the tree.
    std::vector<Engine::Handle<Engine::Object>> flowchartList;

    bool CanPick(std::int64_t now) const { return now >= param.nextPickTime; }
    // One to three, from a private stream.
    static int FruitNum();
    void StartEvent();
    // The talk is over: the fruit when the tree had some, and only a gift the loot took starts the cool time.
    void OnEventEnd(bool canPick);
    void AddFlowchart(Engine::Object& chart);

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }
    void Talk(int flowchartIndex) override;

  protected:
    void OnDestroy() override;
};

}  // namespace Quarn::Field
