/*
 * Checks that status changes attach, replace and remove effects on the player, and that effects
 * and learned skills feed back into the player's numbers. Tests put an effect holder in place and
 * then create the manager, which works on the values stored before it. Some run a frame so that
 * the manager's start takes place, then change a value and look at the holder or the maxima at
 * once.
 */
#include <gmock/gmock.h>

#include "player/PlayerTest.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/food/HungryEffect.h"
#include "player/effects/timed/PotionEffects.h"
#include "worldmap/EnemyMapObject.h"

namespace {

using StatusAndEffectsTest = PlayerTest;
using PlayerEffect::HungryEffect;

TEST_F(StatusAndEffectsTest, HungerFollowsFullness) {
    Store("hunger", 40);
    PlayerEffectHook& hook = AddEffectHolder();
    PlayerManager& player = NewManager();
    NextFrame();
    ASSERT_TRUE(hook.HasEffect<HungryEffect>()) << "a start while starving";
    EXPECT_EQ(hook.GetEffect<HungryEffect>()->Level(), 2);

    player.AddHunger(211, true);  // 251
    EXPECT_FALSE(hook.HasEffect<HungryEffect>());
    // The running totals are 250, 100, 50 and 0: hunger begins at 250, is still level 1 at 100 and
    // is level 2 by 50. The last step would reach -50 and stops at 0. The count of 1 shows that a
    // change of level does not leave a second effect beside the first.
    for (auto [amount, level] : {std::pair{-1, 1}, {-150, 1}, {-50, 2}, {-100, 2}}) {
        player.AddHunger(amount, true);
        ASSERT_EQ(hook.CountEffect<HungryEffect>(), 1u) << player.Hunger();
        EXPECT_EQ(hook.GetEffect<HungryEffect>()->Level(), level) << player.Hunger();
    }
    player.AddHunger(251, true);
    EXPECT_FALSE(hook.HasEffect<HungryEffect>());
}

TEST_F(StatusAndEffectsTest, LearnedToughnessRaisesTheMaximaUntilForgotten) {
    DBHelper::ExeQuery(DBHelper::StatusDBPath(),
                       "insert into skill (name, level) values ('physical_toughness', 2), ('mind_toughness', 3)");
    PlayerEffectHook& hook = AddEffectHolder();
    PlayerManager& player = NewManager();
    NextFrame();
    // Two levels of physical toughness add 40 to the base of 100, and three of mind toughness add
    // 6 to the base of 10.
    EXPECT_EQ(player.MaxHP(), 140);
    EXPECT_EQ(player.MaxWP(), 16);
    EXPECT_EQ(player.HP(), 140) << "a new player's HP is the maximum of the moment";
    // The maxima drop at once, without a reload, and HP is pulled down from 140 to the new limit.
    Quarn::Skill::SkillManager::ForgetAllSkill();
    EXPECT_EQ(player.MaxHP(), 100);
    EXPECT_EQ(player.MaxWP(), 10);
    EXPECT_EQ(player.HP(), 100);
    hook.ReloadPassiveSkillEffect();
    EXPECT_EQ(player.MaxHP(), 100) << "nothing learned any more";
}

TEST_F(StatusAndEffectsTest, AnEmptyStunGaugeStunsThePlayerAndRefills) {
    PlayerEffectHook& hook = AddEffectHolder();
    PlayerManager& player = NewManager();
    // With false the gauge runs down to 0 but no stun follows. The next loss, with true, finds it
    // empty, attaches one effect and refills the gauge.
    player.AddStun(-1500, false);
    EXPECT_FALSE(hook.HasEffect<StunEffect>());
    player.AddStun(-10, true);
    EXPECT_EQ(hook.CountEffect<StunEffect>(), 1u);
    EXPECT_EQ(player.Stun(), 1000);
}

TEST_F(StatusAndEffectsTest, ALearnedToughnessCountsAtOnce) {
    Store("exp", 10);  // level 2: three points free beside heal
    AddEffectHolder();
    PlayerManager& player = NewManager();
    NextFrame();
    // Level 2 brings one WP above the base of 10. Each mind toughness level then adds 2, with no
    // frame or reload between learning and reading.
    EXPECT_EQ(player.MaxWP(), 11);
    ASSERT_EQ(skills_->LearnSkill(Quarn::Skill::AbstractSkill::SkillType::mind_toughness),
              Quarn::Skill::SkillManager::LearnResult::learned);
    EXPECT_EQ(player.MaxWP(), 13);
    ASSERT_EQ(skills_->LearnSkill(Quarn::Skill::AbstractSkill::SkillType::mind_toughness),
              Quarn::Skill::SkillManager::LearnResult::learned);
    EXPECT_EQ(player.MaxWP(), 15);
}

TEST_F(StatusAndEffectsTest, TheExtraExperienceEffectDoublesWhatAnEnemyIsWorth) {
    PlayerEffectHook& hook = AddEffectHolder();
    PlayerManager& player = NewManager();
    EnemyMapObject& enemy = Engine::Object::Create("Wolf").AddComponent<EnemyMapObject>();
    player.AddEXPByEnemy(enemy);
    EXPECT_THAT(Stored("exp"), testing::ElementsAre("3"));
    // The effect counts from the moment it is attached. The second gain is 3 * 2 = 6, and 3 + 6 =
    // 9 just fits below the gate of level 1.
    hook.MySceneObject().AddComponent<ExtraEXPEffect>();
    player.AddEXPByEnemy(enemy);
    EXPECT_THAT(Stored("exp"), testing::ElementsAre("9")) << "3 more, doubled; level 1 holds up to 9";
}

}  // namespace
