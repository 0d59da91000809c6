#include "player/PlayerTest.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/food/HungryEffect.h"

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
    EXPECT_EQ(player.MaxHP(), 140);
    EXPECT_EQ(player.MaxWP(), 16);
    EXPECT_EQ(player.HP(), 140) << "a new player's HP is the maximum of the moment";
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
    player.AddStun(-1500, false);
    EXPECT_FALSE(hook.HasEffect<StunEffect>());
    player.AddStun(-10, true);
    EXPECT_EQ(hook.CountEffect<StunEffect>(), 1u);
    EXPECT_EQ(player.Stun(), 1000);
}

}  // namespace
