#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One value bound to a statement parameter. Game data never goes into the text of a statement: it is bound, so a
// name with a quote in it stays a name.
class DBValue {
  public:
    using Variant = std::variant<std::monostate, std::int64_t, double, std::string>;

    DBValue(std::nullptr_t) {}
    template <std::integral T>
    DBValue(T value) : value_(static_cast<std::int64_t>(value)) {}
    DBValue(double value) : value_(value) {}
    DBValue(float value) : value_(static_cast<double>(value)) {}
    DBValue(const char* value) : value_(std::string(value)) {}
    DBValue(std::string_view value) : value_(std::string(value)) {}
    DBValue(const std::string& value) : value_(value) {}
    DBValue(std::string&& value) : value_(std::move(value)) {}

    const Variant& Value() const { return value_; }

  private:
    Variant value_;
};

// A statement with the values of its "?" parameters, in the order they stand in the text.
struct DBStatement {
    std::string sql;
    std::vector<DBValue> params;
};

// Any failure of a database call: the message names the database file and says what went wrong.
class DBError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
