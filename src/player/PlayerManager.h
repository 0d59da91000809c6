#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "player/IPlayerParam.h"
#include "player/PlayerEXP.h"
#include "player/PlayerSkillPoint.h"
#include "player/PlayerStatusSignals.h"
#include "player/PlayerVirture.h"

namespace Engine {
class Object;
class Collider;
}  // namespace Engine
namespace Quarn::Player {
class PlayerMapRoutines;
}
namespace Quarn::WorldMap::Areas {
enum class AreaType : int;
}
class EnemyMapObject;

// The holder of the player's saved status in the current scene, on the scene's "Manager" object: HP, WP, fullness,
// the stun gauge, money, rare stones, virtue, body weight and the last sleep, with the limits that follow from them.
// Each scene that has one loads the statuses again when it starts; the store is the truth. Every adding operation
// loads first and saves at once; the HP, WP and stun setters stay in memory until the next save of that status.
class PlayerManager : public Engine::Component, public IPlayerParam {
  public:
    static constexpr int DefaultMaxStun = 1000;
    static constexpr std::int64_t SleepCoolSec = 300;
    static constexpr int kHungryThre = 250;
    static constexpr int kStarvingThre = 50;
    static constexpr int DefaultMAXInventory = 100;
    static constexpr int kWPDistance = 100;
    static constexpr int kObserveCost = 1;
    static constexpr int kDefaultMaxHunger = 1000;
    static constexpr int MaxGeneralQuest = 5;
    static constexpr int kDefaultWeight = 60;

    PlayerManager();
    ~PlayerManager() override;

    // The scene's player manager, looked up again once the cached one has gone; nothing when the scene has none.
    static PlayerManager* Instance();

    // ---- the interfaces ----
    void AddHP(int amount) override;
    int HP() override;
    int MaxHP() override;
    void AddWP(int amount) override;
    int WP() override;
    int MaxWP() override;
    void AddHunger(int amount) override { AddHunger(amount, false); }
    int Hunger() override;
    int MaxHunger() override { return kDefaultMaxHunger; }
    int VirtureValue() override;
    PlayerVirture::Reputation GetReputation() override;

    // ---- statuses ----
    // Clamped to 0 to the maximum; not saved.
    void SetHP(int value);
    void SetWP(int value);
    void SetHunger(int value);
    // A negative amount is halved while the full-stomach gem acts, unless ignoreCorrection.
    void AddHunger(int amount, bool ignoreCorrection);
    int Stun();
    int MaxStun() const { return DefaultMaxStun; }
    void SetStun(int value);
    // At 0 with applyStunEffect the player is stunned (or the noisy bird refills the gauge).
    void AddStun(int amount, bool applyStunEffect);
    int Money();
    // Saturates at the 32-bit range; with notAllowMinus a negative result becomes 0.
    void AddMoney(int amount, bool notAllowMinus);
    int RareStone();
    // Saturates at the 32-bit range; callers check that the player can pay.
    void AddRareStone(int amount);
    float Weight();
    // Refuses 0 or less; stores the whole kilograms, at least 1.
    void SetWeight(float value);
    std::int64_t LastSleepUnixTime();
    void SetLastSleepUnixTime(std::int64_t value);
    int ObserveCost() const { return kObserveCost; }

    void UpdateVirtureRecord();
    void UpdateHPRecord();
    void UpdateWPRecord();
    void UpdateLastSleepRecord();
    void UpdateHungerRecord();
    void UpdateMoneyRecord();
    void UpdateRareStoneRecord();
    void UpdateWeightRecord();
    // Virtue, HP, WP, last sleep and fullness.
    void UpdateIntStatusRecords();
    // Does nothing once loaded.
    void LoadStatus();
    bool IsStatusLoaded() const { return isLoadStatus_; }

