#pragma once

#include "player/effects/battle/TurnEffect.h"

// Frost in battle: the player loses turns as when stunned. Frost stacks: a new frost adds the levels of the ones
// before it.
class FrozenEffect final : public TurnEffect {
  public:
    static constexpr int DefaultRemainTurn = 1;

    FrozenEffect() : TurnEffect(DefaultRemainTurn) {}

    void Init(int degree, int remainTurn);
    static int CalcLevel(int degree);

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
};
