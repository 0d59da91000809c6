/*
 * Looks up a crop's base value and turns a crop's name into its enum member, throwing when there
 * is no match.
 */
#include "items/crops/CropTable.h"

#include <stdexcept>
#include <string>

namespace Quarn::Field {

int CropTable::CropTypeValue(CropType type) {
    auto found = CropTypeValueDict.find(type);
    // none has an entry of 1, so random ends up here.
    if (found == CropTypeValueDict.end()) throw std::out_of_range("a crop of random type has no value");
    return found->second;
}

CropTable::CropType CropTable::GetCropTypeByStr(std::string_view name) {
    if (auto type = Engine::ParseEnum<CropType>(name, true)) return *type;
    throw std::invalid_argument("'" + std::string(name) + "' is no crop type");
}

}  // namespace Quarn::Field
