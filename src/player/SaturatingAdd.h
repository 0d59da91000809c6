#pragma once

#include <cstdint>
#include <limits>

namespace Quarn::Player {

// a + b, held at the ends of the 32-bit range instead of wrapping round.
constexpr int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace Quarn::Player
