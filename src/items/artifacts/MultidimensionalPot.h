#pragma once

#include <array>
#include <string_view>

#include "items/Item.h"

namespace Quarn::Item::Artifacts {

// A pot that gives one dish every eight hours and is never used up. The more pots owned, the seldomer the dish is a
// plain ration.
class MultidimensionalPot {
  public:
    static constexpr std::array<std::string_view, 3> NormalRarityDishes{"soup_of_patience", "pie_of_wise_man",
                                                                        "hot_pot-au-feu"};
    static constexpr std::array<std::string_view, 1> RareDishes{"dish_of_tatolaruka"};
    static constexpr int BaseCoolTimeSec = 28800;
    static constexpr std::string_view CoolTimeName = "multidimensional_pot";

    static bool CanUse();
    static void SetCoolTime();
    static int GetCoolTime() { return BaseCoolTimeSec; }
    // One draw, and one more for the dish.
    static ItemDict GenMultidimensionalPotItemDict();
};

}  // namespace Quarn::Item::Artifacts
