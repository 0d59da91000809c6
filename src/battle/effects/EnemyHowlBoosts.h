#pragma once

#include <cstdint>
#include <string>

#include "battle/effects/EnemyEffectInterfaces.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// The boosts a snow-wolf leader's howl gives the wolves around it. They last 90 s of clock time, in battle or out
// of it, and a second howl of the same kind within that time adds its level to the first.
class EnemyHowlBoost : public Engine::Component, public IEnemyEffect {
  public:
    static constexpr int DefaultPeriod = 90;

    int Level() const { return level_; }
    std::int64_t EndTime() const { return endTime_; }
    std::string GetText4UI() override;

  protected:
    // The level of the degree plus those of the older boosts of the same class, which go.
    template <class T>
    void InitBoost(T& self, int degree);
    void Start() override;
    virtual const char* TermName() const = 0;

    int level_ = 1;
    std::int64_t endTime_ = 0;

  private:
    Engine::Routine WatchEnd();
};

class EnemyHowlAttackBoost final : public EnemyHowlBoost, public IEnemyAttackCorrection {
  public:
    void Init(int degree);
    // attack x (1 + 0.3 x level).
    static int AttackDamage(int damage, int level);
    int CalcEnemyAttackDamage(int damage) override { return AttackDamage(damage, level_); }

  protected:
    const char* TermName() const override { return "StatusDesc/howl_attack_boost"; }
};

class EnemyHowlDefenceBoost final : public EnemyHowlBoost, public IEnemyDamageCorrection {
  public:
    void Init(int degree);
    // taken x max(0, 1 - 0.2 x level): nothing gets through from level 5.
    static int TakenDamage(int damage, int level);
    int CalcEnemyDamage(int damage) override { return TakenDamage(damage, level_); }

  protected:
    const char* TermName() const override { return "StatusDesc/howl_defence_boost"; }
};

// Quicker feet in a field; the pace stays after the boost ends.
class EnemyHowlMoveBoost final : public EnemyHowlBoost {
  public:
    void Init(int degree);
    static float SpeedBuffRate(int level) { return 1.0f + 0.4f * static_cast<float>(level); }

  protected:
    const char* TermName() const override { return "StatusDesc/howl_move_boost"; }
};
