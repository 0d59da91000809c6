/*
 * Tells a ring's row from others by its markup and sums the resistances in it.
 */
#include "tools/bot/Rings.h"

#include <cstdlib>
#include <string_view>

namespace Bot {

std::optional<RingRow> ReadRingRow(const std::string& text) {
    constexpr std::string_view kBreak = "<br>";
    constexpr std::string_view kSign = "<sprite name=";
    const std::size_t lineEnd = text.find(kBreak);
    // Searched only after the name, so a ring whose name holds these letters still counts.
    if (lineEnd == std::string::npos || text.find("ATK", lineEnd) != std::string::npos) return std::nullopt;
    RingRow row{text.substr(0, lineEnd), 0};
    bool any = false;
    for (std::size_t at = text.find(kSign, lineEnd); at != std::string::npos; at = text.find(kSign, at + 1)) {
        const std::size_t close = text.find('>', at);
        if (close == std::string::npos) break;
        row.resistance += std::atoi(text.c_str() + close + 1);
        any = true;
    }
    // A ring whose figures add up to 0 is still a ring.
    if (!any) return std::nullopt;
    return row;
}

}  // namespace Bot
