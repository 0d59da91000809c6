/*
 * Exercises SkillManager and SkillDBAccess against the status database: loading, learning,
 * ranking, using and forgetting skills. Tests plant rows directly or go through LearnSkill, then
 * compare the manager's view in memory with the rows themselves. Rows written behind the manager's
 * back count after a load, whereas its own operations must keep both sides in step. Failure cases
 * separate a missing table, which is made anew, from errors that must reach the caller.
 */
#include <gmock/gmock.h>

#include "app/db/DBValue.h"
#include "player/PlayerTest.h"
#include "player/skills/SkillFactory.h"

using Quarn::DB::SkillDBAccess;
using Quarn::Skill::AbstractSkill;
using Quarn::Skill::SkillClass;
using Quarn::Skill::SkillManager;
using testing::ElementsAre;
using SkillType = AbstractSkill::SkillType;
using ClassType = SkillClass::SkillClassType;

namespace {

// A skill of a given cost that counts its uses.
struct CountingSkill final : AbstractSkill {
    explicit CountingSkill(int cost) : cost(cost) { SetLevel(1); }
    int cost;
    int uses = 0;
    std::string MyIconPath() const override { return "Icons/test"; }
    ActivateType MyActivateType() const override { return ActivateType::active; }
    SkillClass::SkillClassType MySkillClassType() const override { return ClassType::cleric; }
    CostType MyCostType() const override { return CostType::wp; }
    int MaxLevel() const override { return 1; }
    int MyCost() const override { return cost; }
    SkillType MySkillType() const override { return SkillType::heal; }
    int RequireClassLevel4Learn() const override { return 0; }
    // Runs once the manager has let the skill through, so uses shows whether the WP check passed.
    // The skill pays its own cost here.
    void UseSkill() override {
        ++uses;
        ConsumeCost();
    }
};

class SkillManagerTest : public PlayerTest {
  protected:
    // Writes the row without any of the manager's checks. It takes a plain name so that tests can
    // also store skills the game does not know.
    void Learn(const char* name, int level) {
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into skill (name, level) values (?, ?)", {name, level});
    }
    // Values the player needs at the start, such as exp or wp, have to be stored before this call.
    // The frame lets the new manager start up before the test uses it.
    SkillManager& Started() {
        player_ = &NewManager();
        NextFrame();
        return *skills_;
    }
    PlayerManager* player_ = nullptr;
};

TEST_F(SkillManagerTest, ClassLevelsAreSumsAndTiedClassesShareTheWorseRank) {
    // Marks the game as already set up. Without this row a start gives heal at level 1, as the
    // forgetting test shows, and the cleric would not be at 0.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into intstatus (name, value) values ('init_game', 1)");
    SkillManager& skills = Started();
    for (ClassType c : Engine::EnumValues<ClassType>()) {
        EXPECT_EQ(skills.GetClassLevel(c), 0);
        // A rank is the number of classes whose level is at least as high, the class itself
        // included. Six classes at 0 therefore share rank 6, not rank 1.
        EXPECT_EQ(skills.GetClassRank(c), 6) << "every class at 0";
    }
    EXPECT_EQ(SkillDBAccess().GetTotalSkillLevel(), 0);

    Learn("twice_attack", 3);
    Learn("steel_body", 2);
    Learn("heal", 5);
    Learn("observe", 1);
    // The rows above were inserted past the manager, so it has to load them before the class
    // levels change.
    skills.LoadUnlockedSkill();
    EXPECT_EQ(skills.GetClassLevel(ClassType::warrior), 5);
    EXPECT_EQ(skills.GetClassLevel(ClassType::cleric), 5);
    // Warrior has 3 + 2 = 5 and cleric 5. Two classes reach 5, so both get rank 2 and nobody holds
    // rank 1; adventure with 1 comes third.
    EXPECT_EQ(skills.GetClassRank(ClassType::warrior), 2);
    EXPECT_EQ(skills.GetClassRank(ClassType::cleric), 2);
    EXPECT_EQ(skills.GetClassRank(ClassType::adventure), 3);
    EXPECT_EQ(skills.GetClassRank(ClassType::thief), 6);
    EXPECT_EQ(SkillDBAccess().GetTotalSkillLevel(), 11);
    // With 9, 5, 5, 0, 0, 0 the second entry gets rank 3, since three levels are at least 5. A
    // zero gets 6.
    for (auto [levels, index, rank] : {std::tuple{std::vector{9, 5, 5, 0, 0, 0}, 0, 1},
                                       {{9, 5, 5, 0, 0, 0}, 1, 3},
                                       {{9, 5, 5, 0, 0, 0}, 3, 6},
                                       {{1, 1, 1, 1, 1, 1}, 2, 6}})
        EXPECT_EQ(SkillManager::RankAmong(levels, index), rank) << index;
}

TEST_F(SkillManagerTest, LearningAddsOneLevelWithinTheGatesAndMovesTheSkillLast) {
    Store("exp", 10);  // level 2: four points, heal takes one
    SkillManager& skills = Started();
    EXPECT_EQ(skills.LearnSkill(SkillType::observe), SkillManager::LearnResult::learned);
    EXPECT_EQ(skills.LearnSkill(SkillType::heal), SkillManager::LearnResult::learned);
    EXPECT_THAT(SkillRows(), ElementsAre("observe", "1", "heal", "2"));
    EXPECT_THAT(skills.GetUnlockSkillList(), ElementsAre(SkillType::observe, SkillType::heal));
    // Refused for the class level while a point is still left, so the later refusal for points is
    // a separate gate.
    EXPECT_EQ(skills.LearnSkill(SkillType::artifact_seeker), SkillManager::LearnResult::not_enough_classlevel);
    EXPECT_EQ(skills.LearnSkill(SkillType::observe), SkillManager::LearnResult::learned);
    // Four points less the one in heal leave three, and three were spent on observe, heal and
    // observe. The refused attempt took none.
    EXPECT_EQ(player_->GetRemainSkillPoint(), 0);
    EXPECT_EQ(skills.LearnSkill(SkillType::heal), SkillManager::LearnResult::not_enough_skill_point);
    // Observe moved behind heal when it was learned again, so the order of the rows is the order
    // of the latest learning.
    EXPECT_THAT(SkillRows(), ElementsAre("heal", "2", "observe", "2"));
    // Without the term tables the class refusal falls back to its term; the points refusal has no fallback.
    EXPECT_THAT(toast_->texts, ElementsAre("etc/not_enough_classlevel", ""));
    EXPECT_EQ(std::count(speaker_.sounds.begin(), speaker_.sounds.end(), "Sounds/SE/learn_skill"), 3);
}

TEST_F(SkillManagerTest, ALevelThatCannotBeStoredLeavesTheOldOne) {
    Learn("heal", 2);
    // The trigger makes every later insert into the table fail, so the old row has to be planted
    // before it is created.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(),
                       "create trigger refuse before insert on skill begin select raise(abort, 'disk full'); end");
    EXPECT_THROW(SkillDBAccess::StoreSkillLevel(SkillType::heal, 3), DBError);
    // Whatever the store did before its insert failed must be undone, or the player would lose the
    // level already held.
    EXPECT_THAT(SkillRows(), ElementsAre("heal", "2"));
}

