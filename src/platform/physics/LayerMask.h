#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// A set of object layers (0..31) as one bit each, so that a query can say which layers it looks at.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask None() { return {0u}; }

    // Layers by number or by the name given to Layers::Define. A number outside 0..31 or an unknown name adds
    // nothing (an unknown name is logged), so a typo narrows a query instead of widening it.
    template <class... L>
    static LayerMask Of(L... layers) {
        return {(Bit(layers) | ... | 0u)};
    }

    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u) != 0; }

    constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
    constexpr LayerMask operator&(LayerMask o) const { return {bits & o.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;

  private:
    static constexpr std::uint32_t Bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    static std::uint32_t Bit(std::string_view name);
};

// The names of layers, shared by the whole process. Layer 0 is "Default" until redefined.
class Layers {
  public:
    static constexpr int kCount = 32;

    // Names layer `index`; false (and logged) when the index is outside 0..31 or the name is empty. A name names
    // one layer: giving it to another index moves it.
    static bool Define(std::string name, int index);
    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of that layer, or an empty text.
    static const std::string& LayerToName(int index);
};

}  // namespace Engine
