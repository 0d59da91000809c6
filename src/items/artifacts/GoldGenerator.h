#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "items/Item.h"

namespace Quarn::Item::Artifacts {

// An artifact that accrues one gold every PerMoneySec seconds. Every generator owned shares the one flag that holds
// the time of the last payout, so owning more does not pay more.
class GoldGenerator {
  public:
    static constexpr int PerMoneySec = 360;
    static constexpr std::string_view ItemName = "gold_generator";
    static constexpr std::string_view ItemIcon = "Icons/Misc_79";
    static constexpr std::string_view ModelPath = "Prefabs/Items/GoldGenerator";
    // The status flag with the Unix time of the last payout.
    static constexpr std::string_view FlagName = "gold_generator";

    // The first generator finds 5000 gold waiting.
    static ItemDict GenItemAsItemDict();
    // Pays what accrued since the last payout, or refuses before PerMoneySec have passed.
    static void Use(std::int64_t itemID);
    // id -1 for an item not in storage.
    static std::string GenItemDetail(std::int64_t id);
};

}  // namespace Quarn::Item::Artifacts
