/*
 * Holds the throw for failed name lookups, quoting the name in the message.
 */
#include "platform/core/Enum.h"

#include <stdexcept>
#include <string>

namespace Engine {

void ThrowUnknownEnumName(std::string_view name) {
    throw std::invalid_argument("not a member of the enumeration: '" + std::string(name) + "'");
}

}  // namespace Engine
