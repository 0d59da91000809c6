#pragma once

namespace Quarn::Field::Scene {

// Names the farm's kinds in the field kind registry, each with the designer's values it reads.
void RegisterFarmKinds();

}  // namespace Quarn::Field::Scene
