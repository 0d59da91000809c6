#pragma once

namespace Quarn::Field {

// The storages and devices the player sets down, as kinds that templates and rows may name.
void RegisterDeviceKinds();

}  // namespace Quarn::Field
