#pragma once

#include "player/effects/PlayerEffectBuffs.h"
#include "player/effects/battle/TurnEffect.h"

// The statuses enemies put on the player in battle, each counted down in the player's turns.

// The player loses turns. Stuns stack: a new stun adds the levels of the ones before it.
class StunEffect final : public TurnEffect {
  public:
    static constexpr int DefaultRemainTurn = 1;
    StunEffect() : TurnEffect(DefaultRemainTurn) {}

    void Init(int degree, int remainTurn);
    static int CalcLevel(int degree);

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
};

// The player's attacks weaken by a fifth a level; polishing the weapon takes levels off.
class RotEffect final : public TurnEffect, public Quarn::PlayerEffect::IDealDamageBuff {
  public:
    static constexpr int DefaultRemainTurn = 3;
    RotEffect() : TurnEffect(DefaultRemainTurn) {}

    void Init(int rotDegree, int remainTurn);
    static int CalcRotLevel(int degree);
    int Calc(EnemyMapObject* enemyMapObject, int baseDMG) override;
    // A polish item of that strength: the rot ends when it would fall below level 1.
    void OnUsePolishItem(int recovere_level);
    void DecreasRemainTurn(int num) override;

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
};

// The player's skills are sealed. A new seal keeps the higher level of the old and the new.
class SealSkillEffect final : public TurnEffect {
  public:
    static constexpr int DefaultRemainTurn = 3;
    SealSkillEffect() : TurnEffect(DefaultRemainTurn) {}

    void Init(int degree, int remainTurn);
    // Reseeds the shared generator from the frame count and the Unix time first.
    static int CalcLevel(int degree);
    // The seal's own level; the level the status list shows stays 1.
    int SealLevel() const { return sealLevel_; }

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;

  private:
    int sealLevel_ = 1;
};

// The enemy's blows land harder, by half a level.
class DefenceDownEffect final : public TurnEffect {
  public:
    static constexpr int DefaultRemainTurn = 3;
    DefenceDownEffect() : TurnEffect(DefaultRemainTurn) {}

    void Init(int degree, int remainTurn);
    static int CalcLevel(int degree);
    int CalcDamage(int damage) const;

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
};

// Potions are refused in battle for a while after one was drunk.
class PotionResistanceEffect final : public TurnEffect {
  public:
    PotionResistanceEffect() : TurnEffect(1) {}

    void Init();
    // Adds the whole turns of the value.
    void AddResistanceValue(float addValue);

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
};
