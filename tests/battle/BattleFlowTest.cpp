/*
 * These tests play whole battles through BattleManager and read the outcome from the player, the
 * enemy, the stored values, the toasts, the sounds and the battle's View events. The fixture seeds
 * flags and a storage table, then a test makes an enemy, starts the battle, and either taps a
 * button or hands over a move. Nothing progresses until Run or Frame advances the clock, so the
 * seconds passed to Run decide which phase the checks see. View subscribers capture locals by
 * reference and must be added before the action they record. The light formula at the end is
 * tested without the fixture and resets the world itself.
 */
#include <gmock/gmock.h>

#include <climits>

#include "app/flags/Flag.h"
#include "battle/BattleManager.h"
#include "battle/WeaponAttackRegulator.h"
#include "battle/damage/PlayerAttackDamageCalc.h"
#include "battle/effects/EnemyEffectInterfaces.h"
#include "battle/effects/EnemyStunEffect.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/moves/SkillMoves.h"
#include "items/Storage.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerSceneTest.h"
#include "ui/GameOverUI.h"
#include "worldmap/avatar/DonutAccessRangeMarker.h"

using Phase = BattleTurn::Phase;
namespace Moves = Quarn::Battle::Move;
using testing::ElementsAre;

namespace {

// Notes every hook the battle calls on an enemy's effect.
struct CountingEffect final : Engine::Component, IEnemyEffect, IEnemyDamageCorrection {
    std::vector<std::string> calls;
    void OnBattleStart() override { calls.push_back("battle start"); }
    void OnBattleEnd() override { calls.push_back("battle end"); }
    void OnPlayerTurnStart() override { calls.push_back("player start"); }
    void OnPlayerTurnEnd() override { calls.push_back("player end"); }
    void OnEnemyTurnStart() override { calls.push_back("enemy start"); }
    void OnEnemyTurnEnd() override { calls.push_back("enemy end"); }
    // Returns zero for whatever hit comes in, so an enemy whose HP stays put proves that the
    // battle passed its damage through this correction.
    int CalcEnemyDamage(int damage) override { return damage * 0; }
};

// A started scene with an ordinary enemy of the base behaviour, the weapon and battle tutorials seen.
class BattleFlowTest : public PlayerScene::Test {
  protected:
    // The storage table has to exist before EquipSword or a test adds an item to the inventory.
    void Arrange() override {
        Quarn::UI::GameOverUI::RegisterTemplate();
        Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
    }
    // The expiry is set close, 10 past Now(), so that a test can see the battle push it out and
    // the win set it at least 120 ahead.
    EnemyMapObject& MakeEnemy(int hp = 50, int attack = 30) {
        Engine::Object& object = Engine::Object::Create("Enemy");
        EnemyMapObject& e = object.AddComponent<EnemyMapObject>();
        e.maxHP = e.hp = hp;
        e.attack = attack;
        e.level = 3;
        e.expireTime = static_cast<std::int32_t>(Now() + 10);
        object.AddComponent<EnemyBattleLogic>();
        return e;
    }
    // A sword of attack 20 with slash 40, in the current slot.
    static int EquipSword() {
        // Numbers are written as strings in the item's JSON. The slash of 40 counts as a
        // coefficient of 0.4 before the enemy's own table is applied.
        const std::string json = R"({"slash":"40","attribute_list":["slash"],"level":"4","rarity":"3",)"
                                 R"("name":"Ember Edge","type":"weapon","weapon-type":"sword","attack":"20"})";
        const int id = static_cast<int>(Storage::AddItem2Inventory("Ember Edge", json, 1, true));
        Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(id, 0);
        return id;
    }
    // The enemy must be set first, as the battle starts against whichever one is set. The result
    // is false when the battle is refused, for instance at 0 HP.
    bool Start(EnemyMapObject& e) {
        battle->SetEnemy(&e);
        return battle->TryStartBattle(false);
    }
    // Guard and let the enemy take its turn.
    void GuardThroughEnemyTurn() {
        // After these 1.7 seconds the enemy has struck once. What follows depends on the blow: the
        // player thinks again, sits out a stun, or has lost and waits for an ending.
        battle->GuardButton();
        Run(0.7 + 0.5 + 0.5);
    }
};

TEST_F(BattleFlowTest, ABattleStoresThePlayerNearlyBeatenAndTheWinStoresTheRealValues) {
    player->SetHP(80);
    player->SetWP(7);
    // Read before the start, because starting costs 20 fullness. The cost stops at zero: a player
    // with 15 left would end on 0, not on -5.
    const int fullness = player->Hunger();
    EnemyMapObject& enemy = MakeEnemy();
    ASSERT_TRUE(Start(enemy));
    EXPECT_TRUE(battle->BattleMode());
    EXPECT_EQ(Stored("hp"), "1");
    EXPECT_EQ(Stored("wp"), "0");
    EXPECT_EQ(player->HP(), 80) << "the real values stay in memory";
    // A heal or a skill's cost in the fight changes memory only: quitting now still leaves a nearly beaten player.
    player->AddHP(5);
    player->AddWP(-2);
    EXPECT_EQ(Stored("hp"), "1");
    EXPECT_EQ(Stored("wp"), "0");
    // The heal and the cost left 85 and 5 in memory. Going back to 80 and 7 gives the checks after
    // the win known values to find in storage.
    player->SetHP(80);
    player->SetWP(7);
    EXPECT_EQ(player->Hunger(), std::max(0, fullness - 20));
    EXPECT_EQ(enemy.expireTime, INT32_MAX) << "the enemy does not expire during the battle";
    EXPECT_TRUE(battle->IsPlayerTurn());
    EXPECT_EQ(battle->Phase(), Phase::think);
    EXPECT_EQ(BattleManager::EnemyTurnCount, 0);

    battle->RunPlayerMove(std::make_unique<Moves::KillEnemyMove>(*battle));
    Run(0.5);
    EXPECT_LE(enemy.hp, 0);
    EXPECT_FALSE(battle->BattleMode()) << "won at the player's turn end";
    EXPECT_FALSE(enemy.isAlive);
    EXPECT_EQ(Stored("hp"), "80");
    EXPECT_EQ(Stored("wp"), "7");
    EXPECT_GE(enemy.expireTime, Now() + 120);
}

TEST_F(BattleFlowTest, TheReachRingIsHiddenForTheBattleAndShownAfterIt) {
    // The marker sits on the parent and the renderer on its child, so hiding the ring has to reach
    // the objects below the marker.
    Engine::Object& ring = Engine::Object::Create("AccessRing");
    ring.AddComponent<DonutAccessRangeMarker>();
    Engine::MeshRenderer& drawn = Engine::Object::Create("RingModel", &ring).AddComponent<Engine::MeshRenderer>();
    EnemyMapObject& enemy = MakeEnemy();
    ASSERT_TRUE(Start(enemy));
    // The qualified call reads the flag kept by Component itself, even if MeshRenderer declares an
    // Enabled of its own.
    EXPECT_FALSE(drawn.Component::Enabled());
    battle->RunPlayerMove(std::make_unique<Moves::KillEnemyMove>(*battle));
    Run(0.5);
    ASSERT_FALSE(battle->BattleMode());
    EXPECT_TRUE(drawn.Component::Enabled());
}

TEST_F(BattleFlowTest, WithoutHPTheBattleIsRefused) {
    player->SetHP(0);
    // The refusal has to come before the fullness is charged, so the value must be the same
    // afterwards.
    const int fullness = player->Hunger();
    EXPECT_FALSE(Start(MakeEnemy()));
    EXPECT_FALSE(battle->BattleMode());
    EXPECT_THAT(toast->texts, testing::Contains("etc/need_hp_for_battle"));
    EXPECT_TRUE(speaker.Played("Sounds/SE/ng2"));
    EXPECT_EQ(player->Hunger(), fullness);
}

TEST_F(BattleFlowTest, AGuardedBlowAndItsStunThenThePlayerActsAgain) {
    player->SetHP(100);
    ASSERT_TRUE(Start(MakeEnemy(50, 30)));
    battle->GuardButton();
    // The first tap already moved the phase to action, so this second guard and the attack after
    // it must both be dropped. The enemy's turn count of 1 below confirms that a single turn was
    // played.
    battle->GuardButton();
    battle->Attack2EnemyButton();
    EXPECT_EQ(battle->Phase(), Phase::action) << "taps during the guard do nothing";
    Run(0.7 + 0.5 + 0.5);
    EXPECT_EQ(BattleManager::EnemyTurnCount, 1);
    // A blow of 30 x [0.85, 1.15] is 25 to 34, a third of it under guard.
    EXPECT_GE(100 - player->HP(), 8);
    EXPECT_LE(100 - player->HP(), 11);
    // The gauge starts full at 1000 and falls by what gets through. The loss of 33 is what
    // PlayerStunDamage gives for a stun of 100 under guard.
    EXPECT_EQ(player->Stun(), 1000 - 33);
    EXPECT_TRUE(battle->IsPlayerTurn());
    EXPECT_EQ(battle->Phase(), Phase::think);
    EXPECT_FALSE(battle->IsPlayerGuard()) << "the guard ends with the player's turn start";
}

TEST_F(BattleFlowTest, TwoHitsArePoppedUpFourTenthsOfASecondApart) {
    ASSERT_TRUE(Start(MakeEnemy(500)));
    std::vector<std::int64_t> frames;
    battle->View().popUp.Add(
        [&](const std::string&, auto, Engine::Object*) { frames.push_back(Engine::Clock::FrameCount()); });
    // Frames are counted instead of seconds, which makes the gap between the pop-ups an exact
    // number.
    const std::int64_t start = Engine::Clock::FrameCount();
    battle->RunPlayerMove(std::make_unique<Moves::TwiceAttack>(*battle));
    EXPECT_EQ(battle->Phase(), Phase::action);
    Run(1.0);
    ASSERT_EQ(frames.size(), 2u);
    // At 30 frames a second, 0.4 s is 12 frames, and the motion wait adds 2, so a first hit on
    // frame 3 puts the second on frame 17.
    EXPECT_EQ(frames[1] - frames[0], 12 + 2) << "0.4 s between, and the second hit's motion wait";
    EXPECT_LE(frames[0] - start, 3);
    EXPECT_FALSE(battle->IsPlayerTurn()) << "the turn passes after the second hit";
}

// A two-hit move that notes whether it was let go before its own end.
struct WatchedTwoHits final : Moves::AbstractAttackMove {
    // The flag is a reference to a local of the test, so that local must still exist when the move
    // is destroyed.
    WatchedTwoHits(BattleManager& battle, bool& goneEarly) : AbstractAttackMove(battle), goneEarly_(goneEarly) {}
    ~WatchedTwoHits() override {
        // Reaching the destructor before SetPhaseAsEnd has run means that the move was dropped
        // while its routine still had work to do.
        if (!ended_) goneEarly_ = true;
    }
    int CalcAttackTimes() const override { return 2; }
    void SetPhaseAsEnd() override {
        // Marked before the base call, so the destructor already sees a proper end should that
        // call lead to the move's release.
        ended_ = true;
        AbstractAttackMove::SetPhaseAsEnd();
    }
    bool& goneEarly_;
    bool ended_ = false;
};

TEST_F(BattleFlowTest, AMoveReplacedWhileItRunsLivesUntilItsOwnEnd) {
    ASSERT_TRUE(Start(MakeEnemy(500)));
    bool goneEarly = false;
    battle->RunPlayerMove(std::make_unique<WatchedTwoHits>(*battle, goneEarly));
    Run(0.2);  // between its two hits
    // Replacing the current move must not destroy the old one here, since its second hit is still
    // to come and would run on a dead object.
    battle->RunPlayerMove(std::make_unique<Moves::NormalAttack>(*battle));
    EXPECT_FALSE(goneEarly) << "the first move's routine still runs on it";
    // Long enough for the second hit of the first move, so its destruction after a proper end is
    // covered as well.
    Run(2.0);
    EXPECT_FALSE(goneEarly);
}

TEST_F(BattleFlowTest, TheTenthHitStunsTheEnemyWhichThenLosesItsMove) {
    player->SetHP(100);
    EnemyMapObject& enemy = MakeEnemy();
    ASSERT_TRUE(Start(enemy));
    // Nine hits of 100 take the gauge from 1000 to 100 without a stun. The tenth empties it,
    // reports the stun and refills it.
    for (int hit = 1; hit <= 9; ++hit) EXPECT_FALSE(battle->Stun2Enemy(100)) << hit;
    EXPECT_TRUE(battle->Stun2Enemy(100));
    EXPECT_EQ(battle->EnemyStun(), 1000) << "the gauge is full again";
    ASSERT_NE(enemy.Owner().GetComponent<EnemyStunEffect>(), nullptr);
    std::vector<std::string> panels;
    battle->View().movePanel.Add([&](const std::string& text, auto) { panels.push_back(text); });
    battle->GuardButton();
    Run(0.7 + 0.5 + 2.0 + 0.2);
    // An exact match: the stun notice is the one panel shown, so no attack was announced in the
    // enemy's turn. The untouched 100 HP says the same.
    EXPECT_THAT(panels, ElementsAre("move/enemy_is_stuned"));
    EXPECT_EQ(player->HP(), 100);
    EXPECT_EQ(battle->Phase(), Phase::think);
}

TEST_F(BattleFlowTest, ABlowThatLeavesNoHPLosesTheBattleWhichWaitsForTheEnding) {
    // With 1 HP the result does not hang on the random spread. Even the weakest blow, 40 x 0.85 =
    // 34, still does about 11 under guard.
    player->SetHP(1);
    std::vector<std::tuple<std::string, int, bool>> endings;
    battle->View().gameOver.Add(
        [&](const std::string& caption, int price, bool canPay) { endings.emplace_back(caption, price, canPay); });
    ASSERT_TRUE(Start(MakeEnemy(50, 40)));
    GuardThroughEnemyTurn();
    EXPECT_EQ(player->HP(), 0);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(std::get<1>(endings[0]), 30);
    EXPECT_FALSE(std::get<2>(endings[0])) << "no rare stones to pay with";
    EXPECT_TRUE(battle->BattleMode()) << "until an ending is chosen";
    EXPECT_TRUE(battle->IsLossPending());
    // Five more seconds would be ample for further turns, so a battle still open after them is
    // really held by the pending choice.
    Run(5);
    EXPECT_TRUE(battle->BattleMode()) << "nothing moves the battle on by itself";
}

TEST_F(BattleFlowTest, AStunnedPlayerLosesTheTurnForTwoSeconds) {
    player->SetHP(500);
    ASSERT_TRUE(Start(MakeEnemy(50, 1)));
    // The guarded blow takes 33 from the gauge, more than the 20 left, so it stuns. Attack 1
    // against 500 HP rules out a loss instead.
    player->SetStun(20);
    GuardThroughEnemyTurn();
    EXPECT_THAT(toast->texts, testing::Contains("etc/you_cannot_action"));
    EXPECT_EQ(battle->Phase(), Phase::action) << "no command is taken";
    // This tap must be ignored. If the guard were accepted, the turn would pass by the command and
    // not by the two seconds of stun.
    battle->GuardButton();
    Run(2.0);
    EXPECT_FALSE(battle->IsPlayerTurn()) << "the enemy acts again";
}

// The hit's draws: reseeded from the frame, six discarded, the critical roll, then the spread.
TEST_F(BattleFlowTest, AHitDrawsItsCriticalAndSpreadFromTheFrameSeed) {
    EquipSword();
    EnemyMapObject& enemy = MakeEnemy(500);
    // The enemy takes 150 percent from slash, so the sword's 0.4 becomes 0.4 x 1.5 = 0.6, the
    // coefficient checked below.
    enemy.attributeCoeff = {{"slash", "150"}};
    ASSERT_TRUE(Start(enemy));
    EXPECT_EQ(battle->BestAttributeTypeName(), "slash");
    EXPECT_FLOAT_EQ(battle->DamageCalc().BestWeaponAndTargetCoeff(), 0.6f);
    EXPECT_EQ(battle->EquippedWeapon().CorrectedAttack, 20);

    std::vector<std::string> popUps;
    battle->View().popUp.Add([&](const std::string& text, auto, Engine::Object*) { popUps.push_back(text); });
    // The seed is the current frame number, so the copy must be made before the tap with no frame
    // run in between.
    Engine::Random expected(static_cast<std::int32_t>(Engine::Clock::FrameCount()));
    for (int i = 0; i < 6; ++i) expected.Value();
    // Draws must be taken in the battle's own order, or the later ones shift. Below 10 out of 100
    // is the plain critical rate, without a gem or sharp edge.
    const bool critical = expected.Range(0, 100) < 10;
    const float r = expected.Range(0.85f, 1.15f);
    // With a spread of exactly 1.0 this is 0.6 x 20 = 12, or 24 on a critical hit.
    const int damage = Quarn::Battle::PlayerAttackDamageCalc::CalcBaseDamage(0.6f, 20, r, critical ? 2.0f : 1.0f);

    battle->Attack2EnemyButton();
    EXPECT_FALSE(battle->IsFirstAction());
    Run(0.3);
    EXPECT_EQ(enemy.hp, 500 - damage);
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0], std::string(critical ? "<color=\"yellow\">CRITICAL</color>\n" : "") +
                             "<sprite name=slash>     " + std::to_string(damage));
    EXPECT_TRUE(speaker.Played("Sounds/SE/slash"));
    EXPECT_EQ(battle->EnemyStun(), 900);
    EXPECT_FALSE(battle->IsPlayerTurn());
}

