/*
 * Loads quests from the quest table by status: both public methods hand a fixed query to Select,
 * which binds the status's name to the placeholder and builds a Quest from each row.
 */
#include "story/quests/SqlQuestRepository.h"

#include "app/db/DBHelper.h"
#include "platform/core/Log.h"

namespace Quarn::Quest {

namespace {

// The queries select every column, so this has to follow the table: id through doc_json make 10.
constexpr int kQuestDBColumnNum = 10;

std::vector<Quest> Select(std::string_view query, Quest::QuestStatus status) {
    std::vector<Quest> quests;
    for (const auto& row :
         DBHelper::Read(DBHelper::QuestDBPath(), query, {Engine::EnumName(status)}, kQuestDBColumnNum)) {
        // One damaged row costs only itself.
        try {
            quests.push_back(Quest::FromRow(row));
        } catch (const std::exception& e) {
            Engine::Log::Error("{0}", e.what());
        }
    }
    return quests;
}

}  // namespace

std::vector<Quest> SqlQuestRepository::GetQuestByStatus(Quest::QuestStatus status) {
    return Select("select * from quest where status = ?", status);
}

std::vector<Quest> SqlQuestRepository::GetQuestByOtherStatus(Quest::QuestStatus status) {
    return Select("select * from quest where status != ?", status);
}

}  // namespace Quarn::Quest
