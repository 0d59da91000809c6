/*
 * Keeps one process-wide table of layer names and turns names into numbers or mask bits; a mask
 * looks its names up when it is built, so a name defined afterwards adds nothing to it.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace Engine {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names{"Default"};
    return names;
}

}  // namespace

std::uint32_t LayerMask::Bit(std::string_view name) {
    int layer = Layers::NameToLayer(name);
    if (layer < 0) {
        Log::Warning("layer mask names an unknown layer: {}", name);
        return 0;
    }
    return 1u << layer;
}

bool Layers::Define(std::string name, int index) {
    if (index < 0 || index >= kCount || name.empty()) {
        Log::Error("cannot define layer {} as '{}'", index, name);
        return false;
    }
    auto& names = Names();
    // After "Water" is defined at 4 and then at 9, slot 4 is empty and a lookup gives 9.
    for (auto& n : names)
        if (n == name) n.clear();
    names[static_cast<std::size_t>(index)] = std::move(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int index) {
    static const std::string none;
    if (index < 0 || index >= kCount) return none;
    return Names()[static_cast<std::size_t>(index)];
}

}  // namespace Engine
