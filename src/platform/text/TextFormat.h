#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// One argument of a text pattern: a number, a text or a truth value.
class FormatArg {
  public:
    using Value = std::variant<std::int64_t, std::uint64_t, double, float, bool, std::string>;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v)
        : value_(Widen(v)) {}           // NOLINT(google-explicit-constructor): arguments convert in the call
    FormatArg(double v) : value_(v) {}  // NOLINT(google-explicit-constructor)
    FormatArg(float v) : value_(v) {}   // NOLINT(google-explicit-constructor)
    FormatArg(bool v) : value_(v) {}    // NOLINT(google-explicit-constructor)
    FormatArg(char c) : value_(std::string(1, c)) {}               // NOLINT(google-explicit-constructor)
    FormatArg(std::string_view v) : value_(std::string(v)) {}      // NOLINT(google-explicit-constructor)
    FormatArg(const char* v) : value_(std::string(v ? v : "")) {}  // NOLINT(google-explicit-constructor)
    FormatArg(const std::string& v) : value_(v) {}                 // NOLINT(google-explicit-constructor)

    const Value& Get() const { return value_; }

  private:
    template <class T>
    static Value Widen(T v) {
        if constexpr (std::is_signed_v<T>)
            return Value(std::in_place_index<0>, static_cast<std::int64_t>(v));
        else
            return Value(std::in_place_index<1>, static_cast<std::uint64_t>(v));
    }

    Value value_;
};

// Fills a pattern such as "{0} LV.{1}" or "{0:D2}:{1:D2}": {n} is argument n; after a colon, Dn pads an integer with
// zeros to n digits, Fn writes n decimals, Nn adds thousands separators and n decimals; {{ and }} are braces.
// Numbers are written the same in every locale: '.' for decimals and ',' for thousands. A placeholder that is
// malformed or names a missing argument is left as written and logged once per pattern.
std::string FormatTextArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
    return FormatTextArgs(pattern, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace Engine
