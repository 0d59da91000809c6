#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine::Dialogue {

// Someone who speaks in charts: the name a say dialog shows, its colour, and the portraits a say may pick.
// Characters are content, declared once and referred to by name from any chart.
struct Character {
    std::string name;      // the key charts use
    std::string nameText;  // what the say dialog shows (a translation term for the game's commands)
    glm::vec4 nameColor{1, 1, 1, 1};
    std::vector<std::string> portraits;  // picture paths; the first is the default

    static const Character* Find(std::string_view name);
    static void Register(Character character);
    static void Clear();
};

}  // namespace Engine::Dialogue
