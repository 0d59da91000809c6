/*
 * Runs the quests from opening to payout. Init inserts the master quests that are due, loads every
 * quest not yet ended and sets up the counters; after that, game events move quests from start to
 * clear, and GetReward pays them and sets them to end. The shared state is the list of active
 * quests, the metres left by quest name and the item counts by item name. Quests are changed
 * through the list, and their setters carry the change into the table.
 */
#include "story/quests/QuestManager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/util/Utility.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/PlayerEXP.h"
#include "story/quests/MainQuestList.h"
#include "story/quests/SqlQuestRepository.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::Quest {

namespace {

using Status = Quest::QuestStatus;
using Cond = Quest::ConditionType;
using Reward = Quest::RewardType;

// Once this quest has ended, the other tutorials open.
constexpr const char* kQuestMenuTutorial = "tutorial_check_questmenu";
// One text serves as both the flag's name and the quest's name.
constexpr const char* kMonsterHunterQuest = "MonsterHunterQuestStart";

// Metres still to walk from the stored progress.
int RemainingMetres(const Quest& quest) {
    // With a "num" of 800 and a stored progress of 300, 500 metres remain; without progress, all
    // 800. SaveDistanceProgress does the reverse.
    int remain = quest.ConditionDict().Number("num");
    if (quest.ProgressDict().Has("num")) remain -= quest.ProgressDict().Number("num");
    return remain;
}

}  // namespace

void QuestManager::TryCreateDB() {
    DBHelper::ExeQuery(DBHelper::QuestDBPath(), CreateTableQuery);
}

// Clears memory only; the stored quests stay and come back with the next Init.
void QuestManager::Reset() {
    activeQuestList.clear();
    monitorTargetInventoryItemNum.clear();
    monitorDistance.clear();
    sLastGotMovedDistance = 0.0f;
    checkDistanceLoopCount = 0;
}

// ---- opening the master quests ----

std::vector<std::string> QuestManager::UnlockableMainQuestNames(const Standing& standing) {
    // Decides from the given standing alone and does not look at what is stored. Level 9 with no
    // experience missing gives the menu tutorial and main_l10_quest; level 10 gives the menu
    // tutorial and challenge1, besides what the tutorial and the flag open.
    std::vector<std::string> names{kQuestMenuTutorial};
    // The level gates: at the top of level 4, 9, 14 and 19 only the gate's boss lets the player on.
    if (standing.expToNextLevel == 0) {
        if (standing.level == 4) names.emplace_back("main_l5_quest");
        if (standing.level == 9) names.emplace_back("main_l10_quest");
        if (standing.level == 14) names.emplace_back("main_l15_quest");
        if (standing.level == 19) names.emplace_back("main_l20_quest");
    }
    if (standing.level > 9) names.emplace_back("challenge1");
    if (standing.questMenuTutorialEnded)
        for (const char* name : {"tutorial_food", "tutorial_harvest", "tutorial_house", "tutorial_check_help"})
            names.emplace_back(name);
    if (standing.monsterHunterFlag) names.emplace_back(kMonsterHunterQuest);
    return names;
}

// Gathers the inputs for UnlockableMainQuestNames from the player's experience, the quest table
// and the flags, so that the decision itself needs none of them.
QuestManager::Standing QuestManager::CurrentStanding() {
    Player::PlayerEXP exp;
    Standing standing;
    standing.level = exp.Level();
    standing.expToNextLevel = exp.CalcNextEXP(standing.level, false);
    standing.questMenuTutorialEnded =
        DBHelper::Count(DBHelper::QuestDBPath(), "select count(*) from quest where name = ? and status = ?",
                        {kQuestMenuTutorial, Engine::EnumName(Status::end)}) > 0;
    standing.monsterHunterFlag = Flag::Check(kMonsterHunterQuest);
    return standing;
}