TEST_F(BattleFlowTest, TheWeaponCapLastsOneBattle) {
    const int id = EquipSword();
    EnemyMapObject& enemy = MakeEnemy();
    auto& regulator = battle->Owner().AddComponent<Quarn::Battle::WeaponAttackRegulator>();
    // The cap of 7 lies below the sword's 20, so the corrected attack can only read 7 if the cap
    // was applied.
    regulator.maxAttack = 7;
    Frame();
    ASSERT_TRUE(Start(enemy));
    EXPECT_EQ(battle->EquippedWeapon().CorrectedAttack, 7);
    battle->EndBattle();
    // The component is checked for a frame after the end, by which time it must be gone. The sword
    // then counts its full 20 again.
    Frame();
    EXPECT_EQ(battle->Owner().GetComponent<Quarn::Battle::WeaponAttackRegulator>(), nullptr);
    EXPECT_EQ(WeaponUtility::CalcWeaponAttack(id), 20);
}

TEST_F(BattleFlowTest, ASubscriberAddedTwiceIsToldOncePerBattleEnd) {
    int ends = 0;
    // Only the address of this variable matters: it identifies the subscriber, so a second Add
    // with it must not lead to a second call.
    int key = 0;
    for (int i = 0; i < 2; ++i) battle->MyBattleEventNotifier().OnEndBattleNotify.Add(&key, [&] { ++ends; });
    ASSERT_TRUE(Start(MakeEnemy()));
    battle->EndBattle();
    battle->EndBattle();
    EXPECT_EQ(ends, 1) << "and a battle ends once";
    // The second battle shows that a removed subscriber stays silent, as the count remains 1.
    battle->MyBattleEventNotifier().OnEndBattleNotify.Remove(&key);
    ASSERT_TRUE(Start(MakeEnemy()));
    battle->EndBattle();
    EXPECT_EQ(ends, 1);
}

