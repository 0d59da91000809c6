#pragma once

namespace Quarn::Field {

// Registers the chests and the other field objects under the names a scene or template file gives them, each with
// the designer's values it reads.
void RegisterObjectKinds();

}  // namespace Quarn::Field
