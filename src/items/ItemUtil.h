#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quarn::Item {

// Item names as the player reads them.
struct ItemNameTranslator {
    // The translation of "Item/" + name, or the name itself when there is none.
    static std::string Translate(std::string_view name);
};

struct ItemUtil {
    // Takes num pieces from a row of the main storage database.
    static void ConsumeItem(std::int64_t itemID, int num);
};

}  // namespace Quarn::Item
