#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "story/quests/Quest.h"

class EnemyMapObject;

namespace Quarn::Quest {

// The player's quests: which master quests the player's progress has opened, the active quests in memory, and the
// watching of their conditions from what the rest of the game tells it (walking, items taken, enemies beaten, named
// actions). Everything is static, so the list and the watchers outlive scene changes; Init builds them again from the
// quest table.
class QuestManager {
  public:
    static constexpr int QuestDBColumnNum = 10;
    static constexpr std::string_view CreateTableQuery =
        "create table if not exists quest (id integer primary key autoincrement,  name text, type text, status text, "
        "condition_type text, condition_json text, reward_type text, reward_json text, progress_json text, doc_json "
        "text)";
    // Walking progress is stored every sixth distance check (every 30 s).
    static constexpr int kSaveDistanceEvery = 6;

    static inline std::vector<Quest> activeQuestList;
    static inline std::map<std::string, int> monitorTargetInventoryItemNum;
    // Metres still to walk, one entry per started walking quest, by the quest's name.
    static inline std::map<std::string, int> monitorDistance;
    static inline float sLastGotMovedDistance = 0.0f;
    static inline int checkDistanceLoopCount = 0;

    // Raised whenever the number of active quests may have changed: the notebook and the map's badge listen.
    static inline Engine::Signal<> QuestCountChanged;

    static void TryCreateDB();
    static void Init();

    // Master quests that the player's standing opens, in order.
    struct Standing {
        int level = 1;
        int expToNextLevel = 1;
        bool questMenuTutorialEnded = false;
        bool monsterHunterFlag = false;
    };
    static std::vector<std::string> UnlockableMainQuestNames(const Standing& standing);
    static Standing CurrentStanding();

    static std::vector<Quest> GetActiveQuests();
    static std::vector<Quest>& ActiveQuestList() { return activeQuestList; }
    static Quest* GetActiveQuestByName(std::string_view name);
    static std::vector<Quest> GenQuestInstanceByStatus(Quest::QuestStatus status);

    // A started quest of that name becomes claimable, with a toast.
    static void TryClearActiveQuestByName(std::string_view name);
    static void NotifyDefeatEnemy(const EnemyMapObject& enemy);
    static void NotifyDefeatEnemy(std::string_view enemyType, int rarity);
    static void CheckDistance(float movedDistanceFromStart);
    static void AddMonitorTargetInventoryItemNum(std::string_view name, int num);
    static void CountAllMonitorTargetItemsInInventory();
    // Throws for a quest that is not watched.
    static int GetActiveDistanceQuestRemainMeter(const Quest& quest);

    // Pays the reward of a claimable quest and ends it; false (and the quest stays claimable) when the loot cannot
    // take it now.
    static bool GetReward(Quest& quest);
    static void DeleteQuestByNameInDB(std::string_view name);
    // Takes the quest out of the active list and its watchers, and deletes its rows.
    static void CancelQuest(std::string_view name);
    static int CountActiveQuest();
    static void TryUpdateQuestCountUI();

    // A new general quest drawn from the seed (a merchant's): stored, watched and active; its name is given.
    static std::string AddGeneralQuest();
    static std::string AddGeneralQuest(std::int32_t seed);
    static Quest::ConditionType SelectQuestCondType();
    static Quest::RewardType SelectQuestRewardType();
    static Quest::ConditionType CondTypeOf(int draw);
    static Quest::RewardType RewardTypeOf(int draw);
    static QuestDict GenGeneralCondDict(Quest::ConditionType conditionType);
    static QuestDict GenGeneralRewardDict(Quest::RewardType rewardType);
    static QuestDict GenGeneralDocDict(Quest::ConditionType conditionType, const QuestDict& condition);

    // Forgets the in-memory state (a new game in the same process, tests).
    static void Reset();

  private:
    static void InsertUnlockedMainQuests();
    static void Monitor(const Quest& quest);
    static void TestHaveItemQuests();
    static void SaveDistanceProgress();
};

}  // namespace Quarn::Quest
