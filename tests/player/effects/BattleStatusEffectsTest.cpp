/*
 * Checks how battle effects merge, count down and end, driven by the turn and battle notices of
 * PlayerEffectHook instead of a real fight. When an effect joins another of its kind, the newer
 * one survives and takes over what it needs from the older, so the tests hold a reference to the
 * newer one. Removal can wait for the end of the frame, which is why a frame runs before most
 * counts.
 */
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "player/effects/EffectTestSupport.h"
#include "player/effects/battle/AntiHeal.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/battle/OnFireEffect.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::PlayerEffect::OnFireEffect;
using Quarn::PlayerEffect::Testing::EffectTest;
using Quarn::QuarnPrevious::PlayerEffect::AntiHeal;

namespace {

class BattleStatusEffectsTest : public EffectTest {
  protected:
    // Ends the player's turn and lets deferred removals land.
    static void EndTurn() {
        PlayerEffectHook::NotifyPlayerTurnEnd();
        Frame();
    }
};

TEST_F(BattleStatusEffectsTest, StunsFromTheGaugeStack) {
    Add<StunEffect>().Init(100, 1);
    // A degree of 100 is one level. The newer stun takes the older one's level, 1 + 1 = 2, and its
    // turns follow the level, so the first turn end leaves it and the second removes it.
    auto& second = Add<StunEffect>();
    second.Init(100, 1);
    Frame();
    ASSERT_EQ(Count<StunEffect>(), 1u);
    EXPECT_EQ(second.Level(), 2);
    EXPECT_EQ(second.RemainTurn(), 2);
    EndTurn();
    EXPECT_EQ(Count<StunEffect>(), 1u);
    EndTurn();
    EXPECT_EQ(Count<StunEffect>(), 0u);

    // Within one frame the stun on its way out has already handed its level over, and is not counted again.
    for (int hit = 0; hit < 3; ++hit) Add<StunEffect>().Init(100, 1);
    Frame();
    ASSERT_EQ(Count<StunEffect>(), 1u);
    // The level grows 1, 2, 3 from hit to hit. If the first stun were still counted beside the
    // second, the third hit would reach 4.
    EXPECT_EQ(Get<StunEffect>()->Level(), 3);
}

TEST_F(BattleStatusEffectsTest, RotWeakensBlowsUntilPolishedAway) {
    auto& rot = Add<RotEffect>();
    // 250 gives two full levels and the odd 50 adds nothing; the turns come from the second
    // argument.
    rot.Init(250, 3);
    EXPECT_EQ(rot.Level(), 2);
    EXPECT_EQ(rot.RemainTurn(), 3);
    // Each level takes a fifth off the blow, so level 2 turns 100 into 60. From level 5 on the
    // result stays at 0 and never turns negative.
    for (auto [level, damage] : {std::pair{1, 80}, {2, 60}, {5, 0}, {7, 0}}) {
        rot.SetLevel(level);
        EXPECT_EQ(rot.Calc(nullptr, 100), damage) << "level " << level;
    }
    rot.SetLevel(3);
    rot.OnUsePolishItem(2);
    EXPECT_EQ(rot.Level(), 1);
    rot.SetLevel(3);
    // Polishing away all 3 levels removes the effect, where polishing 2 above left level 1.
    rot.OnUsePolishItem(3);
    Frame();
    EXPECT_EQ(Count<RotEffect>(), 0u);

    // A degree of 0 gives no level, so the effect does not stay.
    Add<RotEffect>().Init(0, 3);
    Frame();
    EXPECT_EQ(Count<RotEffect>(), 0u);
}

TEST_F(BattleStatusEffectsTest, ASealKeepsTheHigherLevelAndDefenceDownStacks) {
    auto& old = Add<SealSkillEffect>();
    old.Init(300, 3);
    EXPECT_EQ(old.SealLevel(), 3);
    EXPECT_EQ(old.RemainTurn(), 7);
    auto& seal = Add<SealSkillEffect>();
    // The later seal is weaker, 2 against 3, yet it is the one that survives, with the older one's
    // level carried over.
    seal.Init(200, 3);
    Frame();
    ASSERT_EQ(Count<SealSkillEffect>(), 1u);
    EXPECT_EQ(seal.SealLevel(), 3);
    EXPECT_EQ(seal.RemainTurn(), 7);
    EXPECT_EQ(seal.Level(), 1);  // what the status list shows

    Add<DefenceDownEffect>().Init(100, 3);
    auto& down = Add<DefenceDownEffect>();
    down.Init(100, 3);
    Frame();
    ASSERT_EQ(Count<DefenceDownEffect>(), 1u);
    // Unlike stuns, the turns do not add up: they stay at 3 while the doubled damage shows both
    // effects at work.
    EXPECT_EQ(down.RemainTurn(), 3);
    EXPECT_EQ(down.CalcDamage(100), 200);

    PlayerEffectHook::NotifyBattleEnd();
    Frame();
    EXPECT_EQ(Count<SealSkillEffect>() + Count<DefenceDownEffect>(), 0u);
}

TEST_F(BattleStatusEffectsTest, BurningHurtsAtEachTurnEndForThreeTurns) {
    EXPECT_EQ(OnFireEffect::FireCoefficient(10), 17);
    EXPECT_EQ(OnFireEffect::FireDamage(10, 50), 588);
    EXPECT_EQ(OnFireEffect::FireDamage(0, 50), 0);

    auto& battle = Engine::Object::Create("BattleManager").AddComponent<BattleManager>();
    auto& enemy = Engine::Object::Create("Enemy").AddComponent<EnemyMapObject>();
    // The same level and attack as in the damage check above, so each turn end finds a battle with
    // an opponent.
    enemy.level = 10;
    enemy.attack = 50;
    battle.SetEnemy(&enemy);
    Add<OnFireEffect>().Init(3, 1);
    // The count comes before each turn end, so the fire must last through turns 0, 1 and 2 and be
    // gone after the third.
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(Count<OnFireEffect>(), 1u) << "turn " << turn;
        EndTurn();
    }
    EXPECT_EQ(Count<OnFireEffect>(), 0u);

