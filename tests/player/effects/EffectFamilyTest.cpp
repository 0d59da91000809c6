/*
 * Checks rules that many effects share: how a degree becomes a level, which tags make an effect
 * permanent, and how the remaining time is worded. The degree test needs no scene but works on the
 * shared random generator, so it saves and restores the generator's state to compare draws. The
 * other tests add real effects through the fixture and read them back.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "player/effects/EffectDegree.h"
#include "player/effects/EffectTestSupport.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/food/DishEffects.h"
#include "player/effects/skill/SkillEffects.h"

using Quarn::PlayerEffect::Testing::EffectTest;

namespace {

TEST(EffectDegree, EveryFullHundredIsALevelAndLessIsAChance) {
    for (auto [degree, level] : {std::pair{-50, 0}, {0, 0}, {100, 1}, {199, 1}, {200, 2}, {250, 2}, {600, 6}})
        EXPECT_EQ(PlayerEffectDegree::CalcLevel(degree), level) << "degree " << degree;

    // Below a hundred it is one draw of the shared generator, and nothing is drawn otherwise.
    auto& random = Engine::Random::Global();
    // A fixed seed makes the long runs of draws below come out the same each time.
    random.InitState(3);
    auto before = random.GetState();
    PlayerEffectDegree::CalcLevel(150);
    PlayerEffectDegree::CalcLevel(0);
    EXPECT_EQ(random.GetState(), before);
    PlayerEffectDegree::CalcLevel(40);
    // Both paths start from the same saved state. One direct draw and one CalcLevel(40) must leave
    // the generator alike, whether or not that draw gives a level.
    random.SetState(before);
    random.Range(0, 100);
    auto afterOneDraw = random.GetState();
    random.SetState(before);
    PlayerEffectDegree::CalcLevel(40);
    EXPECT_EQ(random.GetState(), afterOneDraw);

    // Over 2000 tries a degree of 1 should give about 20 levels, 50 about 1000 and 99 about 1980;
    // the bounds leave room for chance.
    for (auto [degree, low, high] : {std::tuple{1, 0, 40}, {50, 900, 1100}, {99, 1940, 2000}}) {
        int levels = 0;
        for (int i = 0; i < 2000; ++i) levels += PlayerEffectDegree::CalcLevel(degree);
        EXPECT_GE(levels, low) << "degree " << degree;
        EXPECT_LE(levels, high) << "degree " << degree;
    }
}

class EffectFamilyTest : public EffectTest {};

TEST_F(EffectFamilyTest, OnlyPassiveSkillsAndFeaturesArePermanent) {
    using Tag = PlayerEffectHook::Tag;
    // Before Init an effect already reads as level 1, but it has no tags and so is not permanent.
    auto& fresh = Add<StunEffect>();  // never initialised
    EXPECT_EQ(fresh.Level(), 1);
    EXPECT_TRUE(fresh.Tags().empty());
    EXPECT_FALSE(fresh.IsPermanent());

    auto& toughness = Add<Quarn::PlayerEffect::PhysicalToughnessEffect>();
    // One permanent tag is enough; the buff tag beside it changes nothing.
    toughness.Init(1, {Tag::passive_skill, Tag::buff});
    auto& feature = Add<Quarn::PlayerEffect::MindToughnessEffect>();
    feature.Init(1, {Tag::feature});
    auto& dish = Add<PlayerEffect::Food::PieOfWiseManEffect>();
    dish.Init(static_cast<int>(Now() + 60), 1);
    auto& stun = Add<StunEffect>();
    stun.Init(100, 1);
    EXPECT_TRUE(toughness.IsPermanent());
    EXPECT_TRUE(feature.IsPermanent());
    EXPECT_FALSE(dish.IsPermanent());
    EXPECT_FALSE(stun.IsPermanent());
}

TEST_F(EffectFamilyTest, RemainingTextsNameTheirUnit) {
    Engine::Localization::Set(Engine::Language::English, "etc/turn", "turns");
    // One turn has a term of its own, so a count of 1 does not read as a plural.
    Engine::Localization::Set(Engine::Language::English, "etc/turn_one", "turn");
    Engine::Localization::Set(Engine::Language::English, "etc/times", "hits");
    Engine::Localization::SetCurrent(Engine::Language::English);
    EXPECT_EQ(AbstractPlayerEffect2::GenLocalizedRemainTurn(3), "3 turns");
    EXPECT_EQ(AbstractPlayerEffect2::GenLocalizedRemainTurn(1), "1 turn");
    EXPECT_EQ(AbstractPlayerEffect2::GenLocalizedRemainCount(5), "5 hits");
    auto& stun = Add<StunEffect>();
    // A degree of 200 gives two levels, and a stun lasts as many turns as it has levels.
    stun.Init(200, 1);
    EXPECT_EQ(stun.GetLocalizedRemainTime(), "2 turns");
}

}  // namespace
