#pragma once

#include <functional>

#include "platform/core/Routine.h"

namespace Engine {
class Object;
}

namespace Quarn::Field {

// Fades every mesh of the object and its children out over fadeSec, a step every 0.02 s, then calls done (which
// usually deletes the object). The routine belongs to whoever starts it.
Engine::Routine FadeOut(Engine::Object& object, float fadeSec, std::function<void()> done);
// Fades the object out, then takes it off the field: a field object is deleted with its record, anything else is
// destroyed.
Engine::Routine FadeOffTheField(Engine::Object& object, float fadeSec);

}  // namespace Quarn::Field
