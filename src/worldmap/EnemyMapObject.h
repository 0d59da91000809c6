#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/config/G.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"
#include "worldmap/MapObject.h"

class EnemyBattleLogic;
namespace Engine {
class Light;
}
class EntityHUD;

// An enemy of the world map or of a field, and the enemy of a battle against it. It shows its name and level
// over its head, watches how much it has noticed the player, draws a ring round itself once it has, and starts a
// battle when tapped within reach or when the player stays inside that ring for 3 s. Beaten, it fades, scatters
// its drops and is stored as dead.
class EnemyMapObject : public MapObject {
  public:
    static constexpr int MaxNoticeGauge = 100;
    static constexpr float Disturb2BattleWait = 3.0f;
    static constexpr double kFadeStepWait = 0.02;
    static constexpr double kWaitBeforeFading = 1.5;
    static constexpr float kDeadFadeSec = 1.2f;
    static constexpr const char* dropParticlePath = "Prefabs/DropItemParticle";
    static constexpr const char* kRingPath = "Prefabs/EnemyAccessRange";
    static constexpr glm::vec3 kRingYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f};
    // Gauge after an escape: one short of noticing again.
    static constexpr int kEscapedNoticeGauge = 99;

    // 0 unique boss, 1 normal, 2 crowned, 5 rare, 100 dungeon master, 1000 the raid dragon.
    int rarity = 1;
    int level = 1;
    int attack = 0;
    G::EnemyType enemyType = G::EnemyType::none;
    // The HP left in the running battle.
    int hp = 0;
    int maxHP = 0;
    std::int32_t seed = 0;
    // Unix seconds after which the enemy leaves the map; the battle holds it off while it runs.
    std::int32_t expireTime = 0;
    std::string enemyName;
    // Attribute name to defence coefficient in percent as text, in the order of the enemy JSON.
    std::vector<std::pair<std::string, std::string>> attributeCoeff;
    // The attribute names the player has revealed, in the order revealed.
    std::vector<std::string> openedAttributeNames;
    bool isAlive = true;
    // The distance within which an enemy that has noticed the player holds the player up.
    float disturbRange = 0.0f;
    // Seconds the player has stood inside the ring since it last left.
    float disturbingTime = 0.0f;
    bool generalFieldMode = false;
    // Noticed the player: the ring shows exactly while this holds, outside a battle.
    bool isNoticed = false;
    std::uint8_t noticeGauge = 0;

    void Init(std::int64_t id, float lat, float lon, std::int32_t rowSeed, std::int32_t rowExpireTime,
              const std::string& json, bool inField);

    // ---- properties ----
    int HP() const { return hp; }
    // Kept within 0 and the maximum.
    void SetHP(int value) { hp = std::clamp(value, 0, std::max(0, maxHP)); }
    int MaxHP() const { return maxHP; }
    void SetMaxHP(int value) { maxHP = std::max(0, value); }
    int Attack() const { return attack; }
    void SetAttack(int value) { attack = value; }
    bool Live() const { return isAlive; }
    void SetLive(bool value) { isAlive = value; }
    int Level() const { return level; }
    int Rarity() const { return rarity; }
    G::EnemyType EnemyType() const { return enemyType; }
    const std::string& Name() const { return enemyName; }
    // Within the player's reach on the ground.
    bool InPlayerCircle() const;
    // The coefficient text of an attribute name, or nothing.
    const std::string* AttributeCoeffOf(const std::string& name) const {
        for (const auto& [key, value] : attributeCoeff)
            if (key == name) return &value;
        return nullptr;
    }

    // ---- the battle's start ----
    void OnClick() override;
    // Makes this the battle's enemy and tries to start; on a start, the enemy turns to the avatar and the close-up
    // camera zooms in.
    bool StartBattle(bool inField);
    // The intensity of the close-up's light when `sun` lights the scene: more the darker the hour.
    static float BattleKeyLight(const Engine::Light* sun);
    // The enemy's own start, after the player stood 3 s in its ring; silent when anything stands in the way.
    void TryBattle2Player();

    // ---- the notice ----
    // Halved under the silent-move gem; at the maximum the enemy notices the player and shows its ring.
    void AddNoticeGauge(std::uint8_t value);
    void NoticePlayer();
    // The player manager's disturb test: whether a noticing enemy holds the player up at that distance; a player
    // outside the ring starts its timer again.
    bool CheckInDisturbRangeFromPlayerManager(float distance);
    void ShowRing(bool show);
    void ShowRingIfNotice();
    Engine::Object* Ring() const { return enemyRing_.Get(); }
    void PlayerEscaped2Map();

    // ---- the end ----
    // The death: the ring hidden, the fade, the drops, the end action, and the object gone. Stored as dead before
    // the fade begins, so that leaving the game mid-fade does not bring the enemy back.
    Engine::Routine Dead(bool withAnimation, std::function<void(Engine::Object&)> onEndFade);
    Engine::Routine Fading(float fadeSec);
    void SetDeadInDB();
    bool IsDying() const { return dying_; }
    // A random spot around `basePos` for a drop, drawn from the shared generator.
    static glm::vec3 GetDropItemPos(const glm::vec3& basePos, bool inDungeon);
    // How many drops a rarity gives for a draw, before the reward correction; throws for a rarity without drops.
    static int DropCount(int rarity);
    // The drops' item rarity by the enemy's rarity.
    static int DropItemRarity(int rarity);
    // The disturb radius: the parameters' distance for the level and rarity, through the ring sizer.
    static float DisturbRangeOf(int level, int rarity);

    // ---- texts ----
    static std::string GenEnemyHUDText(const std::string& name, int rarity, int level,
                                       const std::string& abilityNamePrefix, bool useColorTag, bool useSprite);
    void UpdateHUDInfo();
    EntityHUD* HUD() const { return entityHUD_.Get(); }
    void AddOpendAttributeName(const std::string& name);
    void OpenAllAttributeNames();
    std::string GetOpenedAttributeInfo() const;
    std::string GetEffectInfo() const;

    EnemyBattleLogic* GetBattleLogic() const;
    // Busy only while its battle runs or it is dying: an enemy the player fled from still expires.
    bool IsBusy() const override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void SetRingColour(const glm::vec3& colour);
    void DropItems();
    Engine::Routine ZoomBattleCamera(Engine::Handle<Engine::Object> cameraPoint);
    static Engine::Object* Avatar();

    Engine::Handle<Engine::Object> enemyRing_;
    Engine::Handle<EntityHUD> entityHUD_;
    Engine::Signal<>::Connection languageConnection_;
    bool dying_ = false;
};
