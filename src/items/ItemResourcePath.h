#pragma once

#include <string_view>

namespace Quarn::Item {

// The ring models.
struct ItemResourcePath {
    static constexpr std::string_view Ring1 = "ItemModels/ring/ring1";
    static constexpr std::string_view Ring2 = "ItemModels/ring/ring2";
    static constexpr std::string_view Ring3 = "ItemModels/ring/ring3";
    static constexpr std::string_view Ring4 = "ItemModels/ring/ring4";
    static constexpr std::string_view Ring5 = "ItemModels/ring/ring5";
    static constexpr std::string_view Ring6 = "ItemModels/ring/ring6";
    static constexpr std::string_view Ring7 = "ItemModels/ring/ring7";
    static constexpr std::string_view Ring8Ruby = "ItemModels/ring/ring8_ruby";

    // One of the eight, each equally likely: one draw of the global generator.
    static std::string_view GetRandomRingPath();
};

}  // namespace Quarn::Item
