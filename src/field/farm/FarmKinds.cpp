/*
 * Registers the farm's components under the names that scene data uses for them. Kinds with
 * designer values also pass a reader, which copies those values into the component; the other
 * kinds register by name alone.
 */
#include "field/farm/FarmKinds.h"

#include "field/farm/FieldCrop.h"
#include "field/farm/FieldDirtMound.h"
#include "field/farm/FieldFarmLand.h"
#include "field/farm/FieldWeed.h"
#include "field/farm/FieldWeedGenerator.h"
#include "field/farm/MainFarmManager.h"
#include "field/scene/FieldKindRegistry.h"

namespace Quarn::Field::Scene {

void RegisterFarmKinds() {
    // A crop's record, as its row keeps it; a placed crop must be marked useSceneParam, since crops are never
    // rolled.
    FieldKindRegistry::Register<FieldCrop>("FieldCrop", [](FieldCrop& crop, DesignerParams& params) {
        // Defaults to false, and FieldCrop::SetParam4Spawn throws while it is false, so a
        // designer's crop has to set it.
        crop.useSceneParam = params.Flag("useSceneParam", false);
        crop.prefabPath = params.Text("prefabPath", crop.prefabPath);
        CropParam& p = crop.param;
        // The member's present value is passed as the default here and for the keys below, so the
        // defaults stay in CropParam alone. This id is read as an int although the member is 64
        // bits wide.
        p.parentDirtMoundID = params.Int("parentDirtMoundID", static_cast<int>(p.parentDirtMoundID));
        p.matureTime = params.Int("matureTime", p.matureTime);
        p.nextWaterTime = params.Int("nextWaterTime", p.nextWaterTime);
        p.nextFertilizeTime = params.Int("nextFertilizeTime", p.nextFertilizeTime);
        p.isMatured = params.Flag("isMatured", p.isMatured);
        p.level = params.Int("level", p.level);
        p.quality = params.Int("quality", p.quality);
        p.rarity = params.Int("rarity", p.rarity);
        p.cropTypeStr = params.Text("cropTypeStr", p.cropTypeStr);
        // TextList is given no default, so the key is tested first and the list is left alone
        // without it.
        if (params.Has("cropEffectStrList")) p.cropEffectStrList = params.TextList("cropEffectStrList");
    });
    FieldKindRegistry::Register<FieldDirtMound>("FieldDirtMound", [](FieldDirtMound& mound, DesignerParams& params) {
        mound.prefabPath = params.Text("prefabPath", mound.prefabPath);
    });
    FieldKindRegistry::Register<FieldFarmLand>("FieldFarmLand");
    FieldKindRegistry::Register<FieldWeed>("FieldWeed", [](FieldWeed& weed, DesignerParams& params) {
        weed.prefabPath = params.Text("prefabPath", weed.prefabPath);
    });
    // The default range is written here, not taken from the generator's own member as the other
    // readers do.
    FieldKindRegistry::Register<FieldWeedGenerator>(
        "FieldWeedGenerator",
        [](FieldWeedGenerator& generator, DesignerParams& params) { generator.range = params.Float("range", 5.0f); });
    FieldKindRegistry::Register<MainFarmManager>("MainFarmManager");
}

}  // namespace Quarn::Field::Scene