TEST_F(BattleFlowTest, ANegativeAmountHealsWithoutTheEffectsOrResistances) {
    player->SetHP(40);
    ASSERT_TRUE(Start(MakeEnemy()));
    std::vector<Quarn::Battle::FinalDamage> shown;
    battle->View().playerDamage.Add([&](const Quarn::Battle::FinalDamage& d) { shown.push_back(d); });
    // A fire entry of 0 would wipe out the amount if it were applied. The heal ignores it and
    // gives 40 + 15 = 55.
    battle->Damage2Player(-15, {{G::AttributeType::fire, 0}});
    EXPECT_EQ(player->HP(), 55);
    battle->Damage2Player(20, {{G::AttributeType::fire, 50}});
    EXPECT_EQ(player->HP(), 45) << "fire at 50 percent";
    ASSERT_EQ(shown.size(), 2u);
    // The record keeps the minus sign, which is how a listener tells a heal from damage.
    EXPECT_EQ(shown[0].Damage, -15);
    EXPECT_EQ(shown[0].MyTargetEntity, Quarn::Battle::FinalDamage::TargetEntity::Ally);
    EXPECT_EQ(shown[1].MyAttributeType, G::AttributeType::fire);
}

TEST_F(BattleFlowTest, EnemyEffectsHearEveryTurnBoundaryAndCorrectTheHits) {
    EquipSword();
    player->SetHP(100);
    EnemyMapObject& enemy = MakeEnemy(500, 1);
    // Added before the start, or it would miss the first hook.
    auto& effect = enemy.Owner().AddComponent<CountingEffect>();
    ASSERT_TRUE(Start(enemy));
    battle->Attack2EnemyButton();
    Run(0.3 + 0.5 + 0.6);
    EXPECT_EQ(enemy.hp, 500) << "the correction takes the hit to nothing";
    // Ending by hand in the player's turn calls the battle end hook with no player end before it,
    // which is why the list closes that way.
    battle->EndBattle();
    EXPECT_THAT(effect.calls, ElementsAre("battle start", "player start", "player end", "enemy start", "enemy end",
                                          "player start", "battle end"));
}

