#pragma once

#include "platform/core/Enum.h"

namespace Quarn::Field {

// A crop planted on a farm.
class FieldCrop {
  public:
    ENGINE_NESTED_ENUM(CropType, int, carrot, water_melon, broccoli, corn, sun_flower, pumpkin, none, random)
    // TODO(fields): growing, the ripe models and the crop values.
};

}  // namespace Quarn::Field
