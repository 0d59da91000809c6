/*
 * Runs the effects together with the player status, in both directions. Changes to fullness and
 * the stun gauge put effects on the holder, while dishes, toughness, perception and training
 * change the maxima, reach and experience that the player reports. Two more cases rebuild effects
 * from stored data, after a reload and after a restart. Several checks need a frame first, because
 * hunger and removals settle there.
 */
#include <gtest/gtest.h>

#include "player/effects/EffectTestSupport.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/food/DishEffects.h"
#include "player/effects/food/HungryEffect.h"
#include "player/effects/skill/SkillEffects.h"
#include "player/effects/timed/PotionEffects.h"
#include "player/skills/SkillDBAccess.h"
#include "ui/EntityHUD.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::PlayerEffect::Testing::EffectTest;
using Tag = PlayerEffectHook::Tag;
using SkillType = Quarn::Skill::AbstractSkill::SkillType;

namespace {

// The effects as the player status sees them: what it adds to the holder, and what it reads back.
class PlayerStatusEffectsTest : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        Frame();  // the player status starts
    }
    // A missing effect and an effect without a level both read as 0, so the steps can treat not
    // being hungry as a plain number.
    int HungerLevel() {
        auto* hunger = Get<::PlayerEffect::HungryEffect>();
        return hunger ? hunger->Level().value_or(0) : 0;
    }
};

TEST_F(PlayerStatusEffectsTest, HungerFollowsFullness) {
    struct Step {
        int change, level;
    };
    EXPECT_EQ(HungerLevel(), 0);
    // The changes add up from a full 1000: fullness goes 251, 250, 51, 50, 250, 251. Each limit is
    // thus crossed by a single point on the way down, and the first one again on the way up.
    for (auto [change, level] : {Step{-749, 0}, Step{-1, 1}, Step{-199, 1}, Step{-1, 2}, Step{+200, 1}, Step{+1, 0}}) {
        player->AddHunger(change, true);
        Frame();
        EXPECT_EQ(HungerLevel(), level) << "fullness " << player->Hunger();
        // A change of level must not leave the earlier hunger effect beside the new one.
        EXPECT_LE(Count<::PlayerEffect::HungryEffect>(), 1u);
    }
}

TEST_F(PlayerStatusEffectsTest, AnEmptyStunGaugeStunsThePlayer) {
    // Taking the whole gauge empties it, which adds the stun and fills the gauge again, so the
    // same amount can empty it a second time below.
    player->AddStun(-PlayerManager::DefaultMaxStun, true);
    auto* stun = Get<StunEffect>();
    ASSERT_NE(stun, nullptr);
    EXPECT_EQ(stun->Level(), 1);
    EXPECT_EQ(player->Stun(), PlayerManager::DefaultMaxStun);
    player->AddStun(-PlayerManager::DefaultMaxStun, true);
    Frame();
    // The second stun raises the level from 1 to 2 but must leave one effect. The assertion also
    // guards the pointers read next.
    ASSERT_EQ(Count<StunEffect>(), 1u);
    EXPECT_EQ(Get<StunEffect>()->Level(), 2);
    EXPECT_EQ(Get<StunEffect>()->RemainTurn(), 2);
}

TEST_F(PlayerStatusEffectsTest, DishesAndToughnessRaiseTheMaximaAndPerceptionTheReach) {
    // Read before any effect is added, so the checks below hold for other starting values too.
    const int hp = player->MaxHP(), wp = player->MaxWP();
    const float reach = player->GetTotalAccessRange();
    auto& soup = Add<::PlayerEffect::Food::SoupOfPatienceEffect>();
    soup.Init(static_cast<int>(Now() + 3600), 1);
    Add<Quarn::PlayerEffect::PhysicalToughnessEffect>().Init(3, {Tag::passive_skill, Tag::buff});
    Add<::PlayerEffect::Food::PieOfWiseManEffect>().Init(static_cast<int>(Now() + 3600), 1);
    player->UpdateStatusEffect(false);
    // The soup gives 50 and toughness at level 3 gives 60 to health, while the pie gives 10 to the
    // other maximum.
    EXPECT_EQ(player->MaxHP(), hp + 50 + 60);
    EXPECT_EQ(player->MaxWP(), wp + 10);

    // The removal waits for the end of the frame, so the maximum is read only after one has run.
    soup.RemoveAtFrameEnd();
    Frame();
    EXPECT_EQ(player->MaxHP(), hp + 60);

    Add<PerceptionEffect>().Init(100, static_cast<int>(Now() + 600));
    EXPECT_FLOAT_EQ(player->GetTotalAccessRange(), reach + 75.0f);
}

