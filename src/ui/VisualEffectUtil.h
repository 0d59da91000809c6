#pragma once

namespace Quarn::VisualEffect {

// Small visuals that several systems play on the player.
class VisualEffectUtil {
  public:
    // The heal particles on the player and, when asked, the heal sound at 0.4.
    static void PlayerHealEffect(bool playSE);
};

}  // namespace Quarn::VisualEffect
