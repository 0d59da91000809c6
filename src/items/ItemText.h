#pragma once

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quarn::Item::Text {

// Whole numbers and decimals of item data, written as the catalogue and the dictionaries write them. A text that is
// no such number is bad data (std::invalid_argument naming what was read).
inline std::int64_t ParseInt64(std::string_view text, std::string_view what) {
    std::int64_t value = 0;
    std::string_view t = text;
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw std::invalid_argument(std::string(what) + " '" + std::string(text) + "' is not a whole number");
    return value;
}

inline int ParseInt(std::string_view text, std::string_view what) {
    std::int64_t value = ParseInt64(text, what);
    if (value < INT32_MIN || value > INT32_MAX)
        throw std::invalid_argument(std::string(what) + " '" + std::string(text) + "' does not fit in 32 bits");
    return static_cast<int>(value);
}

float ParseFloat(std::string_view text, std::string_view what);

}  // namespace Quarn::Item::Text
