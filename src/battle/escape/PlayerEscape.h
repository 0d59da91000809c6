#pragma once

#include <cstdint>

class BattleManager;

namespace Quarn::Battle {

// The escape of one battle: every failed attempt makes the next more likely, and items may add to it. Made anew
// at every battle start, so both last one battle.
class PlayerEscape {
  public:
    static constexpr const char* kRateTextName = "EscapeRateText";

    // The rate in percent, 0 to 100: the items' correction, 5 a necklace up to 25, 10 a level above the enemy
    // (plus 20 against a crowned enemy, 50 against any other but a unique boss), 10 an attempt.
    static int CalcEscapeSuccessRate(int playerLevel, int enemyLevel, int enemyRarity, int rateCorrect, int escapeCount,
                                     int necklaces);
    int CalcEscapeSuccessRate(int playerLevel, int enemyLevel, int enemyRarity) const;
    // Counts the attempt and rolls it on the reseeded shared generator; true on success.
    bool DoEscape(int playerLevel, int enemyLevel, int enemyRarity);
    // Writes "{0}%" into the bar's rate text.
    void UpdateEscapeRateUI(int playerLevel, int enemyLevel, int enemyRarity) const;
    void AddEscapeRateCorrect(int num) { escapeRateCorrect_ += num; }
    void AddEscapeCount(int num) { escapeCount_ += num; }
    int EscapeRateCorrect() const { return escapeRateCorrect_; }
    int EscapeCount() const { return escapeCount_; }

  private:
    std::int32_t escapeRateCorrect_ = 0;
    std::int32_t escapeCount_ = 0;
};

}  // namespace Quarn::Battle

namespace Quarn {

// The rare-stone price of a continue after a lost battle.
class GameContinue {
  public:
    static constexpr int BaseContinueRSCost = 30;
    static int GetFinalContinueRSCostOnLoseBattle(BattleManager* battleManager);
};

}  // namespace Quarn
