#pragma once

namespace Quarn::Field {

// Registers the gathering points under the name a scene or template file gives them.
void RegisterGatherKinds();

}  // namespace Quarn::Field
