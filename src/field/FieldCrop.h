#pragma once

#include "items/crops/CropTable.h"

namespace Quarn::Field {

// A crop planted on a farm. Its kinds and fixed figures are the crop table's, which items share.
class FieldCrop : public CropTable {
  public:
    // TODO(fields): growing, the ripe models and the crop values.
};

}  // namespace Quarn::Field
