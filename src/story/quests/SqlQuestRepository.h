#pragma once

#include <vector>

#include "story/quests/Quest.h"

namespace Quarn::Quest {

// Reads quests from the quest table by their status.
class IQuestRepository {
  public:
    virtual ~IQuestRepository() = default;
    virtual std::vector<Quest> GetQuestByStatus(Quest::QuestStatus status) = 0;
    virtual std::vector<Quest> GetQuestByOtherStatus(Quest::QuestStatus status) = 0;
};

// The table `quest` of the quest database, in the order the database gives the rows.
class SqlQuestRepository final : public IQuestRepository {
  public:
    std::vector<Quest> GetQuestByStatus(Quest::QuestStatus status) override;
    std::vector<Quest> GetQuestByOtherStatus(Quest::QuestStatus status) override;
};

}  // namespace Quarn::Quest
