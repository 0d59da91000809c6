#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/config/AttributeValues.h"
#include "app/config/G.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

class BattleManager;
class EnemyMapObject;

// How an enemy fights: one subclass per enemy kind sits on the enemy's object beside its map object. The base runs
// the enemy's turn (regeneration, the stunned turn, the move and a quick enemy's second move), computes its blows
// and offers the standard moves that the kinds combine in their Move.
class EnemyBattleLogic : public Engine::Component {
  public:
    using AttackAttribute = AttributeValues;

    static constexpr int BaseAttackStun = 100;
    static constexpr int BaseMaxEnemyStun = 1000;
    static constexpr float DarkDayAttackRate = 1.2f;
    static constexpr double kEnemyAnimWait = 0.02;

    // One enemy blow before the move's factor: the spread r, the dark day, the enemy's attack corrections, the
    // player's defence down (as a function of the damage), the charge (x 3) and the guard (x 0.33), each truncated.
    struct AttackDamageInput {
        int attack = 0;
        float r = 1.0f;
        bool darkDay = false;
        bool powerCharged = false;
        bool playerGuard = false;
    };
    template <class Corrections, class DefenceDown>
    static int CalcAttackDamage(const AttackDamageInput& in, Corrections&& corrections, DefenceDown&& defenceDown);
    // The regeneration of one turn: a twentieth of the maximum, nothing under an anti-heal curse.
    static int RegenerationAmount(int maxHP, bool antiHealed) { return antiHealed ? 0 : maxHP / 20; }
    // The heal of a drain: drainRate x d, x 0.33 more under guard, truncated; nothing under an anti-heal curse.
    static int DrainAmount(int d, float drainRate, bool playerGuard, bool antiHealed);
    // A debuff degree under guard: a third, integer division.
    static int GuardedDegree(int degree, bool playerGuard) { return playerGuard ? degree / 3 : degree; }
    // The ability a seed gives: 0 regenerating, 1 quick, 2 fire; nothing for rarities other than 2 and 100.
    static std::optional<int> CrownAbilityOf(std::int32_t seed, int rarity);

    void SetCrownAbirity(std::int32_t seed, int rarity);
    // The enemy's whole turn; it ends the turn itself.
    Engine::Routine DoAttack();

    virtual void ChangeColor() {}
    virtual void StartBattle();
    virtual void StartTurn() {}
    virtual void EndTurn();
    virtual void BattleEnd() {}
    virtual int GetEnemyDefenceCoeff(const std::string& attributeName);
    virtual Engine::Routine Move();
    virtual int GetMaxStun() { return BaseMaxEnemyStun; }
    virtual void Regeneration();
    virtual void PlayHealEffect();
    virtual int CalcAttackDamage();
    virtual std::string GetAbilityNamePrefix();

    bool IsPowerCharged() const { return isPowerCharged; }
    void SetIsPowerCharged(bool value) { isPowerCharged = value; }
    bool IsContinuePowerCharged() const { return isContinuePowerCharged; }
    bool IsAbilityTwiceAction() const;

  protected:
    void Start() override;

    BattleManager* pBattleManager();
    EnemyMapObject* pEnemyMapObject();
    float CurrrentHPRate();

    // The standard moves.
    Engine::Routine ShowMovePanel(std::string moveName, int moveType);
    Engine::Routine WaitAnimEnd();
    Engine::Routine NormalAttack(std::optional<AttackAttribute> attr, bool showMoveName, float coeff);
    Engine::Routine ChargePower();
    Engine::Routine AimWeakSpot(int degree);
    Engine::Routine SealSkill(int degree);
    Engine::Routine RotAttack(std::optional<AttackAttribute> attr, int rotDegree);
    Engine::Routine StunAttack(std::optional<AttackAttribute> attr, int stunRate, bool showMovePanel);
    Engine::Routine HPDrain(std::optional<AttackAttribute> attr, float drainRate);

    bool isPowerCharged = false;
    bool isContinuePowerCharged = false;

  private:
    // Shows the move's name alongside the move.
    void StartMovePanel(const std::string& term);
    Engine::Routine AttackMotion();
    // The damage sound and the blow through the player's side of the damage.
    void Hit(int damage, const std::optional<AttackAttribute>& attr);
    bool PlayerGuards();
    void HealSelf(int amount);

    Engine::Handle<EnemyMapObject> enemyMapObject_;
    Engine::Handle<BattleManager> battleManager_;
};

template <class Corrections, class DefenceDown>
int EnemyBattleLogic::CalcAttackDamage(const AttackDamageInput& in, Corrections&& corrections,
                                       DefenceDown&& defenceDown) {
    float a = static_cast<float>(in.attack) * in.r;
    if (in.darkDay) a = DarkDayAttackRate * static_cast<float>(static_cast<int>(a));
    int d = static_cast<int>(a);
    d = corrections(d);
    d = defenceDown(d);
    if (in.powerCharged) d = static_cast<int>(static_cast<float>(d) * 3.0f);
    if (in.playerGuard) d = static_cast<int>(0.33f * static_cast<float>(d));
    return d;
}
