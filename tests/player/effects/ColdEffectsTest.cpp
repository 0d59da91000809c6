/*
 * Checks the cold that weather or a battle puts on the player, with its overlay, hunger loss and
 * slower walking, and the frost that is counted in turns. Setting the climate is only a field
 * write, so the tests call SetEffectOnMapClimateChanged, or end a battle, to make the cold follow
 * it. At most one cold stays and the stronger wins, whereas frosts add their levels together.
 */
#include <gtest/gtest.h>

#include "player/effects/EffectTestSupport.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "player/effects/cold/FrozenEffect.h"
#include "player/effects/cold/IceCanvas.h"
#include "player/effects/food/DishEffects.h"
#include "worldmap/environment/EnvironmentEffectManager.h"

using Quarn::EnvironmentEffect::ClimateManager;
using Quarn::EnvironmentEffect::EnvironmentEffectManager;
using Quarn::PlayerEffect::Testing::EffectTest;
using Climate = ClimateManager::Climate;

namespace {

class ColdEffectsTest : public EffectTest {
  protected:
    void SetClimate(Climate climate) {
        // Made on first use and then reused, so later calls in a test change the same weather. A
        // test that never sets a climate has no weather object at all.
        if (!weather) weather = &Engine::Object::Create("Weather").AddComponent<EnvironmentEffectManager>();
        weather->currentClimate = climate;
    }
    AbstractPlayerIceEffect* Cold() { return Get<AbstractPlayerIceEffect>(); }
    // No cold and a cold without a level both read as 0, so tests of removal count the effects
    // instead.
    int ColdLevel() { return Cold() ? Cold()->Level().value_or(0) : 0; }