// A stored name blocks its quest whatever the status, so an ended master quest is not opened
// again. A name the list lacks throws: rows inserted before it stay, and the names after it are
// not reached.
void QuestManager::InsertUnlockedMainQuests() {
    const std::vector<std::string> stored = DBHelper::Read(DBHelper::QuestDBPath(), "select name from quest");
    const std::set<std::string> have(stored.begin(), stored.end());
    for (const std::string& name : UnlockableMainQuestNames(CurrentStanding())) {
        if (have.contains(name)) continue;
        const MainQuestEntry& entry = MainQuestList::FindOrThrow(name);
        Engine::Log::Info("{0}", entry.conditionJson);
        DBHelper::Insert(DBHelper::QuestDBPath(),
                         "insert into quest (name, type, status, condition_type, condition_json, reward_type, "
                         "reward_json) values (?, ?, ?, ?, ?, ?, ?)",
                         {name, Engine::EnumName(Quest::QuestType::main), Engine::EnumName(Status::start),
                          entry.conditionType, entry.conditionJson, entry.rewardType, entry.rewardJson});
    }
}

// May run again while quests are under way: the list is rebuilt from the table, and walking
// progress not yet saved is carried over.
void QuestManager::Init() {
    // The start makes the table; a scene entered another way (a developer's, a test's) must not fail for it.
    if (!DBHelper::HasTable(DBHelper::QuestDBPath(), "quest")) TryCreateDB();
    // Item counts are thrown away because Monitor counts them afresh below. The metres are not,
    // since they can be ahead of the stored progress.
    monitorTargetInventoryItemNum.clear();
    // Init runs inside a battle's win and a field's wake: a fault of the shipped list is logged, and the quests
    // already stored still count.
    try {
        InsertUnlockedMainQuests();
    } catch (const std::exception& e) {
        Engine::Log::Error("{0}", e.what());
    }
    // Read after the insert so that newly opened quests are included. This replaces the list, so
    // pointers from GetActiveQuestByName end here.
    activeQuestList = GetActiveQuests();
    // One walking entry per started walking quest: one kept from before holds the newest count, a new one starts
    // from the stored progress, and those of quests no longer started go.
    std::map<std::string, int> walking;
    for (const Quest& quest : activeQuestList)
        if (quest.Status() == Status::start && quest.pConditionType() == Cond::walk_distance) {
            auto kept = monitorDistance.find(quest.Name());
            // With a "num" of 800, 300 saved and 450 metres left in memory, the 450 is kept; the
            // row alone would give 500 and lose 50 metres walked.
            walking[quest.Name()] = kept != monitorDistance.end() ? kept->second : RemainingMetres(quest);
        }
    monitorDistance = std::move(walking);
    // Monitor may set quests in this same list to clear, but it does not add or remove any, so the
    // loop stays valid.
    for (const Quest& quest : activeQuestList)
        if (quest.Status() == Status::start && quest.pConditionType() != Cond::walk_distance) Monitor(quest);
    TryUpdateQuestCountUI();
}

void QuestManager::Monitor(const Quest& quest) {
    switch (quest.pConditionType()) {
        case Cond::have_item: {
            const std::string item = quest.ConditionDict().Get("item").value_or("");
            // Quests that ask for the same item share one count.
            if (monitorTargetInventoryItemNum.contains(item)) break;
            monitorTargetInventoryItemNum[item] = 0;
            monitorTargetInventoryItemNum[item] = Storage::CountItemByName(item, Storage::DefaultStoragePlace);
            TestHaveItemQuests();
            break;
        }
        case Cond::walk_distance:
            // A count already running is left alone, so watching a quest twice does not set it
            // back to the stored progress.
            if (!monitorDistance.contains(quest.Name())) monitorDistance[quest.Name()] = RemainingMetres(quest);
            break;
        case Cond::submit_item:
        case Cond::win_enemy:
        case Cond::none:
            break;
        default:
            Engine::Log::Info("Not implmented yet");
    }
}

// Takes only started quests, so calling it after every change does not clear one twice.
void QuestManager::TestHaveItemQuests() {
    for (Quest& quest : activeQuestList) {
        if (quest.Status() != Status::start || quest.pConditionType() != Cond::have_item) continue;
        auto it = monitorTargetInventoryItemNum.find(quest.ConditionDict().Get("item").value_or(""));
        // A condition without "num" reads as 0 and is met as soon as its item is counted.
        if (it != monitorTargetInventoryItemNum.end() && it->second >= quest.ConditionDict().Number("num"))
            quest.SetStatus(Status::clear);
    }
}

