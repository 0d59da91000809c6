/*
 * Holds one object's values as a JSON object and hands them out by key, noting which keys were
 * asked for. The typed readers go through Get, which marks a key as read when it is present, and
 * call Wrong, which throws when the value does not fit. A missing key gives the fallback or an
 * empty result, while a JSON null counts as present and fails the type check. Unread compares the
 * values with the noted keys, so it is of use only after the kind has read what it knows.
 */
#include "field/scene/DesignerParams.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "field/scene/SceneError.h"

namespace Quarn::Field::Scene {

DesignerParams::DesignerParams()
    : values_(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {}

// Anything but an object, null for instance, becomes an empty object, so find, contains and items
// work without further checks.
DesignerParams::DesignerParams(const nlohmann::ordered_json& values, std::string where)
    : values_(std::make_unique<nlohmann::ordered_json>(values.is_object() ? values : nlohmann::ordered_json::object())),
      where_(std::move(where)) {}

DesignerParams::~DesignerParams() = default;

// Copies the JSON itself, not the pointer, so each copy keeps its own values and its own record of
// the keys read.
DesignerParams::DesignerParams(const DesignerParams& other)
    : values_(std::make_unique<nlohmann::ordered_json>(*other.values_)), read_(other.read_), where_(other.where_) {}

DesignerParams& DesignerParams::operator=(const DesignerParams& other) {
    if (this != &other) {
        values_ = std::make_unique<nlohmann::ordered_json>(*other.values_);
        read_ = other.read_;
        where_ = other.where_;
    }
    return *this;
}

// Does not mark the key as read; a caller that finds it must still read it, or Unread lists it.
bool DesignerParams::Has(std::string_view key) const {
    return values_->contains(key);
}

const nlohmann::ordered_json* DesignerParams::Get(std::string_view key) {
    auto found = values_->find(key);
    if (found == values_->end()) return nullptr;
    read_.emplace(key);
    return &*found;
}

void DesignerParams::Wrong(std::string_view key, std::string_view wanted) const {
    throw SceneError(fmt::format("{}: parameter '{}' must be {}", where_, key, wanted));
}

float DesignerParams::Float(std::string_view key, float fallback) {
    const auto* value = Get(key);
    if (!value) return fallback;
    if (!value->is_number()) Wrong(key, "a number");
    return value->get<float>();
}

int DesignerParams::Int(std::string_view key, int fallback) {
    const auto* value = Get(key);
    if (!value) return fallback;
    // A number written as 3.0 is stored as floating point and is refused here, though Float takes
    // both 3 and 3.0.
    if (!value->is_number_integer()) Wrong(key, "a whole number");
    return value->get<int>();
}

bool DesignerParams::Flag(std::string_view key, bool fallback) {
    const auto* value = Get(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Wrong(key, "true or false");
    return value->get<bool>();
}

std::string DesignerParams::Text(std::string_view key, std::string fallback) {
    const auto* value = Get(key);
    if (!value) return fallback;
    if (!value->is_string()) Wrong(key, "a text");
    return value->get<std::string>();
}

glm::vec3 DesignerParams::Vec3(std::string_view key, glm::vec3 fallback) {
    const auto* value = Get(key);
    if (!value) return fallback;
    if (!value->is_array() || value->size() != 3) Wrong(key, "a list of three numbers");
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        if (!(*value)[i].is_number()) Wrong(key, "a list of three numbers");
        out[i] = (*value)[i].get<float>();
    }
    return out;
}

std::vector<std::string> DesignerParams::TextList(std::string_view key) {
    const auto* value = Get(key);
    std::vector<std::string> out;
    if (!value) return out;
    if (!value->is_array()) Wrong(key, "a list of texts");
    for (const auto& item : *value) {
        if (!item.is_string()) Wrong(key, "a list of texts");
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::vector<int> DesignerParams::IntList(std::string_view key) {
    const auto* value = Get(key);
    std::vector<int> out;
    if (!value) return out;
    if (!value->is_array()) Wrong(key, "a list of whole numbers");
    for (const auto& item : *value) {
        if (!item.is_number_integer()) Wrong(key, "a list of whole numbers");
        out.push_back(item.get<int>());
    }
    return out;
}

// A text comes back with its JSON quotes, so even an empty one differs from the result for a
// missing key.
std::string DesignerParams::JsonOf(std::string_view key) {
    const auto* value = Get(key);
    return value ? value->dump() : std::string{};
}

std::string DesignerParams::Json() {
    for (const auto& [key, value] : values_->items()) read_.insert(key);
    return values_->dump();
}

// ordered_json keeps keys as they were inserted, which is what gives the file's order.
std::vector<std::string> DesignerParams::Unread() const {
    std::vector<std::string> out;
    for (const auto& [key, value] : values_->items())
        if (!read_.contains(key)) out.push_back(key);
    return out;
}

}  // namespace Quarn::Field::Scene
