#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Enum.h"

namespace Quarn::QuarnDLC {

// A byte count as the size dialog shows it: in powers of 1000, truncated, so 1,250,000 bytes read "1MB".
class DataSizeUnitConverter {
  public:
    ENGINE_NESTED_ENUM(SizeUnit, int, None, K, M, G)

    explicit DataSizeUnitConverter(std::int64_t size);

    std::int64_t ConvertedSizeNum() const { return convertedSizeNum_; }
    SizeUnit MySizeUnit() const { return unit_; }
    // The digits, the unit's letter unless there is none, then "B".
    std::string ToString() const;

  private:
    std::int64_t convertedSizeNum_ = 0;
    SizeUnit unit_ = SizeUnit::None;
};

}  // namespace Quarn::QuarnDLC
