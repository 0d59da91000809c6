#include "field/FieldFloor.h"
#include "field/devices/DeviceKinds.h"
#include "field/farm/FarmKinds.h"
#include "field/gather/GatherKinds.h"
#include "field/layout/MovePoint.h"
#include "field/objects/ObjectKinds.h"
#include "field/scene/FieldKindRegistry.h"

namespace Quarn::Field::Scene {

void RegisterEnemyFieldKinds();

// One line per kind that a scene or template file may name. Keep each team's kinds in a block of its own.
void RegisterFieldKinds() {
    FieldKindRegistry::Register<FieldFloor>("FieldFloor", [](FieldFloor& floor, DesignerParams& params) {
        floor.indoor = params.Flag("indoor", false);
        floor.noManagedLight = params.Flag("noManagedLight", false);
    });
    // The farm: crops, mounds, the plot, weeds and their generator, the farm's manager.
    RegisterFarmKinds();

    // Dungeon layout: the doorway ends.
    FieldKindRegistry::Register<MovePoint>("MovePoint", [](MovePoint& point, DesignerParams& params) {
        point.osu = params.Flag("osu", false);
        point.groupList = params.IntList("groupList");
        point.mesuPriority = params.Int("mesuPriority", 0);
        point.isBlockedByDengeonMaster = params.Flag("isBlockedByDengeonMaster", false);
        point.onlyOneGroupNum = params.Int("onlyOneGroupNum", -1);
        point.extraDistanceCalcPointNames = params.TextList("extraDistanceCalcPoints");
    });

    // Characters, enemies, doors, traps and watchers (EnemyFieldKinds.cpp).
    RegisterEnemyFieldKinds();

    // Chests, items, exits, runes and the other field objects.
    RegisterObjectKinds();

    // Gathering points.
    RegisterGatherKinds();

    // What the player sets down: storages and devices.
    RegisterDeviceKinds();
}

}  // namespace Quarn::Field::Scene
