/*
 * Runs enemy moves inside a real battle and looks at what they leave behind: HP, charge, status
 * effects, pop-ups and whose turn it is. A test puts its move into ScriptedLogic, opens the battle
 * with StartAgainst and passes the player's turn with EnemyTurn, which also lets the enemy's turn
 * play out. The script can be swapped between turns, so one battle can show what carries over from
 * one move to the next. Crown abilities and status effects are added to the enemy's own object
 * once the battle is on.
 */
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "app/flags/Flag.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemyAntiHealEffect.h"
#include "battle/effects/EnemyStunEffect.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/rules/CrownEnemyAbility.h"
#include "items/Storage.h"
#include "player/PlayerSceneTest.h"
#include "player/effects/battle/BattleStatusEffects.h"

using testing::ElementsAre;

namespace {

// An enemy whose move is chosen by the test; it counts its moves.
struct ScriptedLogic final : EnemyBattleLogic {
    // Left empty, it falls back to the base class's own Move, and the turns are still counted.
    std::function<Engine::Routine(ScriptedLogic&)> move;
    int moves = 0;
    Engine::Routine Move() override {
        // Counted before the script runs, so a move that throws counts as well.
        ++moves;
        return move ? move(*this) : EnemyBattleLogic::Move();
    }
    using EnemyBattleLogic::AimWeakSpot;
    using EnemyBattleLogic::ChargePower;
    using EnemyBattleLogic::HPDrain;
    using EnemyBattleLogic::NormalAttack;
    using EnemyBattleLogic::RotAttack;
    using EnemyBattleLogic::SealSkill;
    using EnemyBattleLogic::StunAttack;
};

class EnemyMovesTest : public PlayerScene::Test {
  protected:
    void Arrange() override {
        Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
    }
    // Returns the logic so that the test can script it, and keeps the enemy in the fixture. The
    // start is checked with EXPECT because an ASSERT returns without a value, which a function
    // returning a reference cannot do.
    ScriptedLogic& StartAgainst(int attack, int maxHP = 200, int rarity = 1) {
        Engine::Object& object = Engine::Object::Create("Enemy");
        enemy = &object.AddComponent<EnemyMapObject>();
        enemy->maxHP = enemy->hp = maxHP;
        enemy->attack = attack;
        enemy->rarity = rarity;
        enemy->level = 10;
        ScriptedLogic& logic = object.AddComponent<ScriptedLogic>();
        Frame();
        battle->SetEnemy(enemy);
        EXPECT_TRUE(battle->TryStartBattle(false));
        return logic;
    }
    // The player guards, or waits, through one enemy turn.
    void EnemyTurn(bool guard, double extra = 0) {
        // Waiting skips the button and pushes the phases to the end by hand. The time run is 1.8
        // with a guard and 1.1 without; a longer move needs extra, or the checks after it would
        // read an unfinished turn.
        if (guard) {
            battle->GuardButton();
        } else {
            battle->SetPhase(BattleTurn::Phase::action);
            battle->SetPhase(BattleTurn::Phase::end);
        }
        Run((guard ? 0.7 : 0.0) + 0.5 + 0.6 + extra);
    }
    EnemyMapObject* enemy = nullptr;
};

TEST_F(EnemyMovesTest, AChargedBlowTriplesInALaterTurnAndTheChargeIsUsedOnce) {
    player->SetHP(100);
    ScriptedLogic& logic = StartAgainst(5);
    logic.move = [](ScriptedLogic& l) { return l.ChargePower(); };
    EnemyTurn(false, 1.0);
    EXPECT_TRUE(logic.IsPowerCharged()) << "the charge survives the end of its turn";
    EXPECT_EQ(player->HP(), 100);
    // The 2.0f accounts for the doubling and the charge for the tripling. Without the charge the
    // blow would take 8 to 10, well under the lower limit of 24.
    logic.move = [](ScriptedLogic& l) { return l.NormalAttack(std::nullopt, false, 2.0f); };
    EnemyTurn(false);
    // 5 x [0.85, 1.15] is 4 or 5, tripled and doubled.
    EXPECT_GE(100 - player->HP(), 4 * 6);
    EXPECT_LE(100 - player->HP(), 5 * 6);
    EXPECT_FALSE(logic.IsPowerCharged());
}

TEST_F(EnemyMovesTest, GuardedDebuffsTakeAThirdOfTheirDegree) {
    player->SetHP(100);
    ScriptedLogic& logic = StartAgainst(1);
    logic.move = [](ScriptedLogic& l) { return l.RotAttack(std::nullopt, 600); };
    EnemyTurn(true);
    auto* rot = hook->GetEffect<RotEffect>();
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ(rot->Level(), 2) << "rot 600 under guard is 200";
    // The second debuff is taken without a guard as a contrast: 300 stays whole and gives level 3,
    // where 600 under guard gave level 2.
    logic.move = [](ScriptedLogic& l) { return l.AimWeakSpot(300); };
    EnemyTurn(false, 1.0);
    auto* down = hook->GetEffect<DefenceDownEffect>();
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->Level(), 3);
    EXPECT_TRUE(speaker.Played("Sounds/SE/light"));
}

