#pragma once

#include <cstdint>

#include "platform/core/Enum.h"

// The player's virtue: good deeds raise it, bad ones lower it, and it sorts the player into seven reputations that
// guardians and watchers of the fields judge by.
class PlayerVirture final {
  public:
    ENGINE_NESTED_ENUM(Reputation, int, devil = 0, very_bad = 1, bad = 2, normal = 3, good = 4, very_good = 5, god = 6)

    static constexpr int DevilValue = -100000;
    static constexpr int VeryBadValue = -20000;
    static constexpr int BadValue = -3000;
    static constexpr int NormalValue = 2000;
    static constexpr int GoodValue = 10000;
    static constexpr int VeryGoodValue = 100000;
    // Added when a quest ends.
    static constexpr int ValueQuestEnd = 20;

    explicit PlayerVirture(int virture = 0) : value_(virture) {}

    int Value() const { return value_; }

    // A sum that would leave the 32-bit range is logged and not applied (no toast either). With a toast, a gain
    // praises the player and anything else blames them; the virtue tutorial is offered first.
    void Add(int x, bool withToast);
    Reputation GetReputation() const { return ReputationOf(value_); }
    static Reputation ReputationOf(int value);

  private:
    int value_;
};