TEST_F(BattleFlowTest, TheHitEffectFollowsTheWeaponsListedOrderOnATie) {
    // Both attributes are worth 50, so only the order in attribute_list can decide. The same tie
    // in DamageFormulaTest's attribute map goes to fire.
    const std::string json = R"({"wind":"50","fire":"50","attribute_list":["wind","fire"],"level":"1",)"
                             R"("rarity":"1","name":"Twin Rod","type":"weapon","weapon-type":"sword","attack":"9"})";
    const int id = static_cast<int>(Storage::AddItem2Inventory("Twin Rod", json, 1, true));
    Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(id, 0);
    ASSERT_TRUE(Start(MakeEnemy()));
    EXPECT_EQ(battle->BestAttributeTypeName(), "wind");
}

}  // namespace

TEST_F(BattleFlowTest, TheCloseUpLooksFromThePlayersSideUnderALightOfItsOwn) {
    EquipSword();
    Engine::Object& avatar = Engine::Object::Create("Avatar");
    avatar.SetPosition({-20, 0, 4});
    EnemyMapObject& enemy = MakeEnemy();
    enemy.Owner().SetPosition({0, 0, 4});
    Engine::Object& point = Engine::Object::Create("CameraPoint", &enemy.Owner());
    // The point stands 3.8 in front of an enemy facing along z. Once the enemy turns towards
    // negative x, that offset becomes x = -3.8 while z returns to the enemy's own 4.
    point.SetLocalPosition({0, 1.6f, 3.8f});
    battle->SetEnemy(&enemy);
    ASSERT_TRUE(enemy.StartBattle(false));
    // The enemy stood facing north; it turned to the avatar in the west, and the camera with it.
    EXPECT_NEAR(point.Position().x, -3.8f, 1e-3f);
    EXPECT_NEAR(point.Position().z, 4.0f, 1e-3f);
    auto* light = point.GetComponent<Engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->Important()) << "it fills in whatever lights the map has";
    EXPECT_FLOAT_EQ(light->Intensity(), EnemyMapObject::BattleKeyLight(nullptr));
    // A building the close-up stands in is opened round the enemy, at the camera's height.
    auto* camera = point.GetComponent<Engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The sight's centre takes x and z from the enemy and the height 1.6 from the camera. Its
    // fourth component is the radius and must exceed the 3.8 between the two.
    EXPECT_EQ(glm::vec3(camera->Sight()), glm::vec3(0, 1.6f, 4));
    EXPECT_GT(camera->Sight().w, 3.8f) << "wider than the way from the camera to the enemy";
}