    Add<OnFireEffect>().Init(3, 1);
    PlayerEffectHook::NotifyBattleEnd();
    Frame();
    EXPECT_EQ(Count<OnFireEffect>(), 0u);
}

TEST_F(BattleStatusEffectsTest, ANewCurseRestartsItsTime) {
    Add<AntiHeal>().Init();
    Run(30);
    auto& curse = Add<AntiHeal>();
    curse.Init();
    Frame();
    ASSERT_EQ(Count<AntiHeal>(), 1u);
    // The full 66 seconds start again; the 36 left on the first curse are neither kept nor added.
    EXPECT_EQ(curse.EndTime(), Now() + 66);
    EXPECT_EQ(curse.Calc(500), 0);
    EXPECT_EQ(curse.Priority(), 1000);
    EXPECT_TRUE(curse.HasTag(PlayerEffectHook::Tag::curse));
    PlayerEffectHook::NotifyBattleEnd();  // a curse outlasts the battle
    // 65 seconds stay just inside the 66, and the next 1.5 pass them.
    Run(65);
    EXPECT_EQ(Count<AntiHeal>(), 1u);
    Run(1.5);
    EXPECT_EQ(Count<AntiHeal>(), 0u);
}

TEST_F(BattleStatusEffectsTest, PotionResistanceCountsWholeTurns) {
    auto& resistance = Add<PotionResistanceEffect>();
    resistance.Init();
    resistance.AddResistanceValue(0.9f);
    // 0.9 already counts as a whole turn, and a further 2.5 brings the count to 3, which three
    // turn ends use up.
    EXPECT_EQ(resistance.RemainTurn(), 1);
    resistance.AddResistanceValue(2.5f);
    EXPECT_EQ(resistance.RemainTurn(), 3);
    for (int turn = 0; turn < 3; ++turn) EndTurn();
    EXPECT_EQ(Count<PotionResistanceEffect>(), 0u);
}

}  // namespace
