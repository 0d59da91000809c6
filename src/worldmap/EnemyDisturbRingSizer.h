#pragma once

#include <optional>

namespace Quarn::WorldMap {

// The size of the ring inside which a noticing enemy holds the player up: its base size with the with_shadow
// correction, read once from the skills and kept until the skills change.
class EnemyDisturbRingSizer {
  public:
    // Never below 0.
    static float Calc(float baseSize);
    // Reads the correction from the registered skill manager again.
    static void UpdateSkillCorrectionValue();

  private:
    static inline std::optional<float> skillCorrection_;
};

}  // namespace Quarn::WorldMap
