/*
 * Joins the mound to the field through one interface per concern: storing, tapping, planting,
 * watering and spawning. Param is the only part DumpJSON writes; wet_ and prefabPath stay out of
 * that text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// A tilled mound on the farm that takes one seed. Once planted it can no longer be tapped (its crop can), and it
// goes with the harvest.
class FieldDirtMound : public Engine::Component,
                       public IParamJSON,
                       public IFieldInteract,
                       public IPlantable,
                       public IWetable,
                       public ISpawnable {
  public:
    struct Param {
        // Set by Plant and cleared by SetParam4Spawn. While it is true, CanPlant and SelectSeed
        // turn the player away.
        bool isUsed = false;
        std::string ToJson() const;
        static Param FromJson(std::string_view json);
    };

    static constexpr const char* ModelResPath = "Prefabs/Field/DirtMound";
    static constexpr const char* DryMatResPath = "Materials/Farm/DryDirt";
    static constexpr const char* WetMatResPath = "Materials/Farm/WetDirt";
    static constexpr float ReachDistance = 1.0f;

    Param param;
    // SetParam4Spawn stores the mound under this path, so another prefab must be set before that
    // call.
    std::string prefabPath = ModelResPath;

    // IParamJSON
    std::string DumpJSON() override { return param.ToJson(); }
    void LoadJSON(const std::string& json) override;
    // IFieldInteract
    bool IsReach(const glm::vec3& actorPos) override;
    // Does nothing, as the mound offers only moving and planting.
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    // IPlantable
    bool CanPlant(const glm::vec3& actorPos) override;
    void Plant(const std::string& cropTypeStr, int level, int rarity, int quality, std::int64_t matureTime) override;
    void SelectSeed() override;
    // IWetable
    void SetWet(bool wet) override;
    // ISpawnable
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }

    bool IsWet() const { return wet_; }

  private:
    void DisableColliders();

    // Starts dry and is not in the JSON, so a loaded mound is dry until SetWet is called again.
    bool wet_ = false;
};

}  // namespace Quarn::Field
