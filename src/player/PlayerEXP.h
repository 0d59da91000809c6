#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

class EnemyMapObject;
struct PlayerStatusSignals;

namespace Quarn::Player {

// The player's experience, the level it gives (1 to 24), the level gates that hold the player at the top of a level
// until a strong enemy is beaten, and the extra experience gathered at the top level.
class PlayerEXP {
  public:
    // Entry n - 1 is the highest experience that still counts as level n.
    static constexpr std::array<int, 23> nextLeveEXPArray{9,    21,   36,   54,    84,    144,   234,  354,
                                                          500,  800,  1250, 1850,  2750,  3750,  4750, 5750,
                                                          6750, 8000, 9250, 11250, 13250, 16250, 19250};
    static constexpr int MaxLevel = static_cast<int>(nextLeveEXPArray.size()) + 1;

    // Enemy rarities the gates and the experience know.
    static constexpr int RarityUniqueBoss = 0;
    static constexpr int RarityCrown = 2;
    static constexpr int RarityDungeonMaster = 100;

    // One recipe that a new level brings, as the level-up notice lists it.
    struct NewRecipe {
        std::string localizedName;
        // The crafting method; empty for plain crafting.
        std::string method;
        // Its required flag is named but not set: counted, not listed.
        bool skip = false;
    };

    // The recipes that require exactly a level, in catalogue order; installed by the crafting window.
    static inline std::function<std::vector<NewRecipe>(int level)> newRecipesAtLevel;

    PlayerEXP() = default;
    virtual ~PlayerEXP() = default;

    int EXP();
    int ExEXP();
    // In memory only; AddExEXP saves.
    void SetExEXP(int value);
    virtual int Level();
    virtual int CalcPlayerLevel();
    static int LevelOf(int exp);

    // The highest experience of the level (the current experience at the top level); without isRetTotal, what is
    // still needed to fill it.
    int CalcNextEXP(int level, bool isRetTotal);
    static bool IsLevelMax(int level) { return level >= MaxLevel; }

    // Applies the level gates; signals may be absent.
    void AddEXP(int amount, int enemyLevel, int enemyRarity, PlayerStatusSignals* signals);
    // Adds (or with a negative amount spends) extra experience and saves it; saturates at the 32-bit range.
    void AddExEXP(int amount);
    void UpdateEXPRecord();
    void UpdateExEXPRecord();

    // Base by the level difference, times the rarity factor, times the experience rates, rounded up.
    static int CalcEXPAmount(int enemyLevel, int enemyRarity, int playerLevel, float rate);
    int CalcEXPAmountByEnemy(const EnemyMapObject& emo);
    // The gain that the gates let through from exp at level (never negative for a non-negative amount).
    static int GatedAmount(int amount, int enemyLevel, int enemyRarity, int level, int exp);

    void CheckLevelUP(int beforeLevel, int curerntLevel, PlayerStatusSignals* signals);
    static std::string GenLevelUPMSG(int newLevel, int oldLevel, const std::vector<NewRecipe>& recipes);

  protected:
    virtual void InitQuestManager();

  private:
    void SetEXP(int value);

    int exp_ = -1;
    int exEXP_ = -1;
    int cacheLevel_ = -1;
};

}  // namespace Quarn::Player
