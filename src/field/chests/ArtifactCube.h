#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::Field {

// A floating cube that holds one artifact drawn from its seed. It hums while the player is near and bobs in the
// air; opening it hands the artifact to the loot, and the cube is gone once the loot has taken it. It has no lock.
class ArtifactCube : public Engine::Component,
                     public IFieldInteract,
                     public IParamJSON,
                     public ISpawnable,
                     public IChest {
  public:
    struct Param {
        std::int32_t seed = 0;
        std::int32_t rarity = 0;
        std::int32_t level = 0;
    };
    static constexpr float ReachDistance = 2.5f;
    static constexpr double SoundCheckWait = 1.0;
    static constexpr float SoundRange = 30.0f;
    static constexpr float SoundVolume = 0.05f;
    static constexpr const char* kPrefabPath = "Prefabs/Field/Chest/ArtifactCube";
    static constexpr const char* XmasPrefabPath = "Prefabs/Field/Chest/XmasArtifactCube";

    // ---- the designer's values ----
    float upDownSpeedRate = 0.01f;
    float upDownDistanceRate = 0.18f;
    std::string prefabPath = kPrefabPath;
    bool useSceneParam = false;
    float spawnRate = 0.25f;
    Param param;

    // What the player's luck adds to the cube's chance now; an artifact rumour is used up by asking.
    static float GetSpawnRateCorrection();

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;

    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;

    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }

    void OpenChest() override;
    std::string GetName() const override;
    // The cube is never locked: these are no part of it.
    void Unlock() override;
    void DoDisapearTrap() override;
    std::int8_t QualityUPBonus() const override;
    void SetQualityUPBonus(std::int8_t value) override;
    std::int8_t QuantityUPBonus() const override;
    void SetQuantityUPBonus(std::int8_t value) override;
    G::LockTrapType TrapType() const override;
    int Difficulty() const override;

  protected:
    void Start() override;
    void Update() override;

  private:
    Engine::Routine WatchSound();

    float baseYPos_ = 0.0f;
};

}  // namespace Quarn::Field
