#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/time/GameTime.h"
#include "battle/presentation/EffectPaths.h"
#include "field/FieldInterfaces.h"
#include "field/farm/CropParam.h"
#include "field/farm/FarmRules.h"
#include "items/crops/CropTable.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Quarn::Field {

class FieldDirtMound;

// A crop on the farm, from planting to harvest. A growing crop looks at the clock every few seconds and, once its
// time has come, gives way to a grown one made from the ripe template, which waits to be harvested. Its record is
// written to its row whenever it changes, so the farm is always as the player left it.
class FieldCrop : public Engine::Component,
                  public CropTable,
                  public IFieldInteract,
                  public IParamJSON,
                  public ICrop,
                  public ISpawnable,
                  public IFieldObjectTitle {
  public:
    using Param = CropParam;
    using CropEffect = Quarn::Field::CropEffect;
    using Season = GameTime::Season;

    static constexpr int MatureCheckWait = FarmRules::MatureCheckWait;
    static constexpr int WaterCoolSec = FarmRules::WaterCoolSec;
    static constexpr int WaterGrowBoostSec = FarmRules::WaterGrowBoostSec;
    static constexpr int FertilizeCoolSec = FarmRules::FertilizeCoolSec;
    static constexpr float ReachDistance = 1.5f;
    static constexpr const char* FertilizerEffectPath = VisualEffect::EffectPaths::Fertilizer;
    static constexpr double FertilizerEffectSec = 5.0;

    // The mound of a growing crop shows wet; not stored.
    bool isWet = false;
    // A crop the scene's designer placed with its record set by hand.
    bool useSceneParam = false;
    std::string prefabPath;
    Param param;

    // One draw of the shared generator where the season moves quality; 0 elsewhere.
    static int GetSeasonQualityCorrection(CropType cropType, Season season);
    static float GetSeasonMatureTimeRateCorrection(CropType cropType, Season season);
    // The grown object's scale: a sunflower's own, every other crop none.
    static std::optional<glm::vec3> CorrectMatureScale(CropType cropType);

    void Init(std::int64_t parentDirtMoundID, std::int32_t matureTime, int quality, int level, int rarity,
              CropType cropType, std::vector<std::string> cropEffectStrList = {});
    CropType GetCropType() const { return GetCropTypeByStr(param.cropTypeStr); }
    void AddCropEffect(CropEffect effect);
    // The grown crop in this one's place, stored; the caller removes this one.
    FieldCrop* MakeMaturedObject();
    std::string GenDetailText() const;
    std::string GetName4InteractiveUI() const;

    // IFieldInteract
    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override;
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    // IParamJSON
    std::string DumpJSON() override { return param.ToJson(); }
    void LoadJSON(const std::string& json) override { param = Param::FromJson(json); }
    // ICrop
    void Harvest() override;
    void Water() override;
    bool UseCropChecker(std::int64_t itemID) override;
    // An item that is no fertilizer is refused and kept: it changes nothing and is not used up.
    bool Fertilize(std::int64_t itemID) override;
    void SelectFertilizer() override;
    bool CanFertilize() override;
    bool CanWater() override;
    // IFieldObjectTitle
    std::string Title() const override { return GetName4InteractiveUI(); }
    // ISpawnable
    void SetParam4Spawn(int callCount) override;
    const std::string& PrefabPath() const override { return prefabPath; }
    void SetPrefabPath(std::string path) override { prefabPath = std::move(path); }

  protected:
    void Start() override;

  private:
    Engine::Routine GrowthCheck();
    FieldDirtMound* FindMound() const;
    void SetMoundWet(bool wet);
    void Rewrite();
};

}  // namespace Quarn::Field
