/*
 * Picks a ring model from a fixed table.
 */
#include "items/ItemResourcePath.h"

#include <array>

#include "platform/core/Random.h"

namespace Quarn::Item {

std::string_view ItemResourcePath::GetRandomRingPath() {
    static constexpr std::array<std::string_view, 8> kRings{Ring1, Ring2, Ring3, Ring4, Ring5, Ring6, Ring7, Ring8Ruby};
    // The upper end is excluded: 1 to 8 are drawn, giving indices 0 to 7.
    const int drawn = Engine::Random::Global().Range(1, 9);
    return kRings[static_cast<std::size_t>(drawn - 1)];
}

}  // namespace Quarn::Item
