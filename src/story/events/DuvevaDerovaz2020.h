#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}

namespace Quarn::GameEvent {

// The dragon raid: every player fights one shared ancient red dragon whose hit points the server keeps. The soldier's
// talk lets a player join; each battle won while the raid runs fills the player's gauge, and a full gauge calls the
// dragon onto the map. A battle against it takes one share of its hit points, and the damage the player dealt joins a
// total that goes to the server for the ranking.
class DuvevaDerovaz2020 {
  public:
    static constexpr std::string_view Name = "DuvevaDerovaz2020";
    static constexpr int EnemyLevel = 7;
    static constexpr int MaxDragonGauge = 10;
    static constexpr std::string_view EnemyName = "ancient_red_dragon";
    static constexpr std::string_view ModelPath = "Prefabs/Enemy/EventAncientRedDragon";
    // The raid dragon's enemy rarity.
    static constexpr std::string_view Rarity = "1000";
    static constexpr std::string_view EvnetProgressFlag = "DuvevaDerovaz2020_progress";
    static constexpr std::string_view DragonGaugeFlag = "DuvevaDerovaz2020_dragon_gauge";
    static constexpr std::string_view TotalDamageFlag = "DuvevaDerovaz2020_total_damage";
    static constexpr std::string_view UIPrefabPath = "Prefabs/UI/EventScoreCanvas";

    // What the server tells of the dragon.
    struct DragonHPInfo {
        std::int32_t maxHP = 0;
        std::int32_t remainHP = 0;
        std::int32_t oneBattleHP = 0;
        bool operator==(const DragonHPInfo&) const = default;
    };

    ENGINE_NESTED_ENUM(Progress, int, start = 0, join = 100, win = 200)

    // The hit points last handed to TryCreateEnemy.
    static DragonHPInfo MyDragonHpInfo;

    static Progress GetProgress();
    static void SetProgress(Progress progress);

    static int GetTotalDamage();
    // Kept as it was when the sum would not fit.
    static void AddTotalDamage(int newDamage);

    static int GetDragonGauge();
    // 1 or more when the gauge is full.
    static float GetDragonGaugeRate();
    static void AddDragonGauge(int x);
    static void ResetDragonGauge();
    // Every battle won while the raid runs fills the gauge by one, whatever the enemy.
    static void OnDefeatEnemy();

    // The battles the dragon still needs: remaining / one battle (0 without a share), plus one.
    static int GaugeNum();
    static int GaugeNum(const DragonHPInfo& info);

    static bool OnMap();
    // The reply of "/dragon_hunter2020/remain-hp": three whole numbers, "max,remain,one battle". Nothing for any
    // other text.
    static std::optional<DragonHPInfo> ParseHPInfo(std::string_view body);
    // The server's "/dragon_hunter2020/remain-hp" and ranking page, on its port 55555.
    static std::string RemainHPURL();
    static std::string RankingURL();
    // The raid's help page in the game's language.
    static std::string EventDetailURL(bool japanese);

    // The event dragon 75 m east of the avatar, in place of any level boss, for this run of the map only; nothing
    // outside the map or where the spot is water.
    static Engine::Object* TryCreateEnemy(const DragonHPInfo& info);
    static std::string MakeParamJson(int maxHP);
    static std::map<std::string, std::string> GenAttributeInfo();
    static constexpr int EnemyAttack = static_cast<int>(EnemyLevel * 1.8);

    // Sends the total to the server with the nickname; the player hears of the outcome by a toast.
    static void SubmitTotalDamage();
    static void StartTalkMiniEvent();
    static void ShowUI();

  private:
    static inline Engine::Handle<Engine::Object> generatedDragon_{};
};

}  // namespace Quarn::GameEvent