TEST_F(SkillManagerTest, OnlyAMissingTableReadsAsNoSkills) {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "drop table skill");
    SkillManager& skills = NewManager().Owner().AddComponent<SkillManager>();
    skills.LoadUnlockedSkill();
    EXPECT_TRUE(skills.UnlockSKillDict().empty());
    EXPECT_TRUE(SkillDBAccess::HasTable()) << "made when found missing";

    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "drop table skill");
    // A table that exists but lacks the name and level columns. Reading this as no skills would
    // hide a broken database, so the load has to throw.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "create table skill (id integer primary key, title text)");
    EXPECT_THROW(skills.LoadUnlockedSkill(), DBError);
}

TEST_F(SkillManagerTest, AStoredSkillTheGameDoesNotKnowIsLeftInPlace) {
    Learn("dragon_breath", 4);
    Learn("heal", 2);
    Learn("none", 1);
    SkillManager& skills = NewManager().Owner().AddComponent<SkillManager>();
    skills.LoadUnlockedSkill();
    // The unknown name and "none" stay out of the dictionary, while the row between them is still
    // loaded.
    EXPECT_EQ(skills.UnlockSKillDict(), (std::map<SkillType, int>{{SkillType::heal, 2}}));
    // Loading must not delete or reorder rows, including those it cannot use.
    EXPECT_THAT(SkillRows(), ElementsAre("dragon_breath", "4", "heal", "2", "none", "1"));
}

TEST_F(SkillManagerTest, ASkillIsUsedOnlyWithEnoughWP) {
    Store("wp", 2);
    SkillManager& skills = Started();
    // A cost of 3 against 2 WP is one too many; the next skill costs exactly 2 and passes, leaving
    // 0.
    CountingSkill dear(3);
    skills.UseSkill(dear);
    EXPECT_EQ(dear.uses, 0);
    EXPECT_THAT(toast_->texts, ElementsAre("NotEnoughWP"));
    EXPECT_THAT(speaker_.sounds, ElementsAre("Sounds/SE/ng1"));
    CountingSkill fitting(2);
    skills.UseSkill(fitting);
    EXPECT_EQ(fitting.uses, 1);
    // Read from the database, so the payment has been saved and not just counted in memory.
    EXPECT_THAT(Stored("wp"), ElementsAre("0"));
    CountingSkill free(0);
    skills.UseSkill(free);
    EXPECT_EQ(free.uses, 1) << "a cost of 0 passes at 0 WP";
}

TEST_F(SkillManagerTest, ForgettingLeavesNoSkillWithoutAReload) {
    SkillManager& skills = Started();
    EXPECT_EQ(skills.GetSkillLevel(SkillType::heal), 1);
    SkillManager::ForgetAllSkill();
    EXPECT_EQ(skills.GetSkillLevel(SkillType::heal), 0);
    EXPECT_TRUE(SkillRows().empty());
    // The point that was in heal is free again at once, making both points available.
    EXPECT_EQ(player_->GetRemainSkillPoint(), 2);
}

TEST_F(SkillManagerTest, TheFixedDataTableHoldsEveryTypeButNone) {
    SkillManager& skills = NewManager().Owner().AddComponent<SkillManager>();
    const auto& dict = skills.SkillInfoDict();
    // The count covers the skill types except none, so adding a type changes this number.
    EXPECT_EQ(dict.size(), 28u);
    EXPECT_EQ(dict.begin()->first, SkillType::heal);
    const auto heal = skills.GetSkillInfo(SkillType::heal);
    EXPECT_EQ(heal.cost, 3);
    EXPECT_EQ(heal.maxLevel, 5);
    // A type without an entry throws instead of giving back an empty record.
    EXPECT_THROW(skills.GetSkillInfo(SkillType::none), std::out_of_range);
}

}  // namespace
