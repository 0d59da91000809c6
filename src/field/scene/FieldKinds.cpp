#include "field/FieldFloor.h"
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

    // Characters, enemies, doors, traps and watchers (EnemyFieldKinds.cpp).
    RegisterEnemyFieldKinds();
    // Chests, items, exits, runes and the other field objects.
    RegisterObjectKinds();
}

}  // namespace Quarn::Field::Scene
