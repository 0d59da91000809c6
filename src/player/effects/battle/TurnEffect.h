#pragma once

#include <optional>
#include <string>
#include <utility>

#include "player/effects/AbstractPlayerEffect2.h"

// A battle status counted in the player's turns: one turn goes at each end of the player's turn, and the effect ends
// at none left or with the battle.
class TurnEffect : public AbstractPlayerEffect2 {
  public:
    int RemainTurn() const { return remainTurn; }
    // At 0 turns or fewer the effect ends at the end of the frame.
    virtual void DecreasRemainTurn(int num);

    void OnPlayerTurnEnd() override { DecreasRemainTurn(1); }
    void OnBattleEnd() override { RemoveAtFrameEnd(); }
    std::optional<std::string> GetLocalizedRemainTime() override { return GenLocalizedRemainTurn(remainTurn); }

  protected:
    explicit TurnEffect(int turns) : remainTurn(turns) {}

    // Adds up the levels of the other effects of this class on the holder and ends them at the end of the frame.
    template <class T>
    int TakeOverLevels(T& self);

    // The shared start of a status that stacks and lasts longer the stronger it is (stun, frozen): the levels of
    // earlier ones of its class add to the degree's level, and each level past the first adds a turn. A level of 0
    // ends it at once.
    template <class T>
    void InitStacking(T& self, int level, int turns, TagSet tags);

    int remainTurn;
};

template <class T>
void TurnEffect::InitStacking(T& self, int level, int turns, TagSet tags) {
    SetTags(std::move(tags));
    const int total = TakeOverLevels(self) + level;
    remainTurn = turns;
    SetLevel(total);
    remainTurn = turns + total - 1;
    if (total == 0) RemoveNow();
}

template <class T>
int TurnEffect::TakeOverLevels(T& self) {
    int sum = 0;
    for (T* other : Owner().template GetComponents<T>()) {
        // One already on its way out has handed its level over before.
        if (other == &self || other->IsRemoving()) continue;
        sum += other->Level().value_or(0);
        other->RemoveAtFrameEnd();
    }
    return sum;
}
