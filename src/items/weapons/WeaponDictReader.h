#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "app/config/G.h"

namespace Quarn::Item::Weapons {

// Reads the keys of a weapon's item dictionary. Every value is a text; a missing key, a value that is no text, a
// number that is not decimal or a name that is no member is an error naming the key.
namespace WeaponDictReader {

std::string Text(const nlohmann::ordered_json& dictionary, std::string_view key);
// Decimal text, optionally signed, within 32 bits.
int Int(const nlohmann::ordered_json& dictionary, std::string_view key);
int ParseDecimal(std::string_view text, std::string_view what);
G::WeaponType WeaponType(const nlohmann::ordered_json& dictionary);
// "attribute_list" must be a list of attribute names.
std::vector<G::AttributeType> AttributeList(const nlohmann::ordered_json& dictionary);

}  // namespace WeaponDictReader

}  // namespace Quarn::Item::Weapons
