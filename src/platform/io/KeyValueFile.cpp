/*
 * Holds one JSON object in memory, filled from disk on construction and written back whole by
 * Save. The getters check the stored type before converting, so a mismatch gives the fallback
 * instead of an exception. The setters and Delete change memory alone, and destruction does not
 * save, so a change with no Save after it is lost.
 */
#include "platform/io/KeyValueFile.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"

namespace Engine {

using Json = nlohmann::ordered_json;

KeyValueFile::KeyValueFile(std::string_view name)
    : path_(PathOf(name)), values_(std::make_unique<Json>(Json::object())) {
    // values_ must already hold an empty object here, because Load leaves it untouched when there
    // is no usable file.
    Load();
}

// Defaulted here because unique_ptr needs the complete Json type to delete it, and the header only
// forward-declares it. A moved-from store has no values object, so it must be assigned again
// before its getters or setters are used.
KeyValueFile::~KeyValueFile() = default;
KeyValueFile::KeyValueFile(KeyValueFile&&) noexcept = default;
KeyValueFile& KeyValueFile::operator=(KeyValueFile&&) noexcept = default;

std::filesystem::path KeyValueFile::PathOf(std::string_view name) {
    return Paths::DataDir() / (std::string(name) + ".json");
}

bool KeyValueFile::Exists(std::string_view name) {
    return Files::Exists(PathOf(name));
}

void KeyValueFile::Remove(std::string_view name) {
    Files::Remove(PathOf(name));
}

void KeyValueFile::Load() {
    if (!Files::Exists(path_)) return;
    std::string problem = "is damaged";
    try {
        // With exceptions turned off, bad syntax gives a discarded value. Valid JSON that is not
        // an object, such as [1], counts as damaged too, since lookups need keys.
        Json parsed = Json::parse(Files::Read(path_), nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            *values_ = std::move(parsed);
            return;
        }
    } catch (const Files::FileError& e) {
        problem = fmt::format("cannot be read ({})", e.what());
    }
    // Kept aside rather than overwritten by the next save, so that a damaged file can still be looked at.
    auto aside = path_;
    aside += ".corrupt";
    // The error_code form keeps a failed rename from throwing out of the constructor.
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    Log::Error("save file: {} {} and was moved to {}; starting empty", path_.string(), problem, aside.string());
}

bool KeyValueFile::Has(std::string_view key) const {
    return values_->contains(key);
}

namespace {

// The parser stores 5 as unsigned and -5 as signed, so each form has its own range check before
// the cast. Read as a 32-bit int, 3000000000 is above 2147483647 and gives the fallback; 5.0 is a
// float and gives it too.
template <class T>
T Integer(const Json& values, std::string_view key, T fallback) {
    auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return fallback;
    if (it->is_number_unsigned()) {
        auto v = it->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(v) : fallback;
    }
    auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return fallback;
    return static_cast<T>(v);
}

}  // namespace

int KeyValueFile::GetInt(std::string_view key, int fallback) const {
    return Integer<int>(*values_, key, fallback);
}

std::int64_t KeyValueFile::GetInt64(std::string_view key, std::int64_t fallback) const {
    return Integer<std::int64_t>(*values_, key, fallback);
}

float KeyValueFile::GetFloat(std::string_view key, float fallback) const {
    auto it = values_->find(key);
    // Whole numbers are accepted as well, so a stored 1 reads as 1.0f.
    return it != values_->end() && it->is_number() ? it->get<float>() : fallback;
}

bool KeyValueFile::GetBool(std::string_view key, bool fallback) const {
    auto it = values_->find(key);
    return it != values_->end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string KeyValueFile::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_->find(key);
    return it != values_->end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

Json KeyValueFile::GetJson(std::string_view key) const {
    auto it = values_->find(key);
    return it != values_->end() ? *it : Json();
}

// A new key is appended; an existing one keeps its place and may change type.
void KeyValueFile::SetInt(std::string_view key, int value) {
    (*values_)[std::string(key)] = value;
}
void KeyValueFile::SetInt64(std::string_view key, std::int64_t value) {
    (*values_)[std::string(key)] = value;
}
void KeyValueFile::SetFloat(std::string_view key, float value) {
    // Widened through the float's shortest decimal form, so that 0.1f is written as 0.1 and not as
    // 0.10000000149011612, and still reads back as the same float.
    std::string shortest = fmt::format("{}", value);
    double widened = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    (*values_)[std::string(key)] = widened;
}
void KeyValueFile::SetBool(std::string_view key, bool value) {
    (*values_)[std::string(key)] = value;
}
void KeyValueFile::SetString(std::string_view key, std::string_view value) {
    (*values_)[std::string(key)] = std::string(value);
}
void KeyValueFile::SetJson(std::string_view key, const Json& value) {
    (*values_)[std::string(key)] = value;
}
// Deleting a missing key does nothing. A key that is deleted and set again moves to the end.
void KeyValueFile::Delete(std::string_view key) {
    values_->erase(std::string(key));
}

void KeyValueFile::Save() const {
    // dump throws on text that is not UTF-8, and it runs before Replace, so the old file is then
    // untouched.
    Files::Replace(path_, values_->dump(2) + "\n");
}

}  // namespace Engine
