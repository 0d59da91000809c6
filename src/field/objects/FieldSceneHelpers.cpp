/*
 * Destroys the owning object as its Start runs.
 */
#include "field/objects/FieldSceneHelpers.h"

#include "platform/core/Object.h"

namespace Quarn::Field {

void DestroySelfOnStart::Start() {
    Engine::Object::Destroy(Owner());
}

}  // namespace Quarn::Field