TEST_F(EnemyMovesTest, ADrainHealsTheEnemyButNotUnderAnAntiHealCurse) {
    player->SetHP(100);
    ScriptedLogic& logic = StartAgainst(40, 200);
    logic.move = [](ScriptedLogic& l) { return l.HPDrain(std::nullopt, 1.0f); };
    std::vector<std::string> popUps;
    battle->View().popUp.Add([&](const std::string& text, auto, Engine::Object*) { popUps.push_back(text); });
    // Half of the maximum of 200 leaves the drain room to heal.
    enemy->hp = 100;
    EnemyTurn(false);
    const int dealt = 100 - player->HP();
    EXPECT_EQ(enemy->hp, 100 + dealt) << "the drain equals the blow";
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0], std::to_string(dealt));

    enemy->Owner().AddComponent<EnemyAntiHealEffect>().Init(100, false);
    EnemyTurn(false);
    EXPECT_EQ(enemy->hp, 100 + dealt);
    EXPECT_EQ(popUps.back(), "0") << "a cursed enemy still shows its heal of 0";
}

TEST_F(EnemyMovesTest, AStunBlowOfRateTenEmptiesAnUnguardedGauge) {
    player->SetHP(100);
    ScriptedLogic& logic = StartAgainst(1);
    logic.move = [](ScriptedLogic& l) { return l.StunAttack(std::nullopt, 10, true); };
    EnemyTurn(false);
    EXPECT_NE(hook->GetEffect<StunEffect>(), nullptr);
    EXPECT_EQ(player->Stun(), 1000);
}

TEST_F(EnemyMovesTest, AQuickEnemyActsTwiceUnlessStunned) {
    player->SetHP(100);
    ScriptedLogic& logic = StartAgainst(1, 200, 2);
    // No move is scripted, so the base class's Move runs; both the counter and the crown ability
    // go through it.
    enemy->Owner().AddComponent<Quarn::Battle::CrownEnemyTwiceAction>();
    EnemyTurn(false, 0.5);
    EXPECT_EQ(logic.moves, 2);
    enemy->Owner().AddComponent<EnemyStunEffect>().Init(100, true);
    EnemyTurn(false, 2.0);
    // The counter still holds the 2 of the turn before, so an unchanged value means that no move
    // was made.
    EXPECT_EQ(logic.moves, 2) << "a stunned enemy makes neither move";
}

TEST_F(EnemyMovesTest, ARegeneratingEnemyHealsATwentiethFirstEvenWhenStunned) {
    player->SetHP(100);
    StartAgainst(1, 300, 2);
    enemy->Owner().AddComponent<Quarn::Battle::CrownEnemyRegen>();
    enemy->Owner().AddComponent<EnemyStunEffect>().Init(100, true);
    // A twentieth of 300 is 15, which takes 100 to 115. The stunned enemy does not strike, so the
    // player keeps all 100 HP.
    enemy->hp = 100;
    EnemyTurn(false, 2.0);
    EXPECT_EQ(enemy->hp, 115);
    EXPECT_EQ(player->HP(), 100);
}

// The fire burns from its own stream; a win at the turn's end stands even at 0 HP.
TEST_F(EnemyMovesTest, CrownFireBurnsWithoutTouchingTheSharedGenerator) {
    player->SetHP(119);
    StartAgainst(40, 200, 2);
    auto& fire = enemy->Owner().AddComponent<Quarn::Battle::CrownEnemyFire>();
    // The ability joins after the battle has begun, so its start hook is called by hand.
    fire.OnStartBattle();
    // A stream whose next roll burns.
    while (Quarn::MyRandom(fire.Stream()).Value() > Quarn::Battle::CrownEnemyFire::TriggerRate) fire.Stream().Value();
    enemy->hp = 0;
    const Engine::Random before = Engine::Random::Global();
    battle->SetPhase(BattleTurn::Phase::action);
    battle->SetPhase(BattleTurn::Phase::end);
    // Both sides are copies, so drawing from them leaves the global generator alone. Equal next
    // numbers mean that nothing was drawn from it while the phases changed.
    Engine::Random shared = Engine::Random::Global();
    Engine::Random expected = before;
    EXPECT_EQ(shared.NextU32(), expected.NextU32());
    Run(3.5);
    EXPECT_THAT(toast->texts, testing::Contains("etc/fire_damage_you"));
    EXPECT_EQ(player->HP(), 0) << "705 x 0.17 = 119";
    EXPECT_FALSE(battle->BattleMode()) << "the enemy was beaten first";
}

TEST_F(EnemyMovesTest, AMoveThatBreaksOffStillEndsTheEnemyTurn) {
    player->SetHP(100);
    ScriptedLogic& logic = StartAgainst(1);
    // The body is no coroutine, so it throws as soon as Move calls it, before there is a routine
    // to step through. The return type is written out because a body that only throws would
    // otherwise be taken to return void.
    logic.move = [](ScriptedLogic&) -> Engine::Routine { throw std::runtime_error("a broken move"); };
    EnemyTurn(false);
    EXPECT_TRUE(battle->IsPlayerTurn());
    EXPECT_EQ(battle->Phase(), BattleTurn::Phase::think);
    EXPECT_TRUE(battle->BattleMode());
}

}  // namespace