TEST(BattleKeyLight, TheDarkerTheSunTheStrongerTheCloseUpsLight) {
    // No fixture prepares the world for this test, so it is emptied first, and again at the end to
    // keep the sun out of later tests.
    Engine::World::Get().Reset();
    Engine::Light& sun = Engine::Object::Create("Sun").AddComponent<Engine::Light>();
    // White at gain 1 leaves the intensity as the only thing that changes the sun's brightness.
    sun.SetColor({1, 1, 1});
    sun.SetGain(1);
    struct Case {
        float sun, key;
    };
    // 0.95 less the sun's brightness, kept between 0.3 and 0.8.
    for (auto [brightness, key] : {Case{0.0f, 0.8f}, {0.3f, 0.65f}, {0.5f, 0.45f}, {0.585f, 0.365f}, {1.3f, 0.3f}}) {
        // At 0.0 the difference is 0.95 and is cut to 0.8. At 0.3 it is 0.65 and stands. At 1.3 it
        // would be -0.35 and is raised to 0.3.
        sun.SetIntensity(brightness);
        EXPECT_NEAR(EnemyMapObject::BattleKeyLight(&sun), key, 1e-4f) << brightness;
    }
    EXPECT_FLOAT_EQ(EnemyMapObject::BattleKeyLight(nullptr), 0.8f) << "no sun: the darkest hour";
    Engine::World::Get().Reset();
}
