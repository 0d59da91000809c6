/*
 * Follows quests through the manager from stored row to clear, end or deletion. Most tests add
 * rows first and then call Init, which loads them into the active list, adds the master quests
 * that the player's standing opens and starts the monitoring of walked metres. Notifications of
 * kills, steps, items or named actions then move the quests on, and the tests read the result from
 * the table or the list. A cleared quest is not over: it waits for GetReward, which ends it only
 * if the reward can be handed over.
 */
#include <gtest/gtest.h>

#include "QuestTestFixture.h"
#include "field/FieldManager.h"
#include "platform/core/Enum.h"
#include "player/PlayerVirture.h"

using Quarn::Quest::QuestDict;

namespace {

using Cond = Quarn::Quest::Quest::ConditionType;

class QuestManagerTest : public QuestTest {};

TEST_F(QuestManagerTest, EnemyKillsCountUntilTheLastNeededClearsTheQuest) {
    AddQuest("hunt3", Cond::win_enemy, {{"enemy_type", "slime"}, {"rarity", "1"}, {"num", "3"}});
    AddQuest("hunt1", Cond::win_enemy, {{"enemy_type", "plant"}, {"rarity", "1"}, {"num", "1"}});
    QM::Init();
    // The right kind at another rarity, and another kind, count for nothing.
    QM::NotifyDefeatEnemy("slime", 2);
    QM::NotifyDefeatEnemy("tree_guard", 1);
    // Empty rather than a count of 0: nothing is stored until the first kill that matches in both
    // kind and rarity.
    EXPECT_EQ(Row("hunt3", "progress_json")[0], "");
    QM::NotifyDefeatEnemy("slime", 1);
    EXPECT_EQ(Row("hunt3", "progress_json")[0], R"({"num":"1"})");
    QM::NotifyDefeatEnemy("slime", 1);
    EXPECT_EQ(Row("hunt3", "progress_json")[0], R"({"num":"2"})");
    EXPECT_EQ(StatusOf("hunt3"), "start");
    QM::NotifyDefeatEnemy("slime", 1);
    EXPECT_EQ(StatusOf("hunt3"), "clear");
    // The third kill goes straight to the clear status, so a reader of this column must not expect
    // it to reach the needed number.
    EXPECT_EQ(Row("hunt3", "progress_json")[0], R"({"num":"2"})") << "the clearing kill stores no progress";
    QM::NotifyDefeatEnemy("plant", 1);
    EXPECT_EQ(StatusOf("hunt1"), "clear");
}

TEST_F(QuestManagerTest, WalkingCountsWholeMetresOfEachStepAndSavesEverySixthCheck) {
    AddQuest("walk", Cond::walk_distance, {{"num", "10"}});
    QM::Init();
    const Quest& quest = *QM::GetActiveQuestByName("walk");
    // Steps of 0.9 m are each cut to nothing.
    float total = 0;
    // CheckDistance takes the running total, not the step. Each check moves its mark on and drops
    // the fraction, so five steps of 0.9 count 0 metres although the total is 4.5.
    for (int i = 0; i < 5; ++i) QM::CheckDistance(total += 0.9f);
    EXPECT_EQ(QM::GetActiveDistanceQuestRemainMeter(quest), 10);
    QM::CheckDistance(total += 3.5f);
    // The step from 4.5 to 8 is 3.5 m and counts 3, which leaves 10 - 3 = 7. Measured from the
    // start it would have counted 8.
    EXPECT_EQ(QM::GetActiveDistanceQuestRemainMeter(quest), 7);
    EXPECT_EQ(Row("walk", "progress_json")[0], R"({"num":"3"})") << "saved at the sixth check";
    QM::CheckDistance(total += 7.0f);
    EXPECT_EQ(StatusOf("walk"), "clear");
    // A cleared quest is no longer monitored, so asking for its remaining metres throws instead of
    // returning 0. Callers must ask only for quests still being walked.
    EXPECT_THROW(QM::GetActiveDistanceQuestRemainMeter(quest), std::runtime_error);
}

// Building the list again never leaves two entries for one walking quest, so its metres count once.
TEST_F(QuestManagerTest, AWalkingQuestKeepsOneEntryAcrossInitAndItsUnsavedMetres) {
    AddQuest("walk", Cond::walk_distance, {{"num", "100"}});
    QM::Init();
    // A single check is too few for a save, so these 40 m exist only in memory. Init has to carry
    // them over when it rebuilds the list, or they would be lost.
    QM::CheckDistance(40.0f);
    QM::Init();
    QM::Init();
    EXPECT_EQ(QM::monitorDistance.size(), 1u);
    EXPECT_EQ(QM::GetActiveDistanceQuestRemainMeter(*QM::GetActiveQuestByName("walk")), 60);
    // The argument is again the running total: going from 40 to 100 is just the 60 m that were
    // left.
    QM::CheckDistance(100.0f);
    EXPECT_EQ(StatusOf("walk"), "clear");
    EXPECT_TRUE(QM::monitorDistance.empty());
}

TEST_F(QuestManagerTest, AHaveItemQuestClearsAtInitWhenTheItemIsHeldAndLaterWhenTakenEnough) {
    // The stone must be in the inventory before Init, as that is when items already held are
    // looked at.
    Storage::AddItem2Inventory("stone", "{}", 1);
    AddQuest("a_stone", Cond::have_item, {{"item", "stone"}, {"num", "1"}});
    AddQuest("three_wood", Cond::have_item, {{"item", "wood"}, {"num", "3"}});
    QM::Init();
    EXPECT_EQ(StatusOf("a_stone"), "clear");
    // Takes the number gained, which adds up over calls: 2 and 1 wood make the 3 needed, while the
    // crystals in between count for nothing here.
    QM::AddMonitorTargetInventoryItemNum("wood", 2);
    QM::AddMonitorTargetInventoryItemNum("mana_crystal", 5);
    EXPECT_EQ(StatusOf("three_wood"), "start");
    QM::AddMonitorTargetInventoryItemNum("wood", 1);
    EXPECT_EQ(StatusOf("three_wood"), "clear");
}

TEST_F(QuestManagerTest, ANamedActionClearsOnlyAStartedQuestWithAToast) {
    AddQuest("errand", Cond::none, {});
    QM::Init();
    QM::TryClearActiveQuestByName("errand");
    QM::TryClearActiveQuestByName("errand");
    QM::TryClearActiveQuestByName("nobody");
    EXPECT_EQ(StatusOf("errand"), "clear");
    // Three calls, one toast: the second finds the quest already clear and the third finds no
    // quest of that name, and both stay silent.
    EXPECT_EQ(toast_->texts.size(), 1u);
}

TEST_F(QuestManagerTest, MasterQuestsOpenByTheirRulesAndAreStoredOnce) {
    using S = QM::Standing;
    struct Case {
        S standing;
        std::vector<std::string> names;
    };
    const std::vector<std::string> tutorials{"tutorial_check_questmenu", "tutorial_food", "tutorial_harvest",
                                             "tutorial_house", "tutorial_check_help"};
    // In these rows a gate quest opens one level below its gate and only when the second number is
    // 0: {4, 1} gets none, {4, 0} gets main_l5_quest. challenge1 is absent at 9 and there from 10
    // on. The third value brings the remaining tutorials, the fourth the wizard's quest at level
    // 14. Names are compared in order as well.
    const Case cases[] = {
        {S{1, 9, false, false}, {"tutorial_check_questmenu"}},
        {S{4, 1, false, false}, {"tutorial_check_questmenu"}},
        {S{4, 0, false, false}, {"tutorial_check_questmenu", "main_l5_quest"}},
        {S{9, 0, false, false}, {"tutorial_check_questmenu", "main_l10_quest"}},
        {S{10, 0, false, false}, {"tutorial_check_questmenu", "challenge1"}},
        {S{14, 0, false, true},
         {"tutorial_check_questmenu", "main_l15_quest", "challenge1", "MonsterHunterQuestStart"}},
        {S{19, 0, false, false}, {"tutorial_check_questmenu", "main_l20_quest", "challenge1"}},
        {S{2, 5, true, false}, tutorials},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QM::UnlockableMainQuestNames(c.standing), c.names) << "level " << c.standing.level;

    SetExp(54);  // the top of level 4
    QM::Init();
    QM::Init();
    // The standing is that of the {4, 0} row, which opens two quests. The second Init must find
    // both already stored and add no rows.
    EXPECT_EQ(DBHelper::Count(DBHelper::QuestDBPath(), "select count(*) from quest"), 2);
    EXPECT_EQ(Row("main_l5_quest", "condition_json")[0],
              R"({"enemy_type":"tree_guard","rarity":"0","num":"1","uniq_name":"boss_tree_guard"})");
    EXPECT_EQ(QM::CountActiveQuest(), 2);
}

TEST_F(QuestManagerTest, ARewardThatTheLootCannotTakeLeavesTheQuestClaimable) {
    AddQuest("paid", Cond::none, {});
    QM::Init();
    QM::TryClearActiveQuestByName("paid");
    Quest& quest = *QM::GetActiveQuestByName("paid");
    // No loot manager in the scene: nothing can be handed over.
    EXPECT_FALSE(QM::GetReward(quest));
    // The status stays at clear, not end, so the player can claim the reward again later.
    EXPECT_EQ(StatusOf("paid"), "clear");
}

TEST_F(QuestManagerTest, AQuestWithoutRewardEndsAsAGoodDeedAndLeavesTheCount) {
    // With no reward to hand over, GetReward succeeds even though the scene has no loot manager.
    Quest::GenGeneralQuest("thanks", Cond::none, {}, Quest::RewardType::none, {}, {});
    QM::Init();
    int signals = 0;
    auto listening = QM::QuestCountChanged.Connect([&] { ++signals; });
    Quest& quest = *QM::GetActiveQuestByName("thanks");
    quest.SetStatus(Quest::QuestStatus::clear);
    EXPECT_TRUE(QM::GetReward(quest));
    EXPECT_EQ(StatusOf("thanks"), "end");
    EXPECT_EQ(QM::CountActiveQuest(), 1) << "only the notebook's tutorial is left";
    // Only a lower bound: listeners must be told of the change, but may be told more than once.
    EXPECT_GE(signals, 1);
    auto& repo = Quarn::ServiceLocator::RepositoryLocator::GetIntStatusRepository();
    // Finishing without pay is credited to the player; the default of 0 makes a value that was
    // never written fail.
    EXPECT_EQ(repo.Load(Quarn::Models::IntStatus::KeyName::virture, 0), PlayerVirture::ValueQuestEnd);
}

TEST_F(QuestManagerTest, CancellingDeletesTheQuestAndItsWalking) {
    AddQuest("walk", Cond::walk_distance, {{"num", "500"}});
    QM::Init();
    QM::CancelQuest("walk");
    EXPECT_TRUE(Row("walk", "name").empty());
    EXPECT_EQ(QM::GetActiveQuestByName("walk"), nullptr);
    // The walking entry has to go with the quest, or later steps would be counted for a row that
    // is no longer there.
    EXPECT_TRUE(QM::monitorDistance.empty());
}

TEST(QuestRow, ReadsTypesByTheirRulesAndDamagedJsonAsEmpty) {
    using Q = Quarn::Quest::Quest;
    // Covers two kinds of bad JSON: "[1,2]" parses but is not an object, and "{" does not parse at
    // all. Both give an empty dictionary instead of an exception, while condition and reward types
    // are read whatever their case.
    Q quest = Q::FromRow({"7", "q", "general", "start", "WIN_ENEMY", "[1,2]", "Gold", R"({"num":"5"})", "", "{"});
    EXPECT_EQ(quest.Id(), 7);
    EXPECT_EQ(quest.pConditionType(), Q::ConditionType::win_enemy);
    EXPECT_EQ(quest.pRewardType(), Q::RewardType::gold);
    EXPECT_TRUE(quest.ConditionDict().Empty());
    EXPECT_EQ(quest.RewardDict().Number("num"), 5);
    EXPECT_TRUE(quest.DocDict().Empty());
    // Type and status names must match exactly.
    EXPECT_THROW(Q::FromRow({"1", "q", "General", "start", "none", "{}", "none", "{}", "", ""}), std::runtime_error);
    // A wrong status is refused outright, unlike damaged JSON, so one such row makes the read
    // throw.
    EXPECT_THROW(Q::FromRow({"1", "q", "main", "START", "none", "{}", "none", "{}", "", ""}), std::runtime_error);
}

}  // namespace

