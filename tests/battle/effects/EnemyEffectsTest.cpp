/*
 * Puts effects on an enemy and checks what they do to damage, how a second one of the same kind is
 * handled, and when they go away. The level and factor tests call static functions without a
 * scene, while the fixture tests run a started scene. There StartBattle gives the enemy a scripted
 * behaviour, Round passes the player's turn, and the enemy's own move then runs the hooks the test
 * has set. An effect added in such a hook starts inside the enemy's move, and one added straight
 * to Object() starts outside it. Chance rolls and timed effects both depend on the engine clock,
 * so a test that needs a certain roll must set the clock right before it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/damage/PlayerAttackDamageCalc.h"
#include "battle/effects/EnemyAntiHealEffect.h"
#include "battle/effects/EnemyDragonBoost.h"
#include "battle/effects/EnemyEffectLevel.h"
#include "battle/effects/EnemyFlyEffect.h"
#include "battle/effects/EnemyHowlBoosts.h"
#include "battle/effects/EnemyIceShieldEffect.h"
#include "battle/effects/EnemyReDisasterGeneralEffect.h"
#include "battle/effects/EnemyRotBuff.h"
#include "battle/effects/EnemySmokeEffect.h"
#include "battle/effects/EnemyStunEffect.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "items/Storage.h"
#include "player/PlayerSceneTest.h"

namespace Level = Quarn::Battle::EnemyEffectLevel;

namespace {

// Sets the clock to the next second at which a chance roll of the effects draws below (or not below) the degree.
void ClockForRoll(int degree, bool lands) {
    // The search starts at the current second and only goes forward, so the clock never runs back
    // during a test. It has no upper bound: a degree that can't give the wanted result, such as 0
    // with lands true, would loop forever.
    for (std::int64_t t = Engine::Clock::UnixTime();; ++t) {
        Engine::Random r;
        // The frame count is part of the seed, so the found second holds only while the frame
        // stays the same. Call the code that rolls before the next Frame or Run. The sum is made
        // unsigned so that it wraps instead of overflowing a signed integer.
        r.InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                              static_cast<std::uint32_t>(t)));
        if ((r.Range(0, 100) < degree) == lands) {
            Engine::Clock::SetUnixTime(t);
            return;
        }
    }
}

// An enemy whose move is chosen by the test, noting at each move which effects it carries.
struct ScriptedLogic final : EnemyBattleLogic {
    // Runs inside the enemy's move and before its attack, so an effect added here already counts
    // for that same blow.
    std::function<void(ScriptedLogic&)> onMove;
    std::vector<std::vector<bool>> seen;
    std::function<std::vector<bool>(Engine::Object&)> probe;
    Engine::Routine Move() override {
        // The probe comes before onMove, so an entry shows the state the move began with. An
        // effect applied in move 1 therefore shows up first in the entry of move 2.
        if (probe) seen.push_back(probe(Owner()));
        if (onMove) onMove(*this);
        return NormalAttack(std::nullopt, false, 1.0f);
    }
};

class EnemyEffectsTest : public PlayerScene::Test {
  protected:
    void Arrange() override {
        Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
    }
    // Returns the behaviour so that a test can set its hooks before the first enemy move. The
    // frame passes after both components are on the object and before the battle is given the
    // enemy.
    ScriptedLogic& StartBattle() {
        Engine::Object& object = Engine::Object::Create("Enemy");
        enemy = &object.AddComponent<EnemyMapObject>();
        enemy->maxHP = enemy->hp = 500;
        enemy->attack = 1;
        ScriptedLogic& logic = object.AddComponent<ScriptedLogic>();
        Frame();
        battle->SetEnemy(enemy);
        // EXPECT is needed here because the ASSERT macros can only be used in functions that
        // return void.
        EXPECT_TRUE(battle->TryStartBattle(false));
        return logic;
    }
    // The player waits through one turn and the enemy takes its own.
    void Round(const std::function<void()>& duringPlayerTurn = {}) {
        battle->SetPhase(BattleTurn::Phase::action);
        // The callback runs while the phase is still action, so whatever it does happens before
        // the turn-end handling of this round.
        if (duringPlayerTurn) duringPlayerTurn();
        battle->SetPhase(BattleTurn::Phase::end);
        // The simulated three seconds let the enemy's move play out. The tests count one enemy
        // move for each Round, unless a stun takes it.
        Run(0.5 + 2.5);
    }
    Engine::Object& Object() { return enemy->Owner(); }
    EnemyMapObject* enemy = nullptr;
};

TEST(EnemyEffectLevel, HundredsAreLevelsAndSmallerDegreesAChanceDrawnFromTheClock) {
    // From 100 up the level is the whole hundreds: 199 gives 1, and 250 gives 2 with the remaining
    // 50 dropped, not rolled. Zero and negative degrees give level 0.
    for (auto [degree, level] : {std::pair{0, 0}, {-20, 0}, {100, 1}, {199, 1}, {250, 2}, {500, 5}})
        EXPECT_EQ(Level::CalcLevel(degree), level) << degree;
    // No fixture prepares the clock for this test, so it is made virtual and given a fixed start
    // from which ClockForRoll searches.
    Engine::Clock::SetVirtual(true);
    Engine::Clock::SetUnixTime(1'800'000'000);
    ClockForRoll(50, true);
    EXPECT_EQ(Level::CalcLevel(50), 1);
    ClockForRoll(50, false);
    EXPECT_EQ(Level::CalcLevel(50), 0);
    // The roll reseeded the shared generator from the clock and drew once.
    Engine::Random expected;
    expected.InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                                 static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
    expected.Range(0, 100);
    // Comparing the next number shows how often the generator was used: one draw too many or too
    // few in CalcLevel would shift the sequence and make the two differ.
    EXPECT_EQ(Engine::Random::Global().NextU32(), expected.NextU32());
}

TEST(EnemyEffectFactors, TakenAndDealtDamageByLevel) {
    EXPECT_EQ(EnemyDragonBoost::TakenDamage(100, 1), 10);
    EXPECT_EQ(EnemyDragonBoost::TakenDamage(100, 3), 8);
    EXPECT_EQ(EnemyDragonBoost::AttackDamage(7), 21);
    EXPECT_EQ(EnemyIceShieldEffect::TakenDamage(100, 1), 50);
    // Fractions are dropped: 99 at level 2 leaves 39, where 40 % would be 39.6.
    EXPECT_EQ(EnemyIceShieldEffect::TakenDamage(99, 2), 39);
    EXPECT_EQ(EnemyFlyEffect::TakenDamage(100), 33);
    // Each level adds 30 % of the base attack, so 10 becomes 13 and then 16; the levels add up and
    // don't multiply.
    EXPECT_EQ(EnemyHowlAttackBoost::AttackDamage(10, 1), 13);
    EXPECT_EQ(EnemyHowlAttackBoost::AttackDamage(10, 2), 16);
    // Each level takes off about 20 points of 100. Level 4 leaves 19 and not 20, which fits a
    // float factor just below 0.2 being truncated. From level 5 on the result stays at 0 and
    // doesn't turn negative.
    for (auto [level, taken] : {std::pair{1, 80}, {2, 60}, {4, 19}, {5, 0}, {7, 0}})
        EXPECT_EQ(EnemyHowlDefenceBoost::TakenDamage(100, level), taken) << "level " << level;
    EXPECT_FLOAT_EQ(EnemyHowlMoveBoost::SpeedBuffRate(2), 1.8f);
}

TEST_F(EnemyEffectsTest, CorrectionsApplyInComponentOrderTruncatingAfterEach) {
    StartBattle();
    // The shield halves 100 to 50, and the flight then leaves a third of that, 16.67, which is cut
    // to 16.
    Object().AddComponent<EnemyIceShieldEffect>().Init(100, false);
    Object().AddComponent<EnemyFlyEffect>().Init(100, 4);
    EXPECT_EQ(Quarn::Battle::PlayerAttackDamageCalc::CalcEnemyBuffDamage(100, *enemy), 16) << "100, 50, then 16";
    auto& howl = Object().AddComponent<EnemyHowlDefenceBoost>();
    // A degree of 500 is level 5, at which the defence howl lets nothing through, so even 1000
    // damage ends at 0 whatever the shield and the flight leave of it.
    howl.Init(500);
    EXPECT_EQ(howl.Level(), 5);
    EXPECT_EQ(Quarn::Battle::PlayerAttackDamageCalc::CalcEnemyBuffDamage(1000, *enemy), 0);
}

TEST_F(EnemyEffectsTest, ASecondCurseKeepsTheHigherLevelOnlyWhenItsOwnRollLands) {
    StartBattle();
    auto& first = Object().AddComponent<EnemyAntiHealEffect>();
    // Level 2 lasts six enemy turns, against four for level 1. The two turn ends called below
    // bring the count to 4, which tells an untouched curse from a renewed one.
    first.Init(200, false);
    ASSERT_EQ(first.Level(), 2);
    EXPECT_EQ(first.RemainTurn(), 6);
    EXPECT_TRUE(speaker.Played("Sounds/SE/dark")) << "the curse sounds even when asked not to";
    first.OnEnemyTurnEnd();
    first.OnEnemyTurnEnd();

    // Degree 50 is below 100, so the level depends on a roll. When it fails, the new component
    // removes itself within Init: the list is read with no frame in between and still holds only
    // the first curse.
    ClockForRoll(50, false);
    Object().AddComponent<EnemyAntiHealEffect>().Init(50, true);
    auto curses = Object().GetComponents<EnemyAntiHealEffect>();
    ASSERT_EQ(curses.size(), 1u);
    EXPECT_EQ(curses[0], &first);
    EXPECT_EQ(first.RemainTurn(), 4) << "a failed roll leaves the first curse as it was";

    // This time the roll lands. The new curse would be level 1 by itself but takes over the older
    // level 2, and it starts with the full six turns of that level instead of the 4 that were
    // left. The older component is the one that goes, so pointers to it must not be used after
    // this.
    ClockForRoll(50, true);
    Object().AddComponent<EnemyAntiHealEffect>().Init(50, true);
    curses = Object().GetComponents<EnemyAntiHealEffect>();
    ASSERT_EQ(curses.size(), 1u);
    EXPECT_NE(curses[0], &first);
    EXPECT_EQ(curses[0]->Level(), 2);
    EXPECT_EQ(curses[0]->RemainTurn(), 6);

    // Stuns don't add up either: the second leaves a single stun of level 1 with one turn to go.
    for (int k = 0; k < 2; ++k) {
        auto& stun = Object().AddComponent<EnemyStunEffect>();
        stun.Init(100, true);
    }
    ASSERT_EQ(Object().GetComponents<EnemyStunEffect>().size(), 1u);
    EXPECT_EQ(Object().GetComponent<EnemyStunEffect>()->Level(), 1);
    EXPECT_EQ(Object().GetComponent<EnemyStunEffect>()->RemainTurn(), 1);
}

// Each effect is applied in the enemy's first move; the table gives, for its next five moves, whether it is there.
TEST_F(EnemyEffectsTest, TurnCountedEffectsLastTheirTurns) {
    struct Case {
        const char* name;
        std::function<void(Engine::Object&)> apply;
        std::function<bool(Engine::Object&)> present;
        std::vector<bool> atMoves;
    };
    // The expected lists begin with the second move, since the effect is added during the first.
    // Level 1 anti-heal shows the counting: its four turns include the one it was cast in, so it
    // is there at moves 2, 3 and 4 and gone at move 5. The flight counts player turns instead,
    // covers those before moves 2 to 5, and is gone at move 6.
    const std::vector<Case> cases = {
        {"dragon boost counts at its turn starts",
         [](Engine::Object& o) { o.AddComponent<EnemyDragonBoost>().Init(100, true); },
         [](Engine::Object& o) { return o.GetComponent<EnemyDragonBoost>() != nullptr; },
         {true, true, false, false, false}},
        {"ice shield counts at the player's turn ends",
         [](Engine::Object& o) { o.AddComponent<EnemyIceShieldEffect>().Init(100, true); },
         [](Engine::Object& o) { return o.GetComponent<EnemyIceShieldEffect>() != nullptr; },
         {true, false, false, false, false}},
        {"flight of four covers four player turns",
         [](Engine::Object& o) { o.AddComponent<EnemyFlyEffect>().Init(100, 4); },
         [](Engine::Object& o) { return o.GetComponent<EnemyFlyEffect>() != nullptr; },
         {true, true, true, true, false}},
        {"anti-heal of level 1 lasts four enemy turns",
         [](Engine::Object& o) { o.AddComponent<EnemyAntiHealEffect>().Init(100, true); },
         [](Engine::Object& o) { return o.GetComponent<EnemyAntiHealEffect>() != nullptr; },
         {true, true, true, false, false}},
        {"rot buff of fixed turns",
         [](Engine::Object& o) { o.AddComponent<EnemyRotBuff>().Init(100, 2, true); },
         [](Engine::Object& o) { return o.GetComponent<EnemyRotBuff>() != nullptr; },
         {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh scene by calling the fixture's SetUp and TearDown by hand. They
        // also run around the whole test, so both must stand being called repeatedly.
        SetUp();
        ScriptedLogic& logic = StartBattle();
        logic.probe = [&](Engine::Object& o) { return std::vector<bool>{c.present(o)}; };
        // The hooks hold references to this flag and to the current case, so they must not run
        // after this pass of the loop has ended.
        bool applied = false;
        logic.onMove = [&](ScriptedLogic& l) {
            if (!applied) c.apply(l.Owner());
            applied = true;
        };
        for (int round = 0; round < 6; ++round) Round();
        ASSERT_EQ(logic.seen.size(), 6u) << c.name;
        std::vector<bool> after;
        // Entry 0 is left out because it was noted before the effect was applied.
        for (std::size_t k = 1; k < logic.seen.size(); ++k) after.push_back(logic.seen[k][0]);
        EXPECT_EQ(after, c.atMoves) << c.name;
        battle->EndBattle();
        EXPECT_FALSE(c.present(Object())) << c.name << " goes with the battle";
        TearDown();
    }
}

TEST_F(EnemyEffectsTest, TheBoostTriplesTheTwoBlowsAfterItAndTakesItsGlowAlong) {
    ScriptedLogic& logic = StartBattle();
    enemy->attack = 10;
    player->SetHP(100);
    Engine::Object& glow = Engine::Object::Create("Glow", &Object());
    std::vector<int> blows;
    int before = player->HP();
    logic.onMove = [&](ScriptedLogic& l) {
        // No probe is set in this test, so the list stays empty until the push below. An empty
        // list therefore marks the first move, and the boost is given only once.
        if (logic.seen.empty()) {
            auto& boost = l.Owner().AddComponent<EnemyDragonBoost>();
            boost.Init(100, true);
            boost.RegisterMeshEffect(&glow);
        }
        logic.seen.push_back({});
    };
    for (int round = 0; round < 4; ++round) {
        Round();
        blows.push_back(before - player->HP());
        before = player->HP();
    }
    EXPECT_TRUE(speaker.Played("Sounds/SE/light"));
    // An attack of 10 varies between 8 and 11 from blow to blow, and three times that is 24 to 33.
    // The two ranges don't meet, so a blow can't be taken for the other kind.
    const auto plain = testing::AllOf(testing::Ge(8), testing::Le(11));
    const auto tripled = testing::AllOf(testing::Ge(24), testing::Le(33));
    // The boost lands just before the first move's own blow.
    EXPECT_THAT(blows, testing::ElementsAre(tripled, tripled, tripled, plain));
    Frame();
    EXPECT_EQ(Object().Find("Glow"), nullptr);
}

TEST_F(EnemyEffectsTest, ANewerSoakTakesOverTheOlderAndTheOldersVisualGoesWithIt) {
    StartBattle();
    Engine::Object& oldLiquid = Engine::Object::Create("OldLiquid", &Object());
    auto& first = Object().AddComponent<EnemyRotBuff>();
    first.Init(100, 2, false);
    // The visual is registered with the one component it belongs to. When the second Init ends the
    // first soak, only OldLiquid may go with it, and NewLiquid is registered after that takeover.
    first.RegisterMeshEffect(&oldLiquid);
    Engine::Object& newLiquid = Engine::Object::Create("NewLiquid", &Object());
    auto& second = Object().AddComponent<EnemyRotBuff>();
    second.Init(100, 2, false);
    second.RegisterMeshEffect(&newLiquid);
    Frame();
    EXPECT_EQ(Object().GetComponents<EnemyRotBuff>().size(), 1u);
    EXPECT_EQ(Object().Find("OldLiquid"), nullptr);
    EXPECT_NE(Object().Find("NewLiquid"), nullptr) << "the newer soak keeps its own";
}

TEST_F(EnemyEffectsTest, AStunInThePlayerTurnBringsAFlightDownAndCostsOneMove) {
    ScriptedLogic& logic = StartBattle();
    int moves = 0;
    logic.onMove = [&](ScriptedLogic& l) {
        if (moves++ == 0) l.Owner().AddComponent<EnemyFlyEffect>().Init(100, 4);
    };
    Round();
    ASSERT_NE(Object().GetComponent<EnemyFlyEffect>(), nullptr);
    Round([&] {
        Object().AddComponent<EnemyStunEffect>().Init(100, true);
        // Adding the stun component alone doesn't send this event. The test sends it by hand, as
        // it is what the flight listens to in order to come down.
        battle->MyBattleEventNotifier().NotifyStunEnemy(*enemy);
    });
    EXPECT_EQ(Object().GetComponent<EnemyFlyEffect>(), nullptr);
    EXPECT_EQ(moves, 1) << "the stunned turn has no move";
    EXPECT_EQ(Object().GetComponent<EnemyStunEffect>(), nullptr) << "the stun ends with the turn it cost";
    Round();
    EXPECT_EQ(moves, 2);
    // A listener left behind by the removed flight would be called on the next stun, after its
    // component is gone.
    EXPECT_EQ(battle->MyBattleEventNotifier().OnStunEnemy.Count(), 0u) << "the flight no longer listens";
}

TEST_F(EnemyEffectsTest, TheIceWorldRunsItsActionsAndTellsOfItsEndWhateverEndsIt) {
    StartBattle();
    std::vector<std::string> calls;
    // Builds a new effect with all three callbacks for each of the three endings below. The
    // callbacks write to the local call list, which must outlive the effect.
    auto make = [&] {
        auto& world = Object().AddComponent<EnemyReDisasterGeneralEffect>();
        world.Init(2, "Ice World");
        world.OnTurnEndAction = [&] { calls.push_back("turn"); };
        world.OnEndEffectAction = [&] { calls.push_back("end"); };
        world.OnDestroyEffectAction = [&] { calls.push_back("gone"); };
        return &world;
    };
    EnemyReDisasterGeneralEffect* world = make();
    EXPECT_EQ(world->GetText4UI(), "<color=#FF8A7A>Ice World T2</color>");
    world->OnEnemyTurnEnd();
    // The last turn still runs its turn action before the end is told, and the destroy action
    // comes after both. The effect is gone when this call returns, so the pointer must not be used
    // again.
    world->OnEnemyTurnEnd();
    EXPECT_THAT(calls, testing::ElementsAre("turn", "turn", "end", "gone"));
    EXPECT_EQ(Object().GetComponent<EnemyReDisasterGeneralEffect>(), nullptr);

    calls.clear();
    make();
    battle->EndBattle();
    // Ending the battle cuts the effect short: only the destroy action runs, without a turn or end
    // action. The same holds when the enemy object itself is destroyed.
    EXPECT_THAT(calls, testing::ElementsAre("gone"));
    calls.clear();
    make();
    // This has to stay the last step, because the fixture's enemy pointer refers to a component of
    // the destroyed object.
    Engine::Object::DestroyImmediate(Object());
    EXPECT_THAT(calls, testing::ElementsAre("gone"));
}

TEST_F(EnemyEffectsTest, HowlsOfOneKindStackAndLastNinetySecondsFromTheLaterOne) {
    // This wolf is in no battle: howls run out by elapsed seconds and not by turns.
    Engine::Object& wolf = Engine::Object::Create("Wolf");
    wolf.AddComponent<EnemyHowlAttackBoost>().Init(100);
    Run(30);
    wolf.AddComponent<EnemyHowlAttackBoost>().Init(100);
    wolf.AddComponent<EnemyHowlMoveBoost>().Init(100);
    auto boosts = wolf.GetComponents<EnemyHowlAttackBoost>();
    ASSERT_EQ(boosts.size(), 1u);
    EXPECT_EQ(boosts[0]->Level(), 2);
    EXPECT_EQ(boosts[0]->GetText4UI(), Utility::Translate("StatusDesc/howl_attack_boost") + " LV.2");
    EXPECT_EQ(wolf.GetComponent<EnemyHowlMoveBoost>()->Level(), 1) << "another kind stands apart";
    // The second howl came at second 30, so the end is due at 120. At 118 the boost is still
    // there, though the first howl alone would have ended at 90, and at 121 it is gone. The move
    // boost started at second 30 too and ends with it.
    Run(88);
    EXPECT_NE(wolf.GetComponent<EnemyHowlAttackBoost>(), nullptr);
    Run(3);
    EXPECT_EQ(wolf.GetComponent<EnemyHowlAttackBoost>(), nullptr);
    EXPECT_EQ(wolf.GetComponent<EnemyHowlMoveBoost>(), nullptr);
}

TEST_F(EnemyEffectsTest, TwoSmokeScreensEachRunOutInTheirOwnTime) {
    Engine::Object& field = Engine::Object::Create("FieldEnemy");
    // Init takes the moment at which the smoke ends, not a duration. The two screens end at
    // seconds 15 and 20; the checks are made at 16.5, when one is left, and at 21.5, when none is.
    field.AddComponent<EnemySmokeEffect>().Init(Now() + 15);
    Run(5);
    field.AddComponent<EnemySmokeEffect>().Init(Now() + 15);
    Run(11.5);
    EXPECT_EQ(field.GetComponents<EnemySmokeEffect>().size(), 1u);
    Run(5);
    EXPECT_TRUE(field.GetComponents<EnemySmokeEffect>().empty());
}

TEST_F(EnemyEffectsTest, TheEnemyInformationListsEveryEffectInOrder) {
    StartBattle();
    Object().AddComponent<EnemyStunEffect>().Init(100, true);
    Object().AddComponent<EnemyFlyEffect>().Init(100, 2);
    // The lines follow the order in which the effects were added, the stun before the flight, with
    // one line break between them and none at the end.
    const std::string info = battle->EnemyBattleInfo();
    EXPECT_THAT(info, testing::EndsWith(Utility::Translate("StatusDesc/enemy_stun") + "\n" +
                                        Utility::Translate("StatusDesc/fly", true)));
}

}  // namespace
