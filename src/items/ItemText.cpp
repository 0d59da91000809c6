#include "items/ItemText.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Quarn::Item::Text {

float ParseFloat(std::string_view text, std::string_view what) {
    // Read with the classic locale, so that "2.5" means two and a half everywhere.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    float value = 0;
    in >> value;
    if (text.empty() || in.fail() || !(in >> std::ws).eof() || !std::isfinite(value))
        throw std::invalid_argument(std::string(what) + " '" + std::string(text) + "' is not a number");
    return value;
}

}  // namespace Quarn::Item::Text
