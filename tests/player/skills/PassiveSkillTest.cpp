/*
 * Checks the values that passive skills feed into other systems, such as resistances, speed,
 * costs, maxima, the disturb ring and lockpicking. Learned levels are put in place first, then the
 * skill classes are asked for their result; some results also depend on the class rank, which
 * drops as other classes gain levels. Fortitude's trigger and the ring sizer's correction are
 * static, so their tests reset or refresh them before relying on them. Random results are compared
 * with a copied or equally seeded generator.
 */
#include <gmock/gmock.h>

#include "app/random/MyRandom.h"
#include "app/random/RandomFunctions.h"
#include "items/Storage.h"
#include "player/PlayerSceneTest.h"
#include "player/skills/SkillClasses.h"
#include "worldmap/EnemyDisturbRingSizer.h"

using namespace Quarn::Skill;
using SkillType = AbstractSkill::SkillType;
using Attr = G::AttributeType;
using Map = std::map<Attr, int>;
using testing::ElementsAre;

namespace {

class PassiveSkillTest : public PlayerScene::Test {};

TEST_F(PassiveSkillTest, UnlearnedSkillsChangeNothing) {
    EXPECT_TRUE(SteelBody::GetAttribute(skills).empty());
    EXPECT_TRUE(ElementalProtection::GetAttribute(skills).empty());
    EXPECT_TRUE(SteelBody::GetAttribute(nullptr).empty());
    // The neutral value depends on how the result is used: 0 for an amount that is added, 1 for
    // the factors below.
    EXPECT_EQ(WithShadow::GetCorrectionValue(skills), 0.0f);
    EXPECT_EQ(FireSaving::GetCorrectionValue(skills), 1.0f);
    EXPECT_EQ(DungeonRunner::GetSpeedRate(), 1.0f);
    EXPECT_EQ(IndomitableSpirit::GetContinueRSCost(30, battle), 30);
}

TEST_F(PassiveSkillTest, LearnedLevelsGiveTheirFactors) {
    Learn(SkillType::steel_body, 3);
    Learn(SkillType::elemental_protection, 2);
    Learn(SkillType::fire_saving, 4);
    Learn(SkillType::dungeon_runner, 10);
    Learn(SkillType::with_shadow, 30);
    EXPECT_EQ(SteelBody::GetAttribute(skills), (Map{{Attr::blow, 3}, {Attr::slash, 3}, {Attr::thrust, 3}}));
    EXPECT_EQ(ElementalProtection::GetAttribute(skills), (Map{{Attr::fire, 2},
                                                              {Attr::water, 2},
                                                              {Attr::ground, 2},
                                                              {Attr::wind, 2},
                                                              {Attr::electro, 2},
                                                              {Attr::ice, 2}}));
    EXPECT_EQ(FireSaving::GetCorrectionValue(skills), 3.0f);
    // 1.6 has no exact binary form, so the comparison allows a rounding difference; 3.0 and -60.0
    // around it are exact.
    EXPECT_FLOAT_EQ(DungeonRunner::GetSpeedRate(), 1.6f);
    EXPECT_EQ(WithShadow::GetCorrectionValue(skills), -60.0f);
}

TEST_F(PassiveSkillTest, TheToughnessSkillsRaiseTheMaximaOnceLearnedAndUntilForgotten) {
    EXPECT_EQ(skills->LearnSkill(SkillType::physical_toughness), SkillManager::LearnResult::learned);
    EXPECT_EQ(skills->LearnSkill(SkillType::mind_toughness), SkillManager::LearnResult::learned);
    EXPECT_EQ(player->MaxHP(), 120);
    EXPECT_EQ(player->MaxWP(), 12);
    // Forgetting has to take the bonuses of 20 HP and 2 WP away at once, without a reload in
    // between.
    SkillManager::ForgetAllSkill();
    EXPECT_EQ(player->MaxHP(), 100);
    EXPECT_EQ(player->MaxWP(), 10);
}

TEST_F(PassiveSkillTest, WithShadowShrinksTheDisturbRingOnceLearnedAndNeverBelowNothing) {
    using Quarn::WorldMap::EnemyDisturbRingSizer;
    // The sizer keeps the correction between calls. Refreshing it while nothing is learned gives
    // the test a known start, whatever ran before.
    EnemyDisturbRingSizer::UpdateSkillCorrectionValue();
    EXPECT_EQ(EnemyDisturbRingSizer::Calc(100), 100);
    Learn(SkillType::with_shadow, 30);
    EXPECT_EQ(EnemyDisturbRingSizer::Calc(100), 100) << "kept until the skills change";
    // Learn above changed the stored level but not the kept correction. OnLearn is the step that
    // makes the sizer read it again.
    WithShadow(30).OnLearn();
    // The correction of -60 is added to the size: 100 - 60 = 40, while 50 - 60 = -10 is raised to
    // 0.
    EXPECT_EQ(EnemyDisturbRingSizer::Calc(100), 40);
    EXPECT_EQ(EnemyDisturbRingSizer::Calc(50), 0);
    SkillManager::ForgetAllSkill();
    EXPECT_EQ(EnemyDisturbRingSizer::Calc(100), 100);
}

// Ranks: learning levels of other classes pushes the thief down.
TEST_F(PassiveSkillTest, UnlockTrickForgivesByTheThiefRankAndEachGameStartsAfresh) {
    struct Case {
        int otherClasses;
        int forgiven;
    };
    // Rank 1 forgives three failures, rank 2 two and rank 3 one. The row with five other classes
    // shows that one is still forgiven at the lowest rank.
    for (Case c : {Case{0, 3}, {1, 2}, {2, 1}, {5, 1}}) {
        SCOPED_TRACE(c.otherClasses);
        SetUp();
        Learn(SkillType::unlock_trick, 1);
        const SkillType others[] = {SkillType::steel_body, SkillType::heal, SkillType::observe, SkillType::with_shadow,
                                    SkillType::fire_saving};
        // Level 2 beats the thief's level 1 outright, so each class learned here pushes the thief
        // down by exactly one rank.
        for (int i = 0; i < c.otherClasses; ++i) Learn(others[i], 2);
        for (int game = 0; game < 2; ++game) {
            // The count of forgiven failures lives in the object, so a new one for the second game
            // starts with the full number again.
            UnlockTrick trick(1);
            for (int i = 0; i < c.forgiven; ++i) EXPECT_TRUE(trick.TryCancelUnlockFail()) << i;
            EXPECT_FALSE(trick.TryCancelUnlockFail());
            // Asked twice to show that a used-up trick stays used up.
            EXPECT_FALSE(trick.TryCancelUnlockFail());
        }
        TearDown();
    }
}

TEST_F(PassiveSkillTest, LockPickingRollsUseAPrivateStreamOfTheFrameAndSecond) {
    // The rows fit level / 10 times a factor for the rank: 1 at rank 1, 0.7 at rank 2 and 0.5 at
    // rank 3, as in 0.3 * 0.5 = 0.15.
    for (auto [level, rank, chance] : {std::tuple{10, 1, 1.0f}, {10, 2, 0.7f}, {3, 3, 0.15f}, {0, 1, 0.0f}})
        EXPECT_FLOAT_EQ(CarefulUnlock::Chance(level, rank), chance) << level << " " << rank;
    Learn(SkillType::careful_unlock, 10);
    // Copied before any roll. If a roll drew from the shared generator, its next value would
    // differ from this copy's at the end.
    Engine::Random before = Engine::Random::Global();
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(CarefulUnlock(10).IsSuccess()) << "chance 1 at the first thief rank";
        // The seed comes from the time and the frame, so this generator matches the skill's as
        // long as both are made before Frame() moves on.
        Quarn::MyRandom expected(Utility::TimeAndFrameSeed());
        // ThiefSaving uses the number after the first six of the stream, so the prediction has to
        // pass over those to line up.
        expected.Skip(6);
        EXPECT_EQ(ThiefSaving(4).CanSave(), expected.Value() <= 0.2f);
        Frame();
    }
    EXPECT_EQ(Engine::Random::Global().Value(), before.Value()) << "the shared generator did not move";
}

