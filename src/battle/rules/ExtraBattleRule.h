#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Enum.h"

class BattleManager;
class EnemyMapObject;
namespace Engine {
class Object;
}

namespace Quarn::Battle {

// A rule that takes over how one battle ends.
class AbstractExtraBattleRule {
  public:
    ENGINE_NESTED_ENUM(RuleType, int, dragon_hunter_event = 0)

    explicit AbstractExtraBattleRule(BattleManager& battleManager) : battleManager_(battleManager) {}
    virtual ~AbstractExtraBattleRule() = default;
    virtual void OnWin() {}
    virtual void OnLose() {}
    virtual void OnSuccessEscape() {}

  protected:
    BattleManager& Battle() const { return battleManager_; }

  private:
    BattleManager& battleManager_;
};

// The raid dragon: whatever the outcome the damage dealt counts toward the event, the dragon flies off and leaves
// a dragon chest.
class DragonHunterEventBattleRule final : public AbstractExtraBattleRule {
  public:
    using AbstractExtraBattleRule::AbstractExtraBattleRule;
    // It climbs out of sight over the map before it goes.
    static constexpr float kFlyAwayHeight = 200.0f;
    static constexpr float kFlyAwaySec = 7.0f;
    // Maximum HP less HP, within 0 and the maximum.
    static int TotalDamage2EnemyInTheBattle(const EnemyMapObject& enemy);
    // The dragon's prize, the end of its death routine: a drop that holds a dragon chest, its sparkles magenta, at a
    // drop spot drawn after reseeding from the clock, so that it differs from player to player.
    static Engine::Object* LeaveDragonChest(Engine::Object& enemy);
    void OnWin() override;
    void OnLose() override;
    void OnSuccessEscape() override;

  private:
    void CountDamage();
    void FlyAwayAndLeaveChest();
    void ResetGaugeAndSubmit();
};

class BattleRuleGenerator {
  public:
    // Throws std::logic_error for a kind without a rule.
    static std::unique_ptr<AbstractExtraBattleRule> Genenrate(AbstractExtraBattleRule::RuleType ruleType,
                                                              BattleManager& battleManager);
};

// The dungeon master grows with the crystals left in its dungeon and clears the dungeon when beaten.
class DungeonMasterBattleHandler {
  public:
    struct Params {
        int maxHP = 0;
        int attack = 0;
    };
    static inline int OriginMaxHP = 0;
    static inline int OriginAttack = 0;

    // HP x 1.5 from one crystal and again from two, attack x 1.5 from three and again from four; each truncated.
    static Params Scale(Params origin, int crystalNum);
    // Keeps the values, scales them and fills HP.
    static void DungeonMasterSetting(EnemyMapObject& enemy, int crystalNum);
    // The kept values again, HP within the maximum.
    static void ResetParam(EnemyMapObject& enemy);
    // Clears the field when the beaten master was its only one.
    static void OnPlayerWin(int enemyLevel, int playerLevel);
    // The enemies of rarity 100 in the scene, the one just beaten included.
    static int CountDungeonMasters();
    // Which of the living chests a win over a weaker master removes: the first stays, each other goes when its
    // draw is above 0.125. Draws from the shared generator as it stands.
    static std::vector<bool> ChestsToRemove(std::size_t chestNum);
};

}  // namespace Quarn::Battle