    // ---- limits ----
    int MaxInventory() const { return DefaultMAXInventory + additionalInventory_; }
    int RemainInventorySpace();
    void UpdateAdditionalInventoryNum();
    // Recomputes the max HP and WP bonuses of the status effects.
    void UpdateStatusEffect(bool updateUI);
    float AccessRange() const { return accessRange_; }
    void SetAccessRange(float value) { accessRange_ = value; }
    bool IgnoreAccessRange() const { return ignoreAccessRange_; }
    void SetIgnoreAccessRange(bool value) { ignoreAccessRange_ = value; }
    float GetTotalAccessRange();
    bool IsInRange(float x, float y, float z);
    // The avatar of the world map, or the field player; nothing when the scene has neither.
    Engine::Object* AvatarTransform();
    Engine::Object* ModelTransform();

    // ---- experience ----
    int PlayerLevel();
    int EXP();
    int ExEXP();
    void AddEXP(int amount, int enemyLevel, int enemyRarity);
    void AddEXPByEnemy(const EnemyMapObject& emo);
    void AddExEXP(int amount);
    int CalcNextEXP(bool isRetTotal);
    static bool IsLevelMax(int level) { return Quarn::Player::PlayerEXP::IsLevelMax(level); }
    void SetTestPlayerEXP(std::unique_ptr<Quarn::Player::PlayerEXP> playerExp);

    // ---- skill points and virtue ----
    int SkillPoint();
    int GetLevelSkillPoint();
    int GetRemainSkillPoint();
    int PraySkillPoint();
    void SetPraySkillPoint(int value);
    void UpdatePraySkillPointRecord();
    void AddVirture(int amount, bool withToast);

    // ---- the world map: walking, areas and nearby enemies (player/timers/) ----
    // Metres walked today.
    float Movedistance() const;
    void SetMovedistance(float value);
    void ResetMoveDistance() { SetMovedistance(0.0f); }
    float KCal() const;
    static float MovedDistanceFromSceneStart();
    Quarn::WorldMap::Areas::AreaType LastArea() const;
    Quarn::WorldMap::Areas::AreaType CurrentArea() const;
    // A noticing enemy holds the player up: map objects refuse to be used.
    bool IsDisturbed() const;
    // Around the avatar; nothing without one.
    std::vector<Engine::Collider*> GetNearColliders(const glm::vec3& boxHalfSize);
    std::vector<EnemyMapObject*> GetNearEnemies(const glm::vec3& boxHalfSize);
    std::vector<EnemyMapObject*> GetDisturbingEnemies(float bHarfSize);
    void AddRandomNoticeGauge2NearEnemies(int min, int max, const glm::vec3& boxHarfSize);
    int CountAroundObjects(const std::string& tagName, float radius);
    int CountAroundObjectsWithComponent(const std::string& tagName, float radius,
                                        std::span<const char* const> compoNames);
    Quarn::Player::PlayerMapRoutines& MapRoutines();

    // The first-start kit, unless the store says it was given; safe to call again after a start cut short.
    void GiveFirstStartKitIfNew();

    PlayerStatusSignals& Signals() { return signals_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    void EnsureLoaded();
    // The hunger effect follows the fullness.
    void SyncHungerEffect();

    bool ignoreAccessRange_ = false;
    float accessRange_ = 100.0f;
    bool isLoadStatus_ = false;

    PlayerVirture virture_;
    int hp_ = INT32_MIN;
    int wp_ = -1;
    int money_ = -1;
    int rareStone_ = -1;
    int stun_ = -1;
    int hunger_ = -1;
    float weight_ = kDefaultWeight;
    std::int64_t lastSleepUnixTime_ = -1;
    int additionalInventory_ = 0;
    int maxHpBuff_ = 0;
    int maxWpBuff_ = 0;

    PlayerSkillPoint playerSkillPoint_;
    std::unique_ptr<Quarn::Player::PlayerEXP> playerExp_;
    Engine::Handle<Engine::Object> avatar_;
    Engine::Handle<Engine::Object> model_;
    PlayerStatusSignals signals_;
    std::unique_ptr<Quarn::Player::PlayerMapRoutines> mapRoutines_;
};
