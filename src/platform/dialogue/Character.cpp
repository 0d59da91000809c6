/*
 * Keeps the declared characters in one process-wide map, keyed by name and made at its first use.
 * Registering a name again overwrites the entry in place, so pointers from Find last until Clear.
 */
#include "platform/dialogue/Character.h"

#include <map>

namespace Engine::Dialogue {

namespace {
std::map<std::string, Character, std::less<>>& Characters() {
    static std::map<std::string, Character, std::less<>> characters;
    return characters;
}
}  // namespace

const Character* Character::Find(std::string_view name) {
    auto it = Characters().find(name);
    return it == Characters().end() ? nullptr : &it->second;
}

void Character::Register(Character character) {
    std::string key = character.name;
    Characters().insert_or_assign(std::move(key), std::move(character));
}

void Character::Clear() {
    Characters().clear();
}

}  // namespace Engine::Dialogue
