/*
 * Checks how general quests are generated from a seed. The first test pins the bounds that turn a
 * draw into a condition or reward type; the others generate whole quests and read them back from
 * the quest table or from the active list. A seed must fix the quest down to its stored text,
 * except that a name already in the table is drawn again. The last test covers many seeds so that
 * each kind of task turns up and its ranges can be checked.
 */
#include <gtest/gtest.h>

#include <set>

#include "QuestTestFixture.h"
#include "app/config/G.h"
#include "platform/io/TempFolder.h"

namespace {

using Cond = Quarn::Quest::Quest::ConditionType;
using Reward = Quarn::Quest::Quest::RewardType;

class GeneralQuestGenTest : public QuestTest {};

// Each type is checked at the edges of its range: 32 is still a fight and 33 a delivery, while 19
// is the last draw for an item reward and 60 the first shown for gold.
TEST(GeneralQuestDraws, ConditionAndRewardTypesChangeAtTheirBounds) {
    using QM = Quarn::Quest::QuestManager;
    for (auto [draw, type] : {std::pair{0, Cond::win_enemy},
                              {32, Cond::win_enemy},
                              {33, Cond::submit_item},
                              {65, Cond::submit_item},
                              {66, Cond::walk_distance},
                              {99, Cond::walk_distance}})
        EXPECT_EQ(QM::CondTypeOf(draw), type) << draw;
    for (auto [draw, type] : {std::pair{19, Reward::item},
                              {20, Reward::seed},
                              {49, Reward::seed},
                              {50, Reward::rare_stone},
                              {59, Reward::rare_stone},
                              {60, Reward::gold}})
        EXPECT_EQ(QM::RewardTypeOf(draw), type) << draw;
}

TEST_F(GeneralQuestGenTest, TheSameSeedGivesTheSameQuestInAnotherDataFolder) {
    const std::string name = QM::AddGeneralQuest(424242);
    ASSERT_EQ(name.size(), 10u);
    EXPECT_EQ(name.find_first_not_of(Quest::RandomCharSet), std::string::npos);
    const auto row = DBHelper::Read(DBHelper::QuestDBPath(),
                                    "select type, status, condition_type, condition_json, reward_type, reward_json, "
                                    "doc_json from quest where name = ?",
                                    {name});
    // Stops here if the row was not found, since the lines below index into it and two empty
    // results would compare as equal.
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[0], "general");
    EXPECT_EQ(row[1], "start");
    ASSERT_NE(QM::GetActiveQuestByName(name), nullptr);

    // The order matters: the data folder is switched first, the quest table is created there, and
    // Reset then drops the quests held in memory. The name is therefore free again and the seed
    // can give it a second time.
    TempFolder other;
    Engine::Paths::SetDataDir(other.Path());
    QM::TryCreateDB();
    QM::Reset();
    EXPECT_EQ(QM::AddGeneralQuest(424242), name);
    EXPECT_EQ(DBHelper::Read(DBHelper::QuestDBPath(),
                             "select type, status, condition_type, condition_json, reward_type, reward_json, doc_json "
                             "from quest where name = ?",
                             {name}),
              row);
}

// Every later write finds a quest by its name, so a second quest from the same merchant gets a name of its own and
// still the same task.
TEST_F(GeneralQuestGenTest, ATakenNameIsDrawnAgainAndTheTaskStaysTheSame) {
    // The first quest occupies the name that seed 77 gives, so the second call has to draw
    // another. That extra draw must not shift the ones for condition and reward, or the two tasks
    // would differ.
    const std::string first = QM::AddGeneralQuest(77);
    const std::string second = QM::AddGeneralQuest(77);
    EXPECT_NE(first, second);
    const char* q = "select condition_type, condition_json, reward_type, reward_json from quest where name = ?";
    EXPECT_EQ(DBHelper::Read(DBHelper::QuestDBPath(), q, {first}),
              DBHelper::Read(DBHelper::QuestDBPath(), q, {second}));
}

TEST_F(GeneralQuestGenTest, EachKindOfTaskIsDrawnWithinItsRangesAndTold) {
    // The walking title is compared with English words below, so the language is set before any
    // quest is made.
    Engine::Localization::SetCurrent(Engine::Language::English);
    std::set<std::string> kinds;
    for (int seed = 1; seed <= 60; ++seed) {
        // Multiplying spreads the seeds from 1009 to 60540 while keeping the run the same every
        // time.
        const std::string name = QM::AddGeneralQuest(seed * 1009);
        const Quest& quest = *QM::GetActiveQuestByName(name);
        kinds.insert(std::string(Engine::EnumName(quest.pConditionType())));
        const auto& c = quest.ConditionDict();
        switch (quest.pConditionType()) {
            case Cond::win_enemy:
                EXPECT_EQ(c.Get("rarity"), "1");
                EXPECT_GE(c.Number("num"), 1);
                EXPECT_LE(c.Number("num"), 3);
                EXPECT_TRUE(Engine::ParseEnum<G::EnemyType>(c.Get("enemy_type").value_or("")));
                break;
            case Cond::walk_distance:
                EXPECT_GE(c.Number("num"), 500);
                EXPECT_LE(c.Number("num"), 1000);
                // The distance drawn must also be the one the player is told: a num of 500 has to
                // read "Walk 500 m".
                EXPECT_EQ(quest.DocDict().Get("quest_title"), "Walk " + *c.Get("num") + " m");
                break;
            case Cond::submit_item:
                EXPECT_GE(c.Number("num"), 1);
                EXPECT_LE(c.Number("num"), 5);
                // The item must have a name in the loaded terms; an unknown one would leave the
                // player with a task that cannot be told.
                EXPECT_TRUE(Engine::Localization::Has("Item/" + c.Get("item").value_or("")));
                break;
            default:
                ADD_FAILURE() << "unexpected kind";
        }
        // A missing key is read as empty text, so it fails here just like a blank one.
        for (const char* key : {"main_title", "quest_title", "description"})
            EXPECT_FALSE(quest.DocDict().Get(key).value_or("").empty()) << key;
    }
    // Guards the loop itself: if the seeds missed one of the three kinds, its range checks would
    // never have run.
    EXPECT_EQ(kinds.size(), 3u);
}

}  // namespace
