#pragma once

#include <cstdint>

#include "story/minievents/IRunable.h"

// The scripts of the very quick events: a few lines of talk and an outcome that needs no choice.
namespace MiniEvent {

// Gold on the road, or a pickpocket: half the time the player loses up to 75 gold a level, else finds up to twice
// that. Reseeded from the clock, so every tap is a new toss.
class PickGold final : public RunableBase {
  public:
    // v decides loss or gain (below 0.5 a loss), r in 0.5..1.5 scales it; truncated toward zero.
    static int CalcGold(float v, int level, float r);
    void Run() override;

  private:
    int gold_ = 0;
};

// A rest at a roadside shelter: a good rest heals fully, a bad one costs a quarter of HP and WP (never the last HP).
// The ear-spirit gem wards off the bad rest.
class RestArea final : public RunableBase {
  public:
    struct Change {
        int hp = 0;
        int wp = 0;
        bool heal() const { return hp >= 0 && wp >= 0; }
    };
    static Change CalcChange(bool goodRest, int hp, int maxHP, int wp, int maxWP);
    void Run() override;

  private:
    Change change_;
    bool blocked_ = false;
};

// A rumour of an artifact: the next artifact cube of a field gives one.
class ArtifactRumorEvent final : public RunableBase {
  public:
    void Run() override;
};

// A look from a hilltop: the player perceives what lies around for a while.
class PickAroundMapEvent final : public RunableBase {
  public:
    void Run() override;
};

// Word of a crop in demand: that crop sells dearer for ten minutes, whatever the player says.
class VegetablePriceRiseEvent final : public RunableBase {
  public:
    static constexpr int Duration = 600;
    void Run() override;
};

}  // namespace MiniEvent
