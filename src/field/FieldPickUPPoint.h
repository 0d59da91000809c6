#pragma once

#include "platform/core/Component.h"

namespace Quarn::Field {

// A gathering point of a field.
// TODO(fields): what it gives and its place in the field.
class FieldPickUPPoint : public Engine::Component {};

}  // namespace Quarn::Field
