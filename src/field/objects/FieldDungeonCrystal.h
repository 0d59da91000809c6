#pragma once

#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// A crystal that feeds the dungeon's master: while crystals stand, the master fights with more HP and, with three or
// more, harder blows. Breaking one gives a mana crystal.
class FieldDungeonCrystal : public Engine::Component,
                            public IFieldInteract,
                            public IParamJSON,
                            public IDumpable,
                            public ISpawnable {
  public:
    static constexpr float ReachDistance = 3.0f;
    static constexpr float FadeSec = 1.5f;
    static constexpr const char* GiftName = "mana_crystal";

    float spawnRate = 1.0f;
    std::string prefabPath;

    bool IsFading() const { return isFading_; }
    // The crystals of the scene that still feed the master: those not breaking already.
    static int CountStanding();
    // Broken: the mana crystal goes to the loot, and only once it has been taken the crystal fades with its row.
    void Remove();

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string DumpJSON() override { return {}; }
    void LoadJSON(const std::string&) override {}
    void Dump() override { Remove(); }
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }

  private:
    bool isFading_ = false;
};

}  // namespace Quarn::Field
