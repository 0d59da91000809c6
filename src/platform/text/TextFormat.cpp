/*
 * Replaces the numbered placeholders of a pattern with the text of its arguments. FormatTextArgs
 * scans the pattern once from left to right, copies plain text and doubled braces, and splits each
 * placeholder at its colon into an index and a format. ParseSpec reads the format and FormatValue
 * applies it, with Fixed, Shortest and GroupThousands doing the number work. An empty optional
 * from either means failure, and the scan then reports the pattern and goes on. The set of
 * patterns already reported is the one state kept between calls.
 */
#include "platform/text/TextFormat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "platform/core/Log.h"

namespace Engine {

namespace {

// Patterns come from terms: one fault is logged once, not every frame that shows it.
void ReportBadPattern(std::string_view pattern, std::string_view why) {
    // Keyed by the pattern alone, so a second, different fault in the same pattern is not logged.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(pattern)).second) Log::Warning("text pattern \"{}\": {}", pattern, why);
}

// Works from the decimal point leftwards, so that an inserted comma never moves a position still
// to be visited: "-1234567.50" becomes "-1234,567.50", then "-1,234,567.50". "NaN" and "∞" come
// through unchanged, since in UTF-8 they are just three bytes after any sign.
std::string GroupThousands(std::string digits) {
    std::size_t start = digits.starts_with('-') ? 1 : 0;
    std::size_t end = digits.find('.');
    if (end == std::string::npos) end = digits.size();
    for (std::size_t i = end; i > start + 3; i -= 3) digits.insert(i - 3, 1, ',');
    return digits;
}

// Fixed decimals of the exact binary value, with halves rounded away from zero (printf rounds them to even).
std::string Fixed(double v, int decimals) {
    // These return early because their text has no '.' for the search below to find.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
    // The 40 extra digits tell a true half from a value close to it. With two decimals 0.125 is a
    // tie and gives 0.13, while 2.675 is stored slightly below the half and gives 2.67.
    std::string wide = fmt::format("{:.{}f}", std::fabs(v), decimals + 40);
    std::size_t cut = wide.find('.') + 1 + static_cast<std::size_t>(decimals);
    bool tie = wide[cut] == '5' && wide.find_first_not_of('0', cut + 1) == std::string::npos;
    // One step away from zero puts the value past the half, so the formatter no longer sees a tie.
    if (tie) v = std::nextafter(v, v > 0 ? INFINITY : -INFINITY);
    return fmt::format("{:.{}f}", v, decimals);
}

// A float is formatted as a float: widened to double, 0.1f would show digits that it never had.
std::string Shortest(double v, bool single) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "∞" : "-∞";
    std::string s = single ? fmt::format("{}", static_cast<float>(v)) : fmt::format("{}", v);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

struct Spec {
    char kind = 0;  // 0, 'D', 'F' or 'N'
    // Negative means not given: F and N then write two decimals and D does not pad.
    int precision = -1;
};

std::optional<Spec> ParseSpec(std::string_view text) {
    Spec spec;
    if (text.empty()) return spec;
    // Clearing this bit turns a lower-case letter into its capital, so "d2" reads as "D2".
    char k = static_cast<char>(text[0] & ~0x20);
    if (k != 'D' && k != 'F' && k != 'N') return std::nullopt;
    spec.kind = k;
    text.remove_prefix(1);
    if (text.empty()) return spec;
    // Two characters at most keep the precision from exceeding 99.
    if (text.size() > 2) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), spec.precision);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return spec;
}

// The text of one argument, or nothing when the format does not apply to its kind.
std::optional<std::string> FormatValue(const FormatArg::Value& value, const Spec& spec) {
    // Texts and truth values ignore the format, so they never fail.
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* b = std::get_if<bool>(&value)) return std::string(*b ? "True" : "False");

    bool integral = std::holds_alternative<std::int64_t>(value) || std::holds_alternative<std::uint64_t>(value);
    std::string digits;
    if (auto* i = std::get_if<std::int64_t>(&value)) digits = fmt::format("{}", *i);
    if (auto* u = std::get_if<std::uint64_t>(&value)) digits = fmt::format("{}", *u);
    double real = 0;
    if (auto* d = std::get_if<double>(&value)) real = *d;
    if (auto* f = std::get_if<float>(&value)) real = *f;

    switch (spec.kind) {
        case 'D': {
            if (!integral) return std::nullopt;
            bool negative = digits.starts_with('-');
            // The sign does not count towards the width: -5 with D3 becomes "-005".
            std::size_t have = digits.size() - (negative ? 1 : 0);
            if (spec.precision > 0 && have < static_cast<std::size_t>(spec.precision))
                digits.insert(negative ? 1 : 0, static_cast<std::size_t>(spec.precision) - have, '0');
            return digits;
        }
        case 'F':
        case 'N': {
            int decimals = spec.precision < 0 ? 2 : spec.precision;
            std::string text;
            // Integers get their zeros as text and never pass through a double, which would lose
            // digits of large 64-bit values.
            if (integral)
                text = decimals > 0 ? digits + "." + std::string(static_cast<std::size_t>(decimals), '0') : digits;
            else
                text = Fixed(real, decimals);
            return spec.kind == 'N' ? GroupThousands(text) : text;
        }
        default:
            return integral ? digits : Shortest(real, std::holds_alternative<float>(value));
    }
}

}  // namespace

std::string FormatTextArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            ReportBadPattern(pattern, "a lone '}'");
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            ReportBadPattern(pattern, "a '{' that is never closed");
            out.append(pattern.substr(i));
            break;
        }
        std::string_view placeholder = pattern.substr(i, close + 1 - i);
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // Moves past the placeholder before it is checked, so every outcome below resumes after
        // it, and braces inside an argument's text are never read as placeholders.
        i = close + 1;

        std::size_t colon = inside.find(':');
        std::string_view number = inside.substr(0, colon);
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        std::optional<Spec> spec = ParseSpec(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
        // The whole number must be consumed, so "{0 }" and "{}" are refused like an unreadable
        // format.
        if (number.empty() || ec != std::errc{} || end != number.data() + number.size() || !spec) {
            ReportBadPattern(pattern, fmt::format("cannot read {}", placeholder));
            out.append(placeholder);
            continue;
        }
        if (index >= args.size()) {
            ReportBadPattern(pattern, fmt::format("{} has no argument ({} given)", placeholder, args.size()));
            out.append(placeholder);
            continue;
        }
        // Empty when D meets a float or double.
        if (auto text = FormatValue(args[index].Get(), *spec)) {
            out.append(*text);
        } else {
            ReportBadPattern(pattern, fmt::format("{} does not suit argument {}", placeholder, index));
            out.append(placeholder);
        }
    }
    return out;
}

}  // namespace Engine
