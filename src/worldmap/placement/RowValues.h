#pragma once

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The values of a map object's row: every number is written as decimal text, in the JSON as in the columns.
namespace RowValues {

// The number that a text holds as a whole, or nothing.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || at != end) return std::nullopt;
    return value;
}

// A key's text; empty when it is missing or not a text.
inline std::string Text(const nlohmann::ordered_json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A key's whole number, or the fallback when it is missing or holds none.
inline int Int(const nlohmann::ordered_json& record, const char* key, int fallback) {
    return Number<int>(Text(record, key)).value_or(fallback);
}

inline bool Is(const nlohmann::ordered_json& record, const char* key, std::string_view value) {
    return Text(record, key) == value;
}

}  // namespace RowValues
