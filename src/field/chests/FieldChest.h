#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "field/chests/FieldChestRules.h"
#include "platform/core/Component.h"
#include "worldmap/locks/ILockable.h"

namespace Quarn::Field {

// A treasure chest of a field: plain, silver, golden or the living chest of rarity 100. The field's placeholder
// draws what it is on the first visit; a locked one is picked in the lock-picking window first, and opening it
// again after the pick hands out the loot. An opened chest stays open in its row for good.
class FieldChest : public Engine::Component,
                   public IFieldInteract,
                   public IParamJSON,
                   public ISpawnable,
                   public IChest,
                   public ILockable,
                   public IUnlockBonusable {
  public:
    using Param = ChestRules::ChestParam;
    static constexpr float ReachDistance = 2.0f;
    static constexpr const char* silverMatPath = "Materials/Chest/SilverChest";
    static constexpr const char* goldenMatPath = "Materials/Chest/GoldenChest";
    static constexpr int kOpenHunger = -10;

    // ---- the designer's values ----
    std::string prefabPath;
    bool useSceneParam = false;
    float spawnRate = 1.0f;
    Param param;

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override;
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;

    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;

    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }

    void OpenChest() override;
    void Unlock() override;
    void DoDisapearTrap() override;
    std::int8_t QualityUPBonus() const override { return qualityUPBonus_; }
    void SetQualityUPBonus(std::int8_t value) override { qualityUPBonus_ = value; }
    std::int8_t QuantityUPBonus() const override { return quantityUPBonus_; }
    void SetQuantityUPBonus(std::int8_t value) override { quantityUPBonus_ = value; }
    G::LockTrapType TrapType() const override { return param.trapType; }
    int Difficulty() const override { return param.difficulty; }
    std::string GetName() const override;

    void Open() override { SetOpened(); }
    bool TryOpen() override;
    void Close() override {}
    void Lock() override {}
    void TriggerTrap() override;
    bool Locked() const override { return param.difficulty > 0; }

    // Opened now: stored open, the player hungrier, the lid and the sound.
    void SetOpened();
    void OpenAnim();

  private:
    void ShowUnlockCanvas();

    std::int8_t qualityUPBonus_ = 0;
    std::int8_t quantityUPBonus_ = 0;
};

}  // namespace Quarn::Field
