#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"

namespace Quarn::Field::Device {

// A store of mana energy set down in a field. Alchemy takes from the field's providers in scene order, the forge
// and the warp runes from the nearest first. Three upgrades raise its capacity, let it convert items and make it
// gather energy by itself while time passes.
class FieldMMEProvider : public Engine::Component,
                         public IFieldInteract,
                         public IDevice,
                         public IMMEProvider,
                         public IParamJSON {
  public:
    static constexpr float ReachDistance = 3.0f;
    ENGINE_NESTED_ENUM(ProviderType, int, none, normal)

    struct Param {
        int mme = 0;
        ProviderType providerType = ProviderType::normal;
        int capacityLevel = 0;
        int itemConvertLevel = 0;
        int autoChargeLevel = 0;
        std::int32_t lastAutoChargeSec = 0;
    };
    Param param;

    int MME() const override { return param.mme; }
    int MaxMME() const;
    int Level() const { return param.capacityLevel + param.itemConvertLevel + param.autoChargeLevel; }
    bool IsLevelMax() const;

    // Never above the maximum; the row is rewritten only when asked.
    void AddMME(int value, bool isUpdateDB) override;
    // Energy is taken through AddMME.
    void Consume(int value) override;
    // Adds what the automatic collection gathered since the last charge; false when that is nothing.
    bool CheckAutoChargedMME();
    // Called by the placement before the row is stored.
    void Init() {}
    void Save();

    // Every provider of the scene, in its order.
    static std::vector<FieldMMEProvider*> AllInScene();
    static int GetAvailableMMEInField();
    // Nearest to playerPos first, emptying each before the next; each one touched is saved at once.
    static void ConsumeMMEFromMMEProviders(int cost, const glm::vec3& playerPos);

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override;
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    std::string GetName() const override;
    void Use() override;
    std::string DumpJSON() override;
    void LoadJSON(const std::string& json) override;
};

}  // namespace Quarn::Field::Device
