/*
 * Keeps one quest in memory in step with its row in the quest table. FromRow builds a quest from
 * stored text, GenGeneralQuest inserts a row and returns the matching object, and the setters
 * change the member first and then update the row by name. Enum values are stored by their names,
 * so renaming one makes rows that hold the old name fail to load. Name generation reseeds the
 * global random generator, so a caller in the middle of its own sequence must save and restore the
 * state.
 */
#include "story/quests/Quest.h"

#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/random/RandomFunctions.h"
#include "app/status/KeyName.h"
#include "app/status/RepositoryLocator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/PlayerManager.h"
#include "player/PlayerVirture.h"

namespace Quarn::Quest {

namespace {

// The text must be one of the enum's names; `what` only tells the message which cell was wrong.
template <class E>
E ParseOrThrow(std::string_view text, bool ignoreCase, std::string_view what) {
    if (auto value = Engine::ParseEnum<E>(text, ignoreCase)) return *value;
    throw std::runtime_error("quest row: unknown " + std::string(what) + " '" + std::string(text) + "'");
}

// An empty cell and a text that is no JSON object both give an empty dict, so a damaged cell does
// not keep the row from loading.
QuestDict DictOf(const std::string& json) {
    if (json.empty()) return {};
    return QuestDict::FromJson(json).value_or(QuestDict{});
}

// Ending a quest is a good deed; with no player in the scene the stored virtue takes it.
void PraiseQuestEnd() {
    if (PlayerManager* player = PlayerManager::Instance()) {
        player->AddVirture(PlayerVirture::ValueQuestEnd, false);
        return;
    }
    auto& repo = ServiceLocator::RepositoryLocator::GetIntStatusRepository();
    // Without a stored virtue the count starts from 0.
    PlayerVirture virtue(repo.Load(Models::IntStatus::KeyName::virture, 0));
    virtue.Add(PlayerVirture::ValueQuestEnd, false);
    repo.Save(Models::IntStatus::KeyName::virture, virtue.Value());
}

}  // namespace

// Only takes over the values; nothing is written to the database.
Quest::Quest(std::int64_t id, std::string name, QuestType type, QuestStatus status, ConditionType conditionType,
             QuestDict condition, RewardType rewardType, QuestDict reward, QuestDict progress, QuestDict doc)
    : id_(id),
      questName_(std::move(name)),
      questType_(type),
      status_(status),
      conditionType_(conditionType),
      conditionDict_(std::move(condition)),
      rewardType_(rewardType),
      rewardDict_(std::move(reward)),
      progressDict_(std::move(progress)),
      docDict_(std::move(doc)) {}

Quest Quest::FromRow(const std::vector<std::string>& cells) {
    // Checked before the cells are indexed. Further cells are accepted and ignored.
    if (cells.size() < 10) throw std::runtime_error("quest row: 10 cells wanted");
    // Type and status must match in case, since they are written from the enums. Condition and
    // reward types may differ in case, because master quests store them as the list file spells
    // them. An id that is no number makes stoll throw.
    return Quest(std::stoll(cells[0]), cells[1], ParseOrThrow<QuestType>(cells[2], false, "type"),
                 ParseOrThrow<QuestStatus>(cells[3], false, "status"),
                 ParseOrThrow<ConditionType>(cells[4], true, "condition type"), DictOf(cells[5]),
                 ParseOrThrow<RewardType>(cells[6], true, "reward type"), DictOf(cells[7]), DictOf(cells[8]),
                 DictOf(cells[9]));
}

// Every call with `end` adds virtue, even for a quest that has already ended, so it should be
// called once per quest.
void Quest::SetStatus(QuestStatus status) {
    status_ = status;
    DBHelper::ExeQuery(DBHelper::QuestDBPath(), "update quest set status = ? where name = ?",
                       {Engine::EnumName(status), questName_});
    if (status == QuestStatus::end) PraiseQuestEnd();
}

// The whole dict is written back, so other progress keys survive.
void Quest::SetProgressNum(int num) {
    progressDict_.Set("num", std::to_string(num));
    DBHelper::ExeQuery(DBHelper::QuestDBPath(), "update quest set progress_json = ? where name = ?",
                       {progressDict_.ToJson(), questName_});
}

// The name is not checked here; the caller makes sure it is free. The id comes from the insert,
// and no progress is written, which matches the empty dict in the returned quest.
Quest Quest::GenGeneralQuest(std::string_view name, ConditionType conditionType, const QuestDict& condition,
                             RewardType rewardType, const QuestDict& reward, const QuestDict& texts) {
    const std::int64_t id = DBHelper::Insert(
        DBHelper::QuestDBPath(),
        "insert into quest (name, type, status, condition_type, condition_json, reward_type, reward_json, doc_json) "
        "values (?, ?, ?, ?, ?, ?, ?, ?)",
        {name, Engine::EnumName(QuestType::general), Engine::EnumName(QuestStatus::start),
         Engine::EnumName(conditionType), condition.ToJson(), Engine::EnumName(rewardType), reward.ToJson(),
         texts.ToJson()});
    Engine::Log::Info("Insert general quest {0} ({1}, {2})", name, Engine::EnumName(conditionType),
                      Engine::EnumName(rewardType));
    return Quest(id, std::string(name), QuestType::general, QuestStatus::start, conditionType, condition, rewardType,
                 reward, {}, texts);
}

// The same seed and length give the same text, since the generator is reseeded first. Indexes run
// from 0 to 35 because Range leaves out its upper bound.
std::string Quest::GenRandomString(std::int32_t seed, int length) {
    Utility::DryRand(5, seed);
    Engine::Random& random = Engine::Random::Global();
    std::string out;
    for (int i = 0; i < length; ++i)
        out += RandomCharSet[static_cast<std::size_t>(random.Range(0, static_cast<int>(RandomCharSet.size())))];
    ++genStringCount;
    return out;
}

// The running count keeps calls within one frame apart: with the same time seed, counts 7 and 8
// give neighbouring seeds instead of the same name twice.
std::string Quest::GenRandomString(int length) {
    // Seeds add as unsigned.
    auto seed = static_cast<std::uint32_t>(Utility::TimeAndFrameSeed()) + static_cast<std::uint32_t>(genStringCount);
    return GenRandomString(static_cast<std::int32_t>(seed), length);
}

// Looks at rows of any status, so the name of an ended quest stays taken while its row exists.
bool Quest::NameExists(std::string_view name) {
    return DBHelper::Count(DBHelper::QuestDBPath(), "select count(*) from quest where name = ?", {name}) > 0;
}

// The name is only checked, not reserved; it stays free until a row is inserted with it.
std::string Quest::GenUniqQuestName() {
    for (int i = 0; i < 1000; ++i) {
        std::string name = GenRandomString(10);
        if (!NameExists(name)) return name;
        Engine::Log::Info("Dupilicated Name: {0}", name);
    }
    throw std::runtime_error("1000回重複したクエスト名が生成されました");
}

}  // namespace Quarn::Quest