namespace {

class MonsterHunterQuestTest : public QuestTest {};

// The unusual wizard asks for the first dungeon: its last enemy or its conquest clears the quest, another dungeon's
// does not.
TEST_F(MonsterHunterQuestTest, OnlyTheFirstDungeonClearsTheWizardsQuest) {
    using FT = Quarn::Field::FieldType;
    AddQuest("MonsterHunterQuestStart", Cond::none, {});
    QM::Init();
    // The first dungeon comes last, as it clears the quest for good.
    for (auto [type, cleared] :
         {std::pair{FT::cave_dungeon, false}, {FT::forest_dungeon, false}, {FT::dungeon, true}}) {
        // Each round gets a manager of its own, so the field type set here is the only thing that
        // differs between rounds.
        auto& manager = Engine::Object::Create("Manager").AddComponent<Quarn::Field::FieldManager>();
        FieldDB::FieldParam param;
        param.fieldName = "plot";
        param.type = type;
        manager.SetFieldParam(param);
        // The dying enemy is still in the scene and still tagged when the manager is told. The
        // last enemy is therefore recognised while one is present, not when none are left.
        Engine::Object& enemy = Engine::Object::Create("Wolf");
        enemy.SetTag(Quarn::Field::FieldManager::EnemyTag);
        manager.OnFieldEnemyDead();
        EXPECT_EQ(StatusOf("MonsterHunterQuestStart"), cleared ? "clear" : "start") << Engine::EnumName(type);
        // Destroyed at once, because an enemy left over would make the next round's enemy no
        // longer the last.
        Engine::Object::DestroyImmediate(enemy);
        Engine::Object::DestroyImmediate(manager.Owner());
    }
}

}  // namespace
