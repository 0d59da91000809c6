#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enum.h"
#include "story/quests/QuestDict.h"

namespace Quarn::Quest {

// One quest as the quest table stores it: a row found by its name, which every later write goes through.
class Quest {
  public:
    ENGINE_NESTED_ENUM(QuestType, int, main, tutorial, general)
    ENGINE_NESTED_ENUM(QuestStatus, int, start, clear, end)
    ENGINE_NESTED_ENUM(ConditionType, int, have_item, get_item, submit_item, walk_distance, walk_area, win_enemy, none)
    ENGINE_NESTED_ENUM(RewardType, int, gold, rare_stone, item, seed, none)

    static constexpr std::string_view MainQuestInfoPath = "Quest/MainQuest";
    static constexpr std::string_view RandomCharSet = "0123456789abcdefghijklmnopqrstuvwxyz";
    static inline int genStringCount = 0;

    Quest(std::int64_t id, std::string name, QuestType type, QuestStatus status, ConditionType conditionType,
          QuestDict condition, RewardType rewardType, QuestDict reward, QuestDict progress, QuestDict doc);
    // From the ten cells of a row: id, name, type, status, condition type, condition JSON, reward type, reward JSON,
    // progress JSON, text JSON. Throws on a row that names no known type or status.
    static Quest FromRow(const std::vector<std::string>& cells);

    std::int64_t Id() const { return id_; }
    const std::string& Name() const { return questName_; }
    QuestType pQuestType() const { return questType_; }
    QuestStatus Status() const { return status_; }
    ConditionType pConditionType() const { return conditionType_; }
    const QuestDict& ConditionDict() const { return conditionDict_; }
    RewardType pRewardType() const { return rewardType_; }
    const QuestDict& RewardDict() const { return rewardDict_; }
    const QuestDict& ProgressDict() const { return progressDict_; }
    const QuestDict& DocDict() const { return docDict_; }

    // In memory and in every row of the quest's name; ending a quest is a good deed.
    void SetStatus(QuestStatus status);
    // The progress "num", in memory and in every row of the quest's name.
    void SetProgressNum(int num);

    // Stores a new general quest, started and without progress, and gives it.
    static Quest GenGeneralQuest(std::string_view name, ConditionType conditionType, const QuestDict& condition,
                                 RewardType rewardType, const QuestDict& reward, const QuestDict& texts);
    // `length` characters of RandomCharSet drawn from `seed` (after five discarded draws) with the global generator.
    static std::string GenRandomString(std::int32_t seed, int length);
    static std::string GenRandomString(int length);
    // A ten-character name that no row has yet; throws after 1000 taken names.
    static std::string GenUniqQuestName();
    static bool NameExists(std::string_view name);

  private:
    std::int64_t id_;
    std::string questName_;
    QuestType questType_;
    QuestStatus status_;
    ConditionType conditionType_;
    QuestDict conditionDict_;
    RewardType rewardType_;
    QuestDict rewardDict_;
    QuestDict progressDict_;
    QuestDict docDict_;
};

}  // namespace Quarn::Quest
