/*
 * Gives enumerations a table of their names and values, built at compile time from the text of
 * their own declaration. The macros declare the enumeration and a function EngineEnumTable that
 * parses the stringised member list; the lookups find that function through the enumeration's type
 * and share one table per enumeration. Searches are linear in declaration order, so where entries
 * compete the earlier one wins.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Enumerations that know their names. The game stores enumerations by name, so every such enumeration is declared
// with ENGINE_ENUM (at namespace scope) or ENGINE_NESTED_ENUM (inside a class):
//
//     ENGINE_ENUM(WeaponType, int, sword, axe, wand)
//     ENGINE_ENUM(Status, int, None = 0, SizeCheckFailed = 1)
//
// Values may be given as decimal numbers; the others count up from the previous one, as in C++.

namespace Engine {
namespace Detail {

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Counts the entries that are not blank, so a trailing comma adds nothing: "a, b," gives 2. The
// result sizes the table, and must skip the same entries as ParseEnumTable does.
constexpr std::size_t CountEnumEntries(std::string_view text) {
    std::size_t count = 0;
    bool seen = false;
    for (char c : text) {
        if (c == ',') {
            if (seen) ++count;
            seen = false;
        } else if (!IsBlank(c)) {
            seen = true;
        }
    }
    return count + (seen ? 1 : 0);
}

template <class E, std::size_t N>
struct EnumTable {
    std::array<std::string_view, N> names{};
    std::array<E, N> values{};
};

// N must be the count from CountEnumEntries for the same text. With a larger N the text would run
// out before the table is full, and the loop would not end.
template <class E, std::size_t N>
constexpr EnumTable<E, N> ParseEnumTable(std::string_view text) {
    EnumTable<E, N> table;
    long long next = 0;
    std::size_t index = 0;
    while (index < N) {
        std::size_t comma = text.find(',');
        std::string_view entry = Trim(text.substr(0, comma));
        // After the last comma the remaining text becomes empty; substr(comma + 1) on npos would
        // wrap to 0 and start over.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        if (entry.empty()) continue;
        std::size_t eq = entry.find('=');
        // An explicit value resets the counter, and later entries go on from it: "a, b = -5, c"
        // gives 0, -5, -4.
        if (eq != std::string_view::npos) {
            std::string_view number = Trim(entry.substr(eq + 1));
            bool negative = !number.empty() && number.front() == '-';
            if (negative) number.remove_prefix(1);
            long long v = 0;
            // Digits are taken without a check, so the value must be a plain decimal number; a
            // hexadecimal literal or the name of another member would yield a wrong value here
            // while the compiler accepts it.
            for (char c : number) v = v * 10 + (c - '0');
            next = negative ? -v : v;
            entry = Trim(entry.substr(0, eq));
        }
        // The names are views into the parsed text, not copies. The macros pass a string literal,
        // which lives as long as the program.
        table.names[index] = entry;
        table.values[index] = static_cast<E>(next);
        ++next;
        ++index;
    }
    return table;
}

// Folds ASCII letters only and ignores the locale, which also lets it run at compile time.
constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace Detail

// The null pointer only carries the type: argument-dependent lookup uses it to find the
// EngineEnumTable declared beside the enumeration or as a friend in its class.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EngineEnumTable(static_cast<E*>(nullptr));
};

template <NamedEnum E>
inline constexpr auto kEnumTable = EngineEnumTable(static_cast<E*>(nullptr));

template <NamedEnum E>
constexpr const auto& EnumTableOf() {
    return kEnumTable<E>;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumTableOf<E>().names.size();
}

template <NamedEnum E>
constexpr const auto& EnumValues() {
    return EnumTableOf<E>().values;
}

// The member's name, or the empty text for a value that has none.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    // When two members share a value, the name declared first is returned.
    const auto& t = EnumTableOf<E>();
    for (std::size_t i = 0; i < t.names.size(); ++i)
        if (t.values[i] == value) return t.names[i];
    return {};
}

// An unknown name gives nullopt. With ignoreCase, names that differ only in case resolve to the
// first one declared, even if a later one matches exactly.
template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto& t = EnumTableOf<E>();
    for (std::size_t i = 0; i < t.names.size(); ++i)
        if (ignoreCase ? Detail::EqualsIgnoreCase(t.names[i], name) : t.names[i] == name) return t.values[i];
    return std::nullopt;
}

// Like ParseEnum, but an unknown name is a programming or data error.
template <NamedEnum E>
E ParseEnumOrThrow(std::string_view name, bool ignoreCase = false);

[[noreturn]] void ThrowUnknownEnumName(std::string_view name);

template <NamedEnum E>
E ParseEnumOrThrow(std::string_view name, bool ignoreCase) {
    if (auto v = ParseEnum<E>(name, ignoreCase)) return *v;
    ThrowUnknownEnumName(name);
}

}  // namespace Engine

// The # operator takes the arguments as written, without expanding macros in them, so a macro used
// as a value would reach the parser as its name and not its number.
#define ENGINE_ENUM(Name, Underlying, ...)                                                             \
    enum class Name : Underlying { __VA_ARGS__ };                                                      \
    [[maybe_unused]] constexpr auto EngineEnumTable(Name*) {                                           \
        constexpr std::string_view text = #__VA_ARGS__;                                                \
        return ::Engine::Detail::ParseEnumTable<Name, ::Engine::Detail::CountEnumEntries(text)>(text); \
    }

// Inside a class the function has to be a friend: a plain one would become a member, which the
// lookup by argument type does not find.
#define ENGINE_NESTED_ENUM(Name, Underlying, ...)                                                      \
    enum class Name : Underlying { __VA_ARGS__ };                                                      \
    [[maybe_unused]] friend constexpr auto EngineEnumTable(Name*) {                                    \
        constexpr std::string_view text = #__VA_ARGS__;                                                \
        return ::Engine::Detail::ParseEnumTable<Name, ::Engine::Detail::CountEnumEntries(text)>(text); \
    }
