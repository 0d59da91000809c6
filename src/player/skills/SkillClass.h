#pragma once

#include <string>

#include "platform/core/Enum.h"

namespace Quarn::Skill {

// The six skill classes. A class's level is the sum of the learned levels of its skills; the thief and the seeker
// are closed until the player has shown the way for them.
class SkillClass {
  public:
    // The order in which ranks are counted and the learning window pages.
    ENGINE_NESTED_ENUM(SkillClassType, int, warrior = 0, assassin = 1, cleric = 2, adventure = 3, seeker = 4, thief = 5)

    // Successful lock pickings that open the thief class.
    static constexpr int ThiefThrshold = 20;
    // Beaten dungeon masters above which the seeker class opens.
    static constexpr int SeekerThreshold = 2;

    static bool IsUnLocked(SkillClassType type);
    // The release condition of a closed class, as the learning window shows it.
    static std::string GetLockedClassText(SkillClassType type);
    // The term of a class's display name.
    static std::string NameTerm(SkillClassType type);
};

}  // namespace Quarn::Skill
