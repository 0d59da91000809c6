/*
 * Plays battles to each kind of ending (giving up, a paid continue, an escape, a beaten enemy) and
 * checks what remains in the player, the enemy, the stored rows and the toasts. Most tests make an
 * enemy with MakeEnemy, hand it to the BattleManager through Start, press the battle buttons and
 * let time pass with Run or Frame. Where the fight itself does not matter, the enemy's HP is set
 * to 0 and the phase is moved to action and then to end. Timing matters: a button pressed outside
 * the player's turn is expected to have no effect.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/flags/Flag.h"
#include "battle/BattleManager.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/enemies/EnemyRewardCorrection.h"
#include "battle/escape/PlayerEscape.h"
#include "items/Storage.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "player/PlayerSceneTest.h"
#include "player/skills/AbstractSkill.h"
#include "story/GameEvent.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "ui/GameOverUI.h"
#include "worldmap/spawner/MapItemGen.h"

using Phase = BattleTurn::Phase;
using Quarn::Battle::PlayerEscape;
using testing::Contains;

namespace {

TEST(EscapeRate, FromLevelsRarityNecklacesAttemptsAndItems) {
    struct Case {
        int player, enemy, rarity, correct, attempts, necklaces, rate;
        const char* why;
    };
    // An ordinary enemy starts from 50, and each level of lead adds 10 or, when the player is
    // behind, takes 10 away. The boss row with items comes to 15 + 2 x 10 + 5 = 40, since the five
    // missing levels are not subtracted there.
    for (const Case& c : {
             Case{10, 12, 1, 0, 0, 0, 30, "two levels below an ordinary enemy: -20 + 50"},
             {10, 12, 1, 0, 1, 0, 40, "each failed attempt adds 10"},
             {10, 10, 2, 0, 0, 0, 20, "a crowned enemy adds 20"},
             {10, 15, 0, 0, 0, 0, 0, "a unique boss adds nothing, and a negative lead counts 0"},
             {10, 15, 0, 15, 2, 1, 40, "against a boss only items, necklaces and attempts count"},
             {1, 1, 1, 0, 0, 6, 75, "six necklaces give 25, as five do"},
             {1, 1, 1, 0, 0, 5, 75, "five necklaces give 25"},
             {20, 1, 1, 0, 0, 0, 100, "kept at 100"},
             {1, 1, 0, -30, 0, 0, 0, "kept at 0"},
         })
        EXPECT_EQ(PlayerEscape::CalcEscapeSuccessRate(c.player, c.enemy, c.rarity, c.correct, c.attempts, c.necklaces),
                  c.rate)
            << c.why;
}

// A started scene with an ordinary enemy of the base behaviour, the weapon and battle tutorials seen.
class BattleEndingsTest : public PlayerScene::Test {
  protected:
    void Arrange() override {
        // One test clears the templates again to see a loss without this window.
        Quarn::UI::GameOverUI::RegisterTemplate();
        Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        // The tests store items and map rows, so both tables have to exist first.
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
        DBHelper::ExeQuery(DBHelper::MapDBPath(), std::string(MapItemGen::CreateMapObjectTableQuery));
    }
    // By default an ordinary enemy (rarity 1) that expires in ten seconds; the expiry test depends
    // on that short life.
    EnemyMapObject& MakeEnemy(int hp = 50, int attack = 30, int rarity = 1, int level = 3) {
        Engine::Object& object = Engine::Object::Create("Enemy");
        EnemyMapObject& e = object.AddComponent<EnemyMapObject>();
        e.maxHP = e.hp = hp;
        e.attack = attack;
        e.level = level;
        e.rarity = rarity;
        e.expireTime = static_cast<std::int32_t>(Now() + 10);
        object.AddComponent<EnemyBattleLogic>();
        return e;
    }
    // A stored map row for the enemy, alive.
    static std::int64_t StoreRow(EnemyMapObject& e) {
        const std::int64_t id = DBHelper::Insert(
            DBHelper::MapDBPath(),
            "insert into map_object (type, json, lat, lon, seed, expire_time) values ('enemy', ?, 0, 0, 7, ?)",
            {std::string(R"({"alive":"1","rarity":"1"})"), static_cast<std::int64_t>(e.expireTime)});
        // Ties the component to its row, so that expiring removes this row and dying changes its
        // alive flag.
        e.SetID(id);
        return id;
    }
    // Gives the stored flag, an empty text when the JSON lacks it, or "gone" when there is no row,
    // so a deleted enemy and a dead one cannot be mixed up.
    static std::string StoredAlive(std::int64_t id) {
        const auto json = MapObject::GetJSONByID(id);
        return json ? nlohmann::json::parse(*json).value("alive", "") : "gone";
    }
    static void EquipSword() {
        const std::string json = R"({"slash":"40","attribute_list":["slash"],"level":"4","rarity":"3",)"
                                 R"("name":"Ember Edge","type":"weapon","weapon-type":"sword","attack":"20"})";
        // The slot takes an item by its id, so the sword goes into the inventory first and its new
        // id into slot 0.
        const int id = static_cast<int>(Storage::AddItem2Inventory("Ember Edge", json, 1, true));
        Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(id, 0);
    }
    // The enemy has to be set before the start. The result tells whether a battle began, and the
    // tests assert it before they press anything.
    bool Start(EnemyMapObject& e) {
        battle->SetEnemy(&e);
        return battle->TryStartBattle(false);
    }
    // Loses the battle: 1 HP and a guard through a blow that leaves none.
    void Lose(EnemyMapObject& e) {
        player->SetHP(1);
        // An ASSERT that fails here ends only this helper; the test that called it goes on.
        ASSERT_TRUE(Start(e));
        battle->GuardButton();
        // 1.7 s in all, enough for the guard and the enemy's blow to pass.
        Run(0.7 + 0.5 + 0.5);
        ASSERT_TRUE(battle->IsLossPending());
    }
};

TEST_F(BattleEndingsTest, GivingUpCostsHPFullnessAndItemsOnceAndLeavesTheEnemyWhole) {
    Storage::AddItem2Inventory("ration", R"({"name":"ration","rarity":"2","type":"food"})", 5);
    EnemyMapObject& enemy = MakeEnemy(50, 40);
    const int fullness = player->Hunger();
    Lose(enemy);
    // Lowered by hand, so the return to 50 below has to come from the ending.
    enemy.hp = 20;
    battle->GiveUpButton();
    EXPECT_FALSE(battle->BattleMode());
    EXPECT_EQ(player->HP(), 0);
    EXPECT_EQ(Stored("hp"), "0");
    // Fullness falls by 220 in all, and the second tap below must not take it again.
    EXPECT_EQ(player->Hunger(), fullness - 20 - 200);
    EXPECT_LT(Storage::CountItemByName("ration", Storage::DefaultStoragePlace), 5) << "pieces went to the lost place";
    EXPECT_THAT(toast->texts, Contains(testing::StartsWith("etc/lost_item")));
    EXPECT_EQ(enemy.hp, 50) << "the enemy is whole again";
    EXPECT_EQ(enemy.noticeGauge, EnemyMapObject::kEscapedNoticeGauge);
    EXPECT_FALSE(enemy.isNoticed);
    const int afterFirst = player->Hunger();
    battle->GiveUpButton();
    EXPECT_EQ(player->Hunger(), afterFirst) << "a second tap does nothing";
}

TEST_F(BattleEndingsTest, WithoutTheGameOverWindowALostBattleIsGivenUpRatherThanLeftWaiting) {
    // Removes the window that Arrange registered, so nothing can offer the player a choice.
    Engine::Templates::Clear();
    EnemyMapObject& enemy = MakeEnemy(50, 40);
    player->SetHP(1);
    ASSERT_TRUE(Start(enemy));
    battle->GuardButton();
    // The same wait as in Lose, which cannot be used here because it asserts a pending loss.
    Run(0.7 + 0.5 + 0.5);
    EXPECT_FALSE(battle->IsLossPending());
    EXPECT_FALSE(battle->BattleMode());
    EXPECT_EQ(player->HP(), 0);
}

TEST_F(BattleEndingsTest, AContinueIsPaidOnceAndRestoresHPAndTheWPOfTheStart) {
    player->AddRareStone(40);
    player->SetWP(7);
    EnemyMapObject& enemy = MakeEnemy(50, 40);
    bool offered = false;
    // Listens before the battle starts, because the offer is made while Lose runs.
    battle->View().gameOver.Add([&](const std::string&, int price, bool canPay) { offered = canPay && price == 30; });
    Lose(enemy);
    EXPECT_TRUE(offered);
    // WP is 7 when the battle starts and 2 when the continue is taken, so 7 afterwards shows that
    // the starting value was kept.
    player->SetWP(2);
    battle->ContinueButton();
    battle->ContinueButton();
    EXPECT_FALSE(battle->BattleMode());
    EXPECT_EQ(player->RareStone(), 10) << "paid once";
    EXPECT_EQ(player->HP(), player->MaxHP());
    EXPECT_EQ(player->WP(), 7);
    EXPECT_EQ(Stored("hp"), std::to_string(player->MaxHP()));
    EXPECT_EQ(Stored("wp"), "7");
    EXPECT_EQ(enemy.noticeGauge, EnemyMapObject::kEscapedNoticeGauge);
}

TEST_F(BattleEndingsTest, WithoutTheStonesNoContinueIsTaken) {
    // One stone short of the price of 30.
    player->AddRareStone(29);
    EnemyMapObject& enemy = MakeEnemy(50, 40);
    Lose(enemy);
    battle->ContinueButton();
    EXPECT_TRUE(battle->BattleMode());
    EXPECT_EQ(player->RareStone(), 29);
}

TEST_F(BattleEndingsTest, TheContinueIsCheaperAgainstAUniqueBossWithTheIndomitableSpirit) {
    struct Case {
        int rarity, level;
        bool skill;
        int price;
    };
    // The price falls to 2 when both conditions hold, rarity 0 and the skill; with either one
    // missing it stays at 30.
    for (const Case& c : {Case{0, 20, true, 2}, {2, 20, true, 30}, {0, 20, false, 30}}) {
        // Each case gets a scene of its own, inside the SetUp and TearDown that the framework runs
        // around the test. Without it, a skill learned in one case could still count in the next.
        SetUp();
        if (c.skill) Learn(Quarn::Skill::AbstractSkill::SkillType::indomitable_spirit, 1);
        EnemyMapObject& enemy = MakeEnemy(50, 40, c.rarity, c.level);
        enemy.enemyName = "tree_guard";
        // No battle is started: the price follows from the enemy that is set and the skill
        // learned.
        battle->SetEnemy(&enemy);
        EXPECT_EQ(Quarn::GameContinue::GetFinalContinueRSCostOnLoseBattle(battle), c.price)
            << "rarity " << c.rarity << " skill " << c.skill;
        TearDown();
    }
}

TEST_F(BattleEndingsTest, AFailedEscapeCostsTheTurnAndASuccessLeavesTheEnemyWhole) {
    // Plenty of HP against an attack of 1, so the player lives through the enemy's turn.
    player->SetHP(500);
    // A unique boss far above the player: nothing but items gives a chance.
    EnemyMapObject& boss = MakeEnemy(50, 1, 0, 20);
    ASSERT_TRUE(Start(boss));
    battle->OnEscapeButton();
    EXPECT_THAT(toast->texts, Contains("etc/fail_escape"));
    EXPECT_TRUE(battle->BattleMode());
    EXPECT_FALSE(battle->IsPlayerTurn()) << "the enemy acts";
    EXPECT_EQ(battle->Escaper().EscapeCount(), 1);
    Run(0.5 + 0.5 + 0.5);
    ASSERT_TRUE(battle->CanPlayerOperation());
    // Below the full 50, so the check after the escape can tell a restored enemy from an untouched
    // one.
    boss.hp = 10;
    // Lifts the rate to its limit of 100, so no random draw can fail the escape.
    battle->AddEscapeRateCorrect(100);
    battle->OnEscapeButton();
    EXPECT_FALSE(battle->BattleMode());
    EXPECT_EQ(boss.hp, 50);
    EXPECT_TRUE(speaker.Played(SpeakerPaths::runAwaySE));
}

TEST_F(BattleEndingsTest, CommandsOutOfTurnAndAfterTheBattleDoNothing) {
    EquipSword();
    player->SetHP(500);
    EnemyMapObject& enemy = MakeEnemy(500, 1);
    ASSERT_TRUE(Start(enemy));
    battle->GuardButton();
    // A double tap, and every other command, during the guard and the enemy's turn.
    for (int frame = 0; frame < 45; ++frame) {
        battle->GuardButton();
        battle->Attack2EnemyButton();
        battle->OnEscapeButton();
        battle->OnSkillButtonInBattle();
        battle->OnItemButton();
        Frame();
    }
    EXPECT_EQ(enemy.hp, 500);
    EXPECT_EQ(battle->Escaper().EscapeCount(), 0);
    // The frame limit turns a battle that hangs into a failed assertion instead of an endless
    // loop.
    for (int frame = 0; frame < 90 && !battle->CanPlayerOperation(); ++frame) Frame();
    ASSERT_TRUE(battle->CanPlayerOperation());
    battle->AddEscapeRateCorrect(100);
    battle->OnEscapeButton();
    ASSERT_FALSE(battle->BattleMode());
    battle->Attack2EnemyButton();
    battle->GuardButton();
    Run(3);
    EXPECT_EQ(enemy.hp, 500);
    EXPECT_EQ(battle->Phase(), Phase::none) << "nothing runs once the battle is over";
}

TEST_F(BattleEndingsTest, ATurnRunsItsPhasesInOrderAndHandsOn) {
    EquipSword();
    player->SetHP(500);
    EnemyMapObject& enemy = MakeEnemy(500, 1);
    std::vector<std::pair<bool, Phase>> seen;
    // Adds an entry only when the turn or the phase differs from the last one, so the list holds
    // changes and not frames.
    auto note = [&] {
        const std::pair<bool, Phase> now{battle->IsPlayerTurn(), battle->Phase()};
        if (seen.empty() || seen.back() != now) seen.push_back(now);
    };
    ASSERT_TRUE(Start(enemy));
    note();
    battle->Attack2EnemyButton();
    note();
    // Five entries make one full round: the player's two phases, the enemy's two, and the player's
    // turn again.
    for (int frame = 0; frame < 150 && seen.size() < 5; ++frame) {
        Frame();
        note();
    }
    // The end phases hand on within the frame that sets them, so a frame never ends in one.
    EXPECT_THAT(seen, testing::ElementsAre(std::pair{true, Phase::think}, std::pair{true, Phase::action},
                                           std::pair{false, Phase::think}, std::pair{false, Phase::action},
                                           std::pair{true, Phase::think}));
    EXPECT_EQ(BattleManager::EnemyTurnCount, 1);
    // Both sides have lost HP, so both action phases did their work.
    EXPECT_LT(enemy.hp, 500);
    EXPECT_LT(player->HP(), 500);
}

// The map enemy is busy only while its battle runs and while it dies: one the player fled from may expire.
TEST_F(BattleEndingsTest, AnEnemyFledFromExpiresAndABeatenOneIsStoredDeadAsItStartsToDie) {
    player->SetHP(500);
    EnemyMapObject& fled = MakeEnemy(50, 1);
    const std::int64_t fledRow = StoreRow(fled);
    ASSERT_TRUE(Start(fled));
    EXPECT_TRUE(fled.IsBusy());
    // The enemy was given ten seconds, so by now it is past its time and only the battle holds it.
    Engine::Clock::SetUnixTime(Now() + 60);
    EXPECT_FALSE(fled.CheckExpire()) << "held through its battle";
    battle->AddEscapeRateCorrect(100);
    battle->OnEscapeButton();
    EXPECT_FALSE(fled.IsBusy());
    Engine::Clock::SetUnixTime(Now() + 121);
    EXPECT_TRUE(fled.CheckExpire());
    EXPECT_EQ(StoredAlive(fledRow), "gone");

    EnemyMapObject& beaten = MakeEnemy(50, 1);
    const std::int64_t beatenRow = StoreRow(beaten);
    // Set far ahead, so that what removes this enemy is its death and not its age.
    beaten.expireTime = static_cast<std::int32_t>(Now() + 600);
    ASSERT_TRUE(Start(beaten));
    beaten.hp = 0;
    // Takes the battle through its end with the enemy at 0 HP, without an attack. The Frame after
    // it lets the battle close.
    battle->SetPhase(Phase::action);
    battle->SetPhase(Phase::end);
    Frame();
    ASSERT_FALSE(battle->BattleMode());
    EXPECT_TRUE(beaten.IsDying());
    EXPECT_TRUE(beaten.IsBusy());
    EXPECT_EQ(StoredAlive(beatenRow), "0") << "stored before the fade";
    Run(3.0);
    // Both enemies bear this name, so the expired one must be gone as well.
    EXPECT_EQ(Engine::World::Get().Find("Enemy"), nullptr) << "gone after the fade";
}

TEST_F(BattleEndingsTest, WhileTheRaidRunsEveryBeatenEnemyFillsTheDragonGauge) {
    using Raid = Quarn::GameEvent::DuvevaDerovaz2020;
    player->SetHP(500);
    // Beats a new enemy and waits out its fade. A failed ASSERT leaves just the lambda, and the
    // test goes on.
    auto beat = [&] {
        EnemyMapObject& enemy = MakeEnemy(50, 1);
        ASSERT_TRUE(Start(enemy));
        enemy.hp = 0;
        battle->SetPhase(Phase::action);
        battle->SetPhase(Phase::end);
        Frame();
        ASSERT_FALSE(battle->BattleMode());
        Run(3.0);
    };
    beat();
    EXPECT_EQ(Raid::GetDragonGauge(), 0) << "no raid runs";
    // The event window runs from 0 to 4102444800, so the test's clock lies inside it.
    GameEvent::TakeSchedule(R"({"infoArray":[{"eventName":"DuvevaDerovaz2020","startUnixTime":0,)"
                            R"("endUnixTime":4102444800,"requierVersion":""}]})");
    beat();
    beat();
    EXPECT_EQ(Raid::GetDragonGauge(), 2);
    // The schedule does not belong to the fixture, so it is dropped here to keep the raid out of
    // later tests.
    GameEvent::ForgetSchedule();
}

TEST_F(BattleEndingsTest, ThreeSecondsInANoticingEnemysRingStartTheBattleButNotWithoutHP) {
    Engine::Object::Create("Avatar");
    // The case with 0 HP comes first, because the other one leaves a battle running.
    for (auto [hp, starts] : {std::pair{0, false}, {80, true}}) {
        player->SetHP(hp);
        EnemyMapObject& enemy = MakeEnemy(50, 1);
        // This is sqrt(36 + 64) = 10 from the origin, well inside the range of 25.
        enemy.Owner().SetPosition({6, 0, 8});
        enemy.disturbRange = 25;
        enemy.NoticePlayer();
        Run(2.8);
        EXPECT_FALSE(battle->BattleMode()) << "not yet";
        // 2.8 + 0.4 = 3.2 s, so the three seconds run out between the two checks.
        Run(0.4);
        EXPECT_EQ(battle->BattleMode(), starts) << "HP " << hp;
        EXPECT_EQ(battle->Enemy() == &enemy, starts);
        // Destroyed at once, so that the enemy of the next case is alone.
        Engine::Object::DestroyImmediate(enemy.Owner());
    }
}

// Summoned soldiers carry a reward correction of 0: beating one gives nothing.
TEST_F(BattleEndingsTest, AnEnemysRewardCorrectionScalesItsExperience) {
    for (auto [rate, gained] : {std::pair{1.0f, true}, {0.0f, false}}) {
        SetUp();
        player->SetHP(500);
        EnemyMapObject& enemy = MakeEnemy(10, 1);
        enemy.Owner().AddComponent<EnemyRewardCorrection>().EXPRate = rate;
        const int before = player->EXP();
        ASSERT_TRUE(Start(enemy));
        enemy.hp = 0;
        battle->SetPhase(Phase::action);
        battle->SetPhase(Phase::end);
        // Read straight after the end phase with no frame between, so the experience is given
        // while SetPhase runs.
        EXPECT_EQ(player->EXP() > before, gained) << "rate " << rate;
        TearDown();
    }
}

// Random taps at random moments, a random ending after each loss: every battle ends.
TEST_F(BattleEndingsTest, RandomCommandsAtRandomMomentsNeverHangABattle) {
    EquipSword();
    player->AddRareStone(1000);
    Engine::Random taps;
    // A fixed seed gives the same sequence of draws in each run, which helps to find a hanging
    // round again.
    taps.InitState(20260101);
    for (int round = 0; round < 12; ++round) {
        player->SetHP(1 + taps.Range(0, 60));
        EnemyMapObject& enemy = MakeEnemy(20 + taps.Range(0, 60), 5 + taps.Range(0, 30), 1 + taps.Range(0, 2));
        ASSERT_TRUE(Start(enemy)) << "round " << round;
        int frames = 0;
        // At most 9000 frames; a battle still running after that counts as hung.
        for (; battle->BattleMode() && frames < 30 * 300; ++frames) {
            // Numbers above 4 press nothing, so the commands fall on irregular frames.
            switch (taps.Range(0, 12)) {
                case 0:
                    battle->Attack2EnemyButton();
                    break;
                case 1:
                    battle->GuardButton();
                    break;
                case 2:
                    battle->OnEscapeButton();
                    break;
                case 3:
                    battle->OnSkillButtonInBattle();
                    break;
                case 4:
                    // Pressed whether or not a loss is pending, so both must also do no harm at
                    // the wrong moment.
                    if (taps.Range(0, 2) == 0)
                        battle->GiveUpButton();
                    else
                        battle->ContinueButton();
                    break;
                default:
                    break;
            }
            Frame();
        }
        EXPECT_FALSE(battle->BattleMode()) << "round " << round << " hung";
        // Lets a beaten enemy finish its fade before the next one is made.
        Run(3.0);
        if (player->HP() <= 0) player->SetHP(100);
    }
}

}  // namespace