TEST_F(PassiveSkillTest, ThiefSavingGivesTheLockpicksBack) {
    Storage::CreateStorageTable();
    // Returning nothing must not add an item to the storage.
    ThiefSaving::ReturnLockpick(0);
    EXPECT_EQ(Storage::SumAllItem(Storage::DefaultStoragePlace), 0);
    ThiefSaving::ReturnLockpick(3);
    EXPECT_EQ(Storage::SumAllItem(Storage::DefaultStoragePlace), 3);
}

TEST_F(PassiveSkillTest, FortitudeSavesOncePerBattleAtTheFirstWarriorRank) {
    // The trigger is static and may have been spent by an earlier test.
    Fortitude::ResetTrigger();
    player->SetHP(0);
    Fortitude::CheckTrigger();
    EXPECT_EQ(player->HP(), 0) << "not learned";

    Learn(SkillType::fortitude, 1);
    // Warrior is the sole class with a level, so it holds rank 1 and the rescue needs no luck.
    Fortitude::CheckTrigger();
    EXPECT_EQ(player->HP(), 1);
    EXPECT_THAT(toast->texts, ElementsAre("etc/triggered_fortitude"));
    player->SetHP(0);
    Fortitude::CheckTrigger();
    EXPECT_EQ(player->HP(), 0) << "once a battle";
    Fortitude::ResetTrigger();
    Fortitude::CheckTrigger();
    EXPECT_EQ(player->HP(), 1) << "the next battle re-arms it";

    // Warrior third behind the cleric and the assassin.
    Learn(SkillType::heal, 3);
    Learn(SkillType::with_shadow, 3);
    // Warrior has level 1 against 3 and 3, which makes it third. The trigger is re-armed in every
    // round, so a spent trigger cannot be what keeps HP at 0.
    for (int i = 0; i < 50; ++i) {
        Fortitude::ResetTrigger();
        player->SetHP(0);
        Fortitude::CheckTrigger();
        ASSERT_EQ(player->HP(), 0);
    }
    for (int i = 0; i < 50; ++i) {
        Engine::Random copy = Engine::Random::Global();
        // Rank 2 succeeds on a draw of up to 70 out of 100, predicted from a copy taken just
        // before the real draw.
        EXPECT_EQ(Fortitude::ClassRankCheck(2), copy.Range(0.0f, 100.0f) <= 70.0f);
    }
}

