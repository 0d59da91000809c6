#include "field/FieldFloor.h"
#include "field/scene/FieldKindRegistry.h"

namespace Quarn::Field::Scene {

// One line per kind that a scene or template file may name. Keep each team's kinds in a block of its own.
void RegisterFieldKinds() {
    FieldKindRegistry::Register<FieldFloor>("FieldFloor", [](FieldFloor& floor, DesignerParams& params) {
        floor.indoor = params.Flag("indoor", false);
        floor.noManagedLight = params.Flag("noManagedLight", false);
    });
}

}  // namespace Quarn::Field::Scene