TEST_F(PlayerStatusEffectsTest, PassiveSkillsAreRebuiltFromTheStoreAndGoWhenForgotten) {
    const int wp = player->MaxWP();
    Quarn::DB::SkillDBAccess::StoreSkillLevel(SkillType::mind_toughness, 3);
    hook->ReloadPassiveSkillEffect();
    // The second reload would show any doubling: the count would be 2 and the gain 12 instead of
    // 6.
    hook->ReloadPassiveSkillEffect();
    ASSERT_EQ(Count<Quarn::PlayerEffect::MindToughnessEffect>(), 1u);
    EXPECT_EQ(Get<Quarn::PlayerEffect::MindToughnessEffect>()->Level(), 3);
    EXPECT_EQ(player->MaxWP(), wp + 6);

    Add<Quarn::PlayerEffect::LongSight>().Init(static_cast<int>(Now() + 120), {Tag::active_skill});
    // Long sight now exists both on the holder and as a stored row. Forgetting the skills must
    // clear both, and the flag for the labels too.
    StatusEffect::AddEffect("long_sight", StatusEffect::EffectType::longsight, 1, 120);
    Quarn::Skill::SkillManager::ForgetAllSkill();
    EXPECT_EQ(Count<Quarn::PlayerEffect::MindToughnessEffect>() + Count<Quarn::PlayerEffect::LongSight>(), 0u);
    EXPECT_FALSE(EntityHUD::isLongSight);
    EXPECT_TRUE(StatusEffect::EffectInfoList().empty());
    EXPECT_EQ(player->MaxWP(), wp);
}

TEST_F(PlayerStatusEffectsTest, ARestartRebuildsPassiveSkillsAndHungerAndLosesTheRest) {
    Quarn::DB::SkillDBAccess::StoreSkillLevel(SkillType::physical_toughness, 2);
    // This leaves 100, which lies between 51 and 250, so the restart must bring hunger back at
    // level 1.
    player->AddHunger(-900, true);
    Add<::PlayerEffect::Food::PieOfWiseManEffect>().Init(static_cast<int>(Now() + 3600), 1);
    Add<StunEffect>().Init(100, 1);
    Frame();

    // The process ends; the next one starts the map scene again on the same data folder.
    Engine::World::Get().Reset();
    // The tables are not made again: the skill level and fullness reach the new objects through
    // the data folder alone.
    Locator::Reset();
    player = &Engine::Object::Create("Manager").AddComponent<PlayerManager>();
    Engine::Object& holder = Engine::Object::Create("PlayerEffectHook");
    holder.SetTag(PlayerEffectHook::kTag);
    // The inherited helpers work through this member, so it must point to the new holder before
    // they are used again.
    hook = &holder.AddComponent<PlayerEffectHook>();
    Frame();

    ASSERT_EQ(Count<Quarn::PlayerEffect::PhysicalToughnessEffect>(), 1u);
    EXPECT_EQ(Get<Quarn::PlayerEffect::PhysicalToughnessEffect>()->Level(), 2);
    EXPECT_EQ(HungerLevel(), 1);
    EXPECT_EQ(Count<::PlayerEffect::Food::PieOfWiseManEffect>() + Count<StunEffect>(), 0u);
    // Toughness and hunger make two; a higher number would mean that something else had come back.
    EXPECT_EQ(hook->MySceneObject().GetComponents<AbstractPlayerEffect2>().size(), 2u);
}

TEST_F(PlayerStatusEffectsTest, TrainingDoublesTheExperienceOfABattle) {
    auto& enemy = Engine::Object::Create("Enemy").AddComponent<EnemyMapObject>();
    enemy.level = 1;  // both gains stay below the first level's gate
    int before = player->EXP();
    player->AddEXPByEnemy(enemy);
    int plain = player->EXP() - before;
    // With a gain of zero the doubled value would be zero as well, and the last check would prove
    // nothing.
    ASSERT_GT(plain, 0);
    Add<ExtraEXPEffect>().Init(100, static_cast<int>(Now() + 600));
    before = player->EXP();
    player->AddEXPByEnemy(enemy);
    EXPECT_EQ(player->EXP() - before, 2 * plain);
}

}  // namespace
