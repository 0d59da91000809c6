/*
 * Checks the skill factory, the keys built for skill texts, the level factors of the seeker's
 * skills and the conditions that open two classes. The factory tests need no fixture: they call
 * SkillFactory::Generate and look at the skill it hands back. The unlocking test runs on
 * PlayerTest, because its answers follow values stored with Flag; it writes a flag and asks again,
 * so each answer has to come from the value stored last.
 */
#include <gmock/gmock.h>

#include <map>

#include "player/PlayerTest.h"
#include "player/skills/SeekerClass.h"
#include "player/skills/SkillClass.h"
#include "player/skills/SkillFactory.h"

using Quarn::Skill::AbstractSkill;
using Quarn::Skill::SkillClass;
using Quarn::Skill::SkillFactory;
using testing::HasSubstr;
using SkillType = AbstractSkill::SkillType;
using ClassType = SkillClass::SkillClassType;

namespace {

TEST(SkillFactory, EveryTypeHasItsSkillAndAnythingElseThePlaceholder) {
    std::map<ClassType, int> perClass;
    for (int value = AbstractSkill::FirstSkillType; value <= AbstractSkill::LastSkillType; ++value) {
        auto type = static_cast<SkillType>(value);
        auto skill = SkillFactory::Generate(type, 1);
        // A type the factory does not know would come back as the placeholder, whose type is none,
        // and fail here.
        EXPECT_EQ(skill->MySkillType(), type) << Engine::EnumName(type);
        // Every active skill is paid in WP and every passive one costs nothing.
        EXPECT_EQ(skill->MyCostType() == AbstractSkill::CostType::wp,
                  skill->MyActivateType() == AbstractSkill::ActivateType::active)
            << Engine::EnumName(type);
        ++perClass[skill->MySkillClassType()];
    }
    // The six counts add up to 28, one for each type the loop visits, so a new skill type also has
    // to raise the count of its class. A class that is not listed here fails the comparison too.
    EXPECT_EQ(perClass, (std::map<ClassType, int>{{ClassType::warrior, 6},
                                                  {ClassType::assassin, 4},
                                                  {ClassType::cleric, 5},
                                                  {ClassType::adventure, 4},
                                                  {ClassType::seeker, 6},
                                                  {ClassType::thief, 3}}));
    for (int value : {0, 29, -1, 1000}) {
        auto placeholder = SkillFactory::Generate(static_cast<SkillType>(value), 3);
        EXPECT_EQ(placeholder->MySkillType(), SkillType::none) << value;
        EXPECT_EQ(placeholder->RequireClassLevel4Learn(), 100000) << value;
    }
}

TEST(SkillFactory, ALevelIsKeptAtTheMaximumFromAbove) {
    // Heal ends at level 5, so 12 becomes 5. Nothing is raised from below: 0 and -2 stay as given.
    for (auto [given, kept] : {std::pair{12, 5}, {5, 5}, {1, 1}, {0, 0}, {-2, -2}})
        EXPECT_EQ(SkillFactory::Generate(SkillType::heal, given)->Level(), kept) << given;
    // Without a level argument the optional stays empty, and RequireLevel throws instead of making
    // a level up.
    auto fixedDataOnly = SkillFactory::Generate(SkillType::heal);
    EXPECT_FALSE(fixedDataOnly->Level().has_value());
    EXPECT_THROW(fixedDataOnly->RequireLevel(), std::logic_error);
    EXPECT_THROW(SkillFactory::Generate(SkillType::steel_body, 1)->ConsumeCost(), std::logic_error)
        << "a passive skill has nothing to pay";
}

TEST(SkillFactory, TextTermsAreBuiltFromTheNames) {
    EXPECT_EQ(AbstractSkill::NameTerm(SkillType::rest_to_weak), "Skill/rest_to_weak");
    EXPECT_EQ(AbstractSkill::DescTerm(SkillType::heal), "SkillDesc/heal");
    EXPECT_EQ(AbstractSkill::LevelDescTerm(SkillType::heal), "SkillLVDesc/heal");
    EXPECT_EQ(SkillClass::NameTerm(ClassType::seeker), "SkillClass/seeker");
}

TEST(SeekerClass, DungeonFactorsGrowWithTheLevel) {
    EXPECT_FLOAT_EQ(Quarn::Skill::SeekerClass::CalcRichmanRate(10), 1.35f);
    EXPECT_FLOAT_EQ(Quarn::Skill::SeekerClass::CalcDungeonCombatRate(10), 1.3f);
    EXPECT_FLOAT_EQ(Quarn::Skill::SeekerClass::CalcArtifactSeekerSkillRate(1), 0.03f);
    EXPECT_FLOAT_EQ(Quarn::Skill::SeekerClass::CalcRichmanRate(), 1.0f) << "no skill manager, nothing learned";
}

using SkillClassTest = PlayerTest;

TEST_F(SkillClassTest, TheThiefOpensAtTwentyUnlockingsAndTheSeekerAtThreeMasters) {
    // The pairs sit on both sides of the limit: 19 is one short, 20 itself opens the class.
    for (auto [unlocks, open] : {std::pair{19, false}, {20, true}}) {
        Flag::UpdateOrInsertValue("achieve_unlock", unlocks);
        EXPECT_EQ(SkillClass::IsUnLocked(ClassType::thief), open) << unlocks;
    }
    for (auto [masters, open] : {std::pair{2, false}, {3, true}}) {
        Flag::UpdateOrInsertValue("beat_dungeon_master", masters);
        EXPECT_EQ(SkillClass::IsUnLocked(ClassType::seeker), open) << masters;
    }
    EXPECT_TRUE(SkillClass::IsUnLocked(ClassType::warrior));
    Flag::UpdateOrInsertValue("achieve_unlock", 7);
    // The flag stood at 20 a moment ago, so the 7 shows that the progress is read when the text is
    // asked for.
    EXPECT_THAT(SkillClass::GetLockedClassText(ClassType::thief), HasSubstr("\n 7/20"));
    EXPECT_THAT(SkillClass::GetLockedClassText(ClassType::seeker), HasSubstr("etc/beat_3dungeon_masters"));
}

}  // namespace