TEST_F(PassiveSkillTest, IndomitableSpiritCheapensOnlyAUniqueBossThatIsNoSlimeOfLevelFifteen) {
    Learn(SkillType::indomitable_spirit, 1);
    EnemyMapObject& enemy = Engine::Object::Create("Enemy").AddComponent<EnemyMapObject>();
    battle->SetEnemy(&enemy);
    struct Case {
        int rarity;
        G::EnemyType type;
        int level;
        int cost;
    };
    // Rarity 0 cuts the cost from 30 to 2. The slime loses this at level 15 but not at 14, and the
    // small dragon at 15 shows that the level alone does not decide it.
    for (Case c : {Case{0, G::EnemyType::small_dragon, 15, 2},
                   {0, G::EnemyType::slime, 14, 2},
                   {0, G::EnemyType::slime, 15, 30},
                   {1, G::EnemyType::small_dragon, 3, 30},
                   {2, G::EnemyType::tri_fish, 3, 30},
                   {5, G::EnemyType::tri_fish, 3, 30}}) {
        enemy.rarity = c.rarity;
        enemy.enemyType = c.type;
        enemy.level = c.level;
        EXPECT_EQ(IndomitableSpirit::GetContinueRSCost(30, battle), c.cost) << c.rarity << " " << c.level;
    }
    // Without a battle the cost comes back unchanged.
    EXPECT_EQ(IndomitableSpirit::GetContinueRSCost(30, nullptr), 30);
}

}  // namespace
