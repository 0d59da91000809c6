/*
 * Parses the server's reply into seeds: ParseSeedList cuts the body into lines, Split cuts a line
 * at its commas and ParseInt32 converts each field strictly, while lines that break the format are
 * counted.
 */
#include "worldmap/seeds/SeedInfo.h"

#include <charconv>
#include <optional>

namespace {

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" would pass as 12 without
    // the check of where it ended.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives one field more than there are separators: "3600,5," has three, the last empty, and an
// empty line has one empty field.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = line.find(separator, start);
        fields.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return fields;
        start = at + 1;
    }
}

}  // namespace

ParsedSeedList ParseSeedList(std::string_view body) {
    ParsedSeedList result;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('\n', start);
        std::string_view line =
            body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? body.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::vector<std::string_view> fields = Split(line, ',');
        std::vector<std::int32_t> numbers;
        for (std::string_view field : fields)
            if (auto number = ParseInt32(field)) numbers.push_back(*number);
        // A field that failed to parse adds no number, so unequal sizes reveal it. Past this test
        // numbers[i] belongs to fields[i].
        if (numbers.size() != fields.size() || fields.size() < 2 || fields.size() > 3) {
            ++result.badLines;
            continue;
        }
        if (fields.size() == 2) {
            ++result.badLines;
            result.seeds.emplace_back(std::string(fields[0]), numbers[1], -1);
            continue;
        }
        // Added unsigned because signed overflow is undefined. Period 3600 with start 2147483000
        // wraps to -2147480696, which counts as expired.
        auto expire =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(numbers[2]) + static_cast<std::uint32_t>(numbers[0]));
        result.seeds.emplace_back(std::string(fields[0]), numbers[1], expire);
    }
    return result;
}
