#include "items/crops/CropTable.h"

#include <stdexcept>
#include <string>

namespace Quarn::Field {

int CropTable::CropTypeValue(CropType type) {
    switch (type) {
        case CropType::carrot:
            return 250;
        case CropType::water_melon:
            return 625;
        case CropType::broccoli:
            return 475;
        case CropType::corn:
            return 625;
        case CropType::sun_flower:
            return 250;
        case CropType::pumpkin:
            return 475;
        case CropType::none:
            return 1;
        case CropType::random:
            break;
    }
    throw std::out_of_range("a crop of random type has no value");
}

CropTable::CropType CropTable::GetCropTypeByStr(std::string_view name) {
    if (auto type = Engine::ParseEnum<CropType>(name, true)) return *type;
    throw std::invalid_argument("'" + std::string(name) + "' is no crop type");
}

}  // namespace Quarn::Field