// ---- reading ----

std::vector<Quest> QuestManager::GetActiveQuests() {
    // Includes cleared quests, which still wait for their reward.
    return SqlQuestRepository().GetQuestByOtherStatus(Status::end);
}

std::vector<Quest> QuestManager::GenQuestInstanceByStatus(Quest::QuestStatus status) {
    return SqlQuestRepository().GetQuestByStatus(status);
}

// The pointer leads into the list's own storage, so it must not be kept across an added or
// cancelled quest or an Init.
Quest* QuestManager::GetActiveQuestByName(std::string_view name) {
    for (Quest& quest : activeQuestList)
        if (quest.Name() == name) return &quest;
    return nullptr;
}

// Cleared quests count until they are paid. The filter is needed because GetReward leaves an ended
// quest in the list.
int QuestManager::CountActiveQuest() {
    return static_cast<int>(std::count_if(activeQuestList.begin(), activeQuestList.end(),
                                          [](const Quest& q) { return q.Status() != Status::end; }));
}

void QuestManager::TryUpdateQuestCountUI() {
    QuestCountChanged();
}

// ---- what the game tells ----

void QuestManager::TryClearActiveQuestByName(std::string_view name) {
    Quest* quest = GetActiveQuestByName(name);
    // Only a started quest is cleared, so a repeated call shows no second toast.
    if (!quest || quest->Status() != Status::start) return;
    quest->SetStatus(Status::clear);
    Utility::TransToast("etc/quest_clear");
    TryUpdateQuestCountUI();
}

void QuestManager::NotifyDefeatEnemy(const EnemyMapObject& enemy) {
    NotifyDefeatEnemy(Engine::EnumName(enemy.EnemyType()), enemy.rarity);
}

// One defeat counts for every started quest that matches, not just the first.
void QuestManager::NotifyDefeatEnemy(std::string_view enemyType, int rarity) {
    const std::string rarityText = std::to_string(rarity);
    bool cleared = false;
    for (Quest& quest : activeQuestList) {
        if (quest.Status() != Status::start || quest.pConditionType() != Cond::win_enemy) continue;
        const QuestDict& condition = quest.ConditionDict();
        // A missing key compares unequal to any text, so a condition without a type or rarity is
        // never met.
        if (condition.Get("enemy_type") != enemyType || condition.Get("rarity") != rarityText) continue;
        const int need = condition.Number("num");
        // For a "num" of 3, the first defeat finds 3 remaining and stores 1, the second finds 2
        // and stores 2, and the third finds 1 and clears the quest. That last defeat is not
        // written as progress.
        const int remaining = need - (quest.ProgressDict().Has("num") ? quest.ProgressDict().Number("num") : 0);
        if (remaining <= 1) {
            quest.SetStatus(Status::clear);
            cleared = true;
        } else {
            quest.SetProgressNum(need - remaining + 1);
        }
    }
    if (cleared) TryUpdateQuestCountUI();
}

// Takes the total distance moved, not the distance since the last call, and works out the step
// from the total it remembers.
void QuestManager::CheckDistance(float movedDistanceFromStart) {
    ++checkDistanceLoopCount;
    // Whole metres only: the fraction of each step is dropped.
    const int step = static_cast<int>(std::trunc(movedDistanceFromStart - sLastGotMovedDistance));
    bool cleared = false;
    for (auto it = monitorDistance.begin(); it != monitorDistance.end();) {
        it->second -= step;
        if (it->second > 0) {
            ++it;
            continue;
        }
        // The entry is removed even when no active quest has its name, so it cannot linger.
        if (Quest* quest = GetActiveQuestByName(it->first)) quest->SetStatus(Status::clear);
        cleared = true;
        // Erasing invalidates the iterator, so the loop goes on from the one that erase returns.
        it = monitorDistance.erase(it);
    }
    // Must come after the step is worked out, or every step would be zero.
    sLastGotMovedDistance = movedDistanceFromStart;
    // Writing on every call would mean a database update per walking quest each time. Between
    // saves, the newest metres exist only in monitorDistance.
    if (checkDistanceLoopCount % kSaveDistanceEvery == 0) SaveDistanceProgress();
    if (cleared) TryUpdateQuestCountUI();
}

