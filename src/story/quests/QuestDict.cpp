/*
 * A small text map kept as a vector of pairs, searched from the front and turned to and from JSON.
 * Writing through Set keeps each key single, which Get and ToJson rely on. The ordered JSON type
 * is used both ways so that the order of the keys survives storing and loading.
 */
#include "story/quests/QuestDict.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Quarn::Quest {

// Goes through Set, so a repeated key keeps its first place and takes its last value.
QuestDict::QuestDict(std::initializer_list<std::pair<std::string, std::string>> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

std::optional<QuestDict> QuestDict::FromJson(std::string_view json) {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    QuestDict dict;
    // A JSON 3 becomes the text "3" and true becomes "true", while a string is taken without its
    // quotes. ToJson then writes them all as strings.
    for (const auto& [key, value] : parsed.items())
        dict.Set(key, value.is_string() ? value.get<std::string>() : value.dump());
    return dict;
}

std::string QuestDict::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries_) out[key] = value;
    return out.dump();
}

bool QuestDict::Has(std::string_view key) const {
    return Get(key).has_value();
}

std::optional<std::string> QuestDict::Get(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return v;
    return std::nullopt;
}

int QuestDict::Number(std::string_view key, int fallback) const {
    std::optional<std::string> text = Get(key);
    if (!text) return fallback;
    int value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // The whole text must be the number: "12" gives 12, while "12a", " 5", an empty text or a
    // value too large for int gives the fallback.
    return ec == std::errc() && ptr == end ? value : fallback;
}

void QuestDict::Set(std::string_view key, std::string value) {
    for (auto& [k, v] : entries_)
        if (k == key) {
            v = std::move(value);
            return;
        }
    entries_.emplace_back(std::string(key), std::move(value));
}

}  // namespace Quarn::Quest
