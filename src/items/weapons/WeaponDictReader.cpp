/*
 * Checks and converts single entries of a weapon's dictionary. Text does the lookup and the type
 * check, and Int and WeaponType build on it, so they share its errors. AttributeList checks its
 * array itself. Failures are thrown, with no default value returned.
 */
#include "items/weapons/WeaponDictReader.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Enum.h"

namespace Quarn::Item::Weapons::WeaponDictReader {

std::string Text(const nlohmann::ordered_json& dictionary, std::string_view key) {
    auto it = dictionary.find(key);
    if (it == dictionary.end()) throw std::invalid_argument("the weapon has no \"" + std::string(key) + "\"");
    if (!it->is_string()) throw std::invalid_argument("the weapon's \"" + std::string(key) + "\" is no text");
    return it->get<std::string>();
}

// The second argument only names the value in the error message.
int ParseDecimal(std::string_view text, std::string_view what) {
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars accepts a minus but no plus, so a leading plus is skipped first.
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up: "12a" stops before the end, "2147483648" is out of range for
    // a 32-bit int, and an empty text or a lone "+" leaves nothing to read. Leading spaces fail as
    // well, since from_chars skips none.
    if (begin == end || ec != std::errc() || ptr != end)
        throw std::invalid_argument("\"" + std::string(what) + "\" is not a decimal number: " + std::string(text));
    return value;
}

int Int(const nlohmann::ordered_json& dictionary, std::string_view key) {
    return ParseDecimal(Text(dictionary, key), key);
}

G::WeaponType WeaponType(const nlohmann::ordered_json& dictionary) {
    return Engine::ParseEnumOrThrow<G::WeaponType>(Text(dictionary, "weapon-type"));
}

std::vector<G::AttributeType> AttributeList(const nlohmann::ordered_json& dictionary) {
    auto it = dictionary.find("attribute_list");
    if (it == dictionary.end() || !it->is_array())
        throw std::invalid_argument("the weapon's \"attribute_list\" is missing or no list");
    std::vector<G::AttributeType> types;
    // One bad name rejects the whole list; duplicates are kept, and callers deal with them.
    for (const auto& name : *it) {
        if (!name.is_string())
            throw std::invalid_argument("the weapon's \"attribute_list\" holds a value that is no text");
        types.push_back(Engine::ParseEnumOrThrow<G::AttributeType>(name.get<std::string>()));
    }
    return types;
}

}  // namespace Quarn::Item::Weapons::WeaponDictReader