// Stores metres walked, while the map holds metres left: a "num" of 800 with 450 left is saved as
// 350.
void QuestManager::SaveDistanceProgress() {
    for (const auto& [name, remain] : monitorDistance)
        if (Quest* quest = GetActiveQuestByName(name))
            quest->SetProgressNum(quest->ConditionDict().Number("num") - remain);
}

// Here `num` is a change to the count, not a new total. Items no quest watches are ignored.
void QuestManager::AddMonitorTargetInventoryItemNum(std::string_view name, int num) {
    auto it = monitorTargetInventoryItemNum.find(std::string(name));
    if (it == monitorTargetInventoryItemNum.end()) return;
    it->second += num;
    TestHaveItemQuests();
}

// Replaces the running counts with what storage really holds, then tests the quests against them.
void QuestManager::CountAllMonitorTargetItemsInInventory() {
    for (auto& [item, count] : monitorTargetInventoryItemNum)
        count = Storage::CountItemByName(item, Storage::DefaultStoragePlace);
    TestHaveItemQuests();
}

// Only quests with a walking entry may be asked about; one that was cleared by distance has lost
// its entry and throws.
int QuestManager::GetActiveDistanceQuestRemainMeter(const Quest& quest) {
    auto it = monitorDistance.find(quest.Name());
    if (it == monitorDistance.end()) throw std::runtime_error("monitorDistance Listに対象クエストがありません");
    return it->second;
}

// ---- rewards and cancelling ----

bool QuestManager::GetReward(Quest& quest) {
    Engine::Log::Info("reward: {0}", Engine::EnumName(quest.pRewardType()));
    // Every payout that fails returns before the status changes, so the quest stays as it was and
    // can be claimed again. The quest's present status is not tested here; that is up to the
    // caller.
    auto* loot = Item::Loot::LootManager::Instance();
    const QuestDict& reward = quest.RewardDict();
    switch (quest.pRewardType()) {
        case Reward::gold:
            if (!loot || !loot->GetMoney(reward.Number("num"))) return false;
            break;
        case Reward::rare_stone:
            if (!loot || !loot->GetRareStone(reward.Number("num"))) return false;
            break;
        case Reward::item:
            // Without an "item" a random one is given, and without a "num" just one.
            if (!loot || !loot->GetRewardItem(reward.Get("item").value_or("random"), reward.Number("num", 1)))
                return false;
            break;
        case Reward::seed: {
            if (!loot || Item::Loot::LootManager::IsGettingItem()) return false;
            // The upper bound is left out, so the rarity is 4 or 5.
            const int rarity = Engine::Random::Global().Range(4, 6);
            const Item::ItemDict seed =
                ItemGen::GenSeed(Player::PlayerEXP().Level(), rarity, G::AttributeType::normal, G::SeedType::chest);
            if (!loot->GetSpecificItem(seed, Item::Loot::HowGot::none)) return false;
            break;
        }
        case Reward::none:
            break;
        default:
            Engine::Log::Info("Not implmented in GetReward");
    }
    // Comes after the payout because it also writes the end to the row and credits the player's
    // virtue.
    quest.SetStatus(Status::end);
    TryUpdateQuestCountUI();
    return true;
}

// Removes the row only; CancelQuest also clears the quest from memory.
void QuestManager::DeleteQuestByNameInDB(std::string_view name) {
    DBHelper::ExeQuery(DBHelper::QuestDBPath(), "delete from quest where name = ?", {name});
}

// Takes the quest out of the list, the walking counts and the table, so that no later save or
// event finds it. With its row gone, a cancelled master quest is inserted again by the next Init
// if it is still due.
void QuestManager::CancelQuest(std::string_view name) {
    std::erase_if(activeQuestList, [&](const Quest& q) { return q.Name() == name; });
    monitorDistance.erase(std::string(name));
    DeleteQuestByNameInDB(name);
    TryUpdateQuestCountUI();
}

}  // namespace Quarn::Quest
