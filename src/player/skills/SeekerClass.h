#pragma once

namespace Quarn::Skill {

// The factors of the seeker's dungeon skills; the forms without a level read the learned level of the scene.
class SeekerClass {
  public:
    static float CalcRichmanRate(int level) { return 1.0f + 0.035f * static_cast<float>(level); }
    static float CalcRichmanRate();
    static float CalcDungeonCombatRate(int level) { return 1.0f + 0.03f * static_cast<float>(level); }
    static float CalcDungeonCombatRate();
    static float CalcArtifactSeekerSkillRate(int level) { return 0.03f * static_cast<float>(level); }
    static float CalcArtifactSeekerSkillRate();
};

}  // namespace Quarn::Skill
