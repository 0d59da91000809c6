#pragma once

class IHPParam;

namespace Quarn::Player {

// Every heal of the player's HP, made for one heal with its base amount. The healed HP is added through the
// player's AddHP, so it stops at max HP and is saved and shown at once.
class HealHPService {
  public:
    explicit HealHPService(int baseAmount) : baseAmount_(baseAmount) {}

    // The base amount through every heal modifier on the effect holder, lowest priority first (equal priorities
    // in the holder's order). Not bounded here.
    int GetHealAmount() const;
    void HealPlayer(IHPParam& player) const;
    // For the heals that no curse may lessen.
    void HealPlayerIgnoreBuff(IHPParam& player) const;

  private:
    int baseAmount_;
};

}  // namespace Quarn::Player