    EnvironmentEffectManager* weather = nullptr;
};

TEST_F(ColdEffectsTest, TheWeatherLessTheResistanceGivesTheColdAndItsFrost) {
    struct Case {
        Climate climate;
        bool hotPot;
        int level;
    };
    for (auto [climate, hotPot, level] :
         {Case{Climate::clear, false, 0}, Case{Climate::snow, false, 1}, Case{Climate::snowstorm, false, 2},
          Case{Climate::snow, true, 0}, Case{Climate::snowstorm, true, 1}}) {
        SetClimate(climate);
        // The dish takes one level off and must be on the player before the cold is worked out: a
        // snowstorm's 2 becomes 1, and snow's 1 becomes 0, which leaves no cold and no overlay.
        if (hotPot) Add<PlayerEffect::Food::HotPotAuFeuEffect>().Init(static_cast<int>(Now() + 3600), 1);
        AbstractPlayerIceEffect::SetEffectOnMapClimateChanged();
        SCOPED_TRACE(std::string(Engine::EnumName(climate)) + (hotPot ? " with the hot pot" : ""));
        EXPECT_EQ(ColdLevel(), level);
        EXPECT_LE(Count<AbstractPlayerIceEffect>(), 1u);
        IceCanvas* overlay = IceCanvas::Find();
        ASSERT_EQ(overlay != nullptr, level > 0);
        if (overlay) {
            EXPECT_EQ(overlay->Color(), AbstractPlayerIceEffect::TintAt(level));
        }
        // All cases share one scene, so both effects are taken off before the next climate is set.
        if (auto* pot = Get<PlayerEffect::Food::HotPotAuFeuEffect>()) pot->RemoveNow();
        if (Cold()) Cold()->RemoveNow();
        Frame();  // the overlay goes with the last cold, at the end of the frame
        EXPECT_EQ(IceCanvas::Find(), nullptr);
    }
    EXPECT_EQ(AbstractPlayerIceEffect::TintAt(1), glm::vec4(1, 1, 1, 0.6f));
    EXPECT_EQ(AbstractPlayerIceEffect::TintAt(2), glm::vec4(0.51f, 0.82f, 1, 1));
    EXPECT_EQ(AbstractPlayerIceEffect::TintAt(6), glm::vec4(0.007f, 0.231f, 0.827f, 1));
}

TEST_F(ColdEffectsTest, OnlyTheStrongestColdStays) {
    SetClimate(Climate::snow);
    AbstractPlayerIceEffect::SetEffectOnMapClimateChanged();
    // The stronger cold replaces the weaker one, so the level is 2 and not 1 + 2.
    SetClimate(Climate::snowstorm);
    AbstractPlayerIceEffect::SetEffectOnMapClimateChanged();
    EXPECT_EQ(Count<AbstractPlayerIceEffect>(), 1u);
    EXPECT_EQ(ColdLevel(), 2);

    // A cold no stronger than the one on the player removes itself, and so does a re-applied cold of its own level.
    SetClimate(Climate::snow);
    AbstractPlayerIceEffect::SetEffectOnMapClimateChanged();
    EXPECT_EQ(ColdLevel(), 2);
    // A degree of 200 is level 2, the level this cold already has. It finds itself on the player
    // and gives way, so calling Init again on a cold in place can end it.
    Cold()->Init(200, false);
    EXPECT_EQ(Count<AbstractPlayerIceEffect>(), 0u);
}

TEST_F(ColdEffectsTest, ColdEatsFullnessEveryTenthSecondAndSlowsWalking) {
    // Each level takes a quarter off the speed up to level 3. Level 4 would bring it to 0, so from
    // there the factor is held at 0.1 and the player can still move.
    for (auto [level, factor] : {std::pair{0, 1.0f}, {1, 0.75f}, {2, 0.5f}, {3, 0.25f}, {4, 0.1f}, {6, 0.1f}})
        EXPECT_FLOAT_EQ(AbstractPlayerIceEffect::SpeedDebuffRateAt(level), factor) << "level " << level;
    // With no cold on the player, walking keeps its full speed.
    EXPECT_FLOAT_EQ(AbstractPlayerIceEffect::GetSpeedDebuffRate(), 1.0f);

    // The blue dragon's change of mode.
    Add<AbstractPlayerIceEffect>().Init(600, false);
    EXPECT_EQ(ColdLevel(), 6);
    EXPECT_FLOAT_EQ(AbstractPlayerIceEffect::GetSpeedDebuffRate(), 0.1f);
    int full = player->Hunger();
    // The run stops half a second short of the first loss. The next second passes 10 and costs 18,
    // and ten more cost another 18, 36 in all.
    Run(9.5);
    EXPECT_EQ(player->Hunger(), full);
    Run(1);
    EXPECT_EQ(player->Hunger(), full - 18);
    Run(10);
    EXPECT_EQ(player->Hunger(), full - 36);
}

TEST_F(ColdEffectsTest, ABattlesColdFallsBackToTheWeathersAndASceneLoadEndsIt) {
    SetClimate(Climate::snow);
    // The battle's cold is level 6 although the snow alone gives 1. The end of the battle brings
    // it down to the weather's level, and the overlay's tint follows.
    Add<AbstractPlayerIceEffect>().Init(600, false);
    PlayerEffectHook::NotifyBattleEnd();
    EXPECT_EQ(ColdLevel(), 1);
    EXPECT_EQ(IceCanvas::Find()->Color(), AbstractPlayerIceEffect::TintAt(1));

    SetClimate(Climate::clear);
    // Under a clear sky there is no level to fall back to, so the cold goes at once, without a
    // frame.
    PlayerEffectHook::NotifyBattleEnd();
    EXPECT_EQ(Count<AbstractPlayerIceEffect>(), 0u);

    Add<AbstractPlayerIceEffect>().Init(300, false);
    Frame();
    // An empty scene is enough, since the load itself has to end the cold.
    Engine::World::Get().RegisterScene("Next", [](Engine::Scene&) {});
    Engine::World::Get().LoadScene("Next");
    Frame();
    EXPECT_EQ(Count<AbstractPlayerIceEffect>(), 0u);
}

TEST_F(ColdEffectsTest, FrostStacksAndThawsTurnByTurn) {
    // The breath's degree: 400 a cold level less 1200.
    Add<FrozenEffect>().Init(std::max(0, 400 * 3 - 1200), 1);
    // At cold level 3 the sum is 0, and a degree of 0 leaves no frost. Level 4 would give 400, the
    // degree used at the end of this test.
    EXPECT_EQ(Count<FrozenEffect>(), 0u);

    Add<FrozenEffect>().Init(100, 1);
    auto& second = Add<FrozenEffect>();
    second.Init(200, 2);
    Frame();
    ASSERT_EQ(Count<FrozenEffect>(), 1u);
    // The levels add up, 1 + 2 = 3, but the turns are a separate number: the frost needs four turn
    // ends to thaw.
    EXPECT_EQ(second.Level(), 3);
    EXPECT_EQ(second.RemainTurn(), 4);

    for (int turn = 0; turn < 4; ++turn) {
        EXPECT_EQ(Count<FrozenEffect>(), 1u) << "turn " << turn;
        PlayerEffectHook::NotifyPlayerTurnEnd();
        Frame();
    }
    EXPECT_EQ(Count<FrozenEffect>(), 0u);

    Add<FrozenEffect>().Init(400, 1);
    // The end of the battle removes the frost before its turns are spent.
    PlayerEffectHook::NotifyBattleEnd();
    Frame();
    EXPECT_EQ(Count<FrozenEffect>(), 0u);
}

}  // namespace
