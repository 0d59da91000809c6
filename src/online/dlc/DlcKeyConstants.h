#pragma once

#include <array>
#include <string_view>

namespace Quarn::DLC {

// The labels of the content every player needs, fetched at start.
struct DlcKeyConstants {
    static constexpr std::array<std::string_view, 5> BasicDlcLabels{"BGM", "default", "Prefab", "UI", "ItemModel"};
};

}  // namespace Quarn::DLC
