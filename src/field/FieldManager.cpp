#include "field/FieldManager.h"

#include <fmt/format.h>

namespace Quarn::Field {

std::string FieldManager::GenFieldName(FieldType fieldType, std::int64_t mapObjID, std::int32_t seed) {
    return fmt::format("{}{}.{}", Engine::EnumName(fieldType), mapObjID, seed);
}

}  // namespace Quarn::Field
