#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/PlayerEffectBuffs.h"

class BattleManager;

// The effects that skills put on the player: two battle skills that last a number of hits, the long sight of the
// map, and the two passive skills that raise the maxima.
namespace Quarn::PlayerEffect {

// Harder blows for a few hits: 10 % a skill level.
class IncreaseFightSpirit final : public AbstractPlayerEffect2, public IDealDamageBuff {
  public:
    static constexpr const char* kParticlePath = "Prefabs/Particle/VolcanoExplode";
    static constexpr int DefaultCount = 5;

    void Init(int count, int level);
    // Uses up one hit; the hit that uses the last one still gets the bonus.
    int Calc(EnemyMapObject* enemyMapObject, int baseDMG) override;
    void OnBattleEnd() override { RemoveAtFrameEnd(); }

    int Count() const { return count_; }
    void SetCount(int count) { count_ = count; }
    // The skill's level; the level the status list shows stays 1.
    int FightSpiritLevel() const { return level_; }

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
    std::optional<std::string> GetLocalizedRemainTime() override { return GenLocalizedRemainCount(count_); }

  protected:
    void OnDestroy() override;

  private:
    int count_ = 1;
    int level_ = 1;
    Engine::Handle<BattleManager> battle_;
    Engine::Handle<Engine::Object> particle_;
};

// Softer blows taken for a few hits: × (0.55 − 0.05 a level), nothing from level 11 on.
class SaintShield final : public AbstractPlayerEffect2, public ITakeDamageBuff {
  public:
    static constexpr const char* kParticlePath = "Prefabs/Particle/MagicRing2";
    static constexpr int DefaultCount = 3;

    void Init(int count, int level);
    int Calc(int damage, const AttributeMap& eAtkAttribute) override;
    void OnBattleEnd() override { RemoveAtFrameEnd(); }

    int Count() const { return count_; }
    void SetCount(int count) { count_ = count; }

    std::string IconPath() const override;
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
    std::optional<std::string> GetLocalizedRemainTime() override { return GenLocalizedRemainCount(count_); }

  protected:
    void OnDestroy() override;

  private:
    int count_ = 1;
    Engine::Handle<BattleManager> battle_;
    Engine::Handle<Engine::Object> particle_;
};

// Every name label of the map shows at any distance until the end time.
class LongSight final : public AbstractPlayerEffect2, public ITimerEffect {
  public:
    static constexpr int DefaultDuration = 120;

    void Init(int endTime, TagSet tags);
    void PeriodicRun(std::int64_t currentTime) override;
    int EndTime() const override { return static_cast<int>(endTime_.value_or(0)); }

    std::string IconPath() const override { return "Icons/LongSight"; }
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
    std::optional<std::string> GetLocalizedRemainTime() override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::optional<std::int64_t> endTime_;
};

// Maximum WP + 2 a level, while the passive skill is learned.
class MindToughnessEffect final : public AbstractPlayerEffect2, public IMaxWPBuff {
  public:
    void Init(int level, TagSet tags);
    int Value() const override { return 2 * Level().value_or(0); }

    std::string IconPath() const override { return "Icons/BrainIcon"; }
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
};

// Maximum HP + 20 a level, while the passive skill is learned.
class PhysicalToughnessEffect final : public AbstractPlayerEffect2, public IMaxHPBuff {
  public:
    void Init(int level, TagSet tags);
    int Value() const override { return 20 * Level().value_or(0); }

    std::string IconPath() const override { return "Icons/MuscleIcon"; }
    std::string GetLocalizedName() override;
    std::string GetLocalizedDesc() override;
};

}  // namespace Quarn::PlayerEffect
