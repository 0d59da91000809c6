/*
 * Plays whole boss fights frame by frame and compares the move panels, effects and HP of each turn
 * with the boss's script. MakeBoss builds the boss on its model, starts the battle and files the
 * panels under the enemy turn they appear in. FightThrough then guards through the turns of a
 * script of Before entries, and Finish lands the killing blow. A test may call FightThrough
 * several times to look at the state between turns, since the turn count runs on through the
 * battle. The raid dragon has a further helper for its flight and the chest it leaves.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/flags/Flag.h"
#include "battle/BattleManager.h"
#include "battle/WeaponAttackRegulator.h"
#include "battle/effects/EnemyFlyEffect.h"
#include "battle/effects/EnemyReDisasterGeneralEffect.h"
#include "battle/effects/EnemyRotBuff.h"
#include "battle/enemies/bosses/GiantSlimeLogic.h"
#include "battle/enemies/bosses/HuntingEventAncientDragonLogic.h"
#include "battle/enemies/bosses/UniqAncientBlueDragonLogic.h"
#include "battle/enemies/bosses/UniqTriFishLogic.h"
#include "battle/moves/SkillMoves.h"
#include "battle/presentation/EffectLibrary.h"
#include "items/Storage.h"
#include "platform/model/Animator.h"
#include "platform/model/ModelLibrary.h"
#include "player/PlayerSceneTest.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/battle/OnFireEffect.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "player/effects/cold/FrozenEffect.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "worldmap/DropItem.h"
#include "worldmap/environment/EnvironmentEffectManager.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using Climate = Quarn::EnvironmentEffect::ClimateManager::Climate;

namespace {

// What the fight does before an enemy turn's move: the boss's HP as a share of its maximum (below 0: as it is),
// whether the player's blows have just stunned it, and a frost of that degree laid on the player.
struct Before {
    // With 1.0 the boss is set to full HP, while the default leaves whatever it has. This value is
    // applied once the enemy turn has been counted; the stun and the frost come earlier, in the
    // player's turn before it.
    float hpRate = -1.0f;
    bool stun = false;
    int frost = 0;
};

// A boss on its own model, fought turn by turn with the player guarding, the move panels of each enemy turn noted,
// and then beaten. The boss hits for next to nothing, so that the fight runs its whole script.
class BossFights : public PlayerScene::Test {
  protected:
    // Runs once for the whole suite, so the models are not read from disk again for each test.
    static void SetUpTestSuite() {
        Engine::ModelLibrary::LoadFolder(std::filesystem::path(HM_SOURCE_DIR) / "content" / "models");
    }
    void Arrange() override {
        Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
    }
    template <class Logic>
    Logic& MakeBoss(const std::string& model, int maxHP, int rarity = 0) {
        Engine::ModelLibrary::Add(Engine::ModelLibrary::Find(model));
        Engine::ModelLibrary::AddPath(DropItem::kPrefabPath, "map_drop");
        Quarn::VisualEffect::EffectLibrary::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "effects" /
                                                 "effects.yaml");
        Engine::Object* object = Engine::Templates::Instantiate("Models/" + model);
        EXPECT_NE(object, nullptr) << model;
        enemy = &object->AddComponent<EnemyMapObject>();
        enemy->maxHP = enemy->hp = maxHP;
        enemy->attack = 1;
        enemy->level = 1;
        enemy->rarity = rarity;
        Logic& logic = object->AddComponent<Logic>();
        Frame();
        player->SetHP(player->MaxHP());
        battle->SetEnemy(enemy);
        // Listening starts before the battle does, so the panels of the first turn are caught too.
        // Each text goes under the turn count at the moment it is shown, in order of appearance.
        battle->View().movePanel.Add(
            [this](const std::string& text, auto) { panels[BattleManager::EnemyTurnCount].push_back(text); });
        EXPECT_TRUE(battle->TryStartBattle(false));
        return logic;
    }
    // Runs enemy turns 1 to script.size(), each prepared as its entry says; false when the battle hung or ended.
    bool FightThrough(const std::vector<Before>& script) {
        // Starts from the turns already fought, so a later call goes on where the last one
        // stopped. Its script must still begin at turn 1: after a script of three, one of four
        // entries plays only the fourth, and the first three merely hold their places.
        int seen = BattleManager::EnemyTurnCount;
        // Allows 1200 frames for each entry plus 1200 to spare, so a battle that gets stuck ends
        // in a failure and not in an endless loop.
        for (int frame = 0; frame < 30 * 40 * static_cast<int>(script.size() + 1); ++frame) {
            if (!battle->BattleMode()) {
                ADD_FAILURE() << "the battle ended at enemy turn " << seen << ", player HP " << player->HP()
                              << ", enemy HP " << enemy->hp;
                return false;
            }
            if (battle->CanPlayerOperation()) {
                // Checked when the player can act again, so the last scripted turn has fully
                // played out before the test looks at anything.
                if (seen >= static_cast<int>(script.size())) return true;
                // Before the turn is counted, seen is also the index of the coming turn's entry:
                // with 3 turns behind it, script[3] prepares turn 4. After the count has gone up,
                // the same entry is script[seen - 1].
                const Before& next = script[static_cast<std::size_t>(seen)];
                if (next.stun) battle->Stun2Enemy(battle->EnemyMaxStun());
                if (next.frost > 0) AddEffect<FrozenEffect>().Init(next.frost, 1);
                battle->GuardButton();
            }
            Frame();
            if (BattleManager::EnemyTurnCount != seen) {
                // Without this check the lookup below would read past the end of the script.
                seen = BattleManager::EnemyTurnCount;
                // A player who loses turns lets the enemy go on past the script.
                if (seen > static_cast<int>(script.size())) continue;
                const Before& now = script[static_cast<std::size_t>(seen - 1)];
                if (now.hpRate >= 0.0f) enemy->SetHP(static_cast<int>(now.hpRate * static_cast<float>(enemy->maxHP)));
            }
        }
        ADD_FAILURE() << "the battle hung at enemy turn " << seen;
        return false;
    }
    // The player's finishing blow, and the win it brings.
    void Finish() {
        // Waits for the player's turn, since the killing move is a player's move. The limit of
        // 3600 frames keeps a stuck battle from looping, and the ASSERT after it leaves only this
        // helper, not the calling test.
        for (int frame = 0; frame < 30 * 120 && !battle->CanPlayerOperation(); ++frame) Frame();
        ASSERT_TRUE(battle->CanPlayerOperation());
        battle->RunPlayerMove(std::make_unique<Quarn::Battle::Move::KillEnemyMove>(*battle));
        Run(1.0);
        EXPECT_FALSE(battle->BattleMode());
        EXPECT_FALSE(enemy->isAlive);
    }
    // The raid dragon climbs, fades out on its way up and leaves one dragon chest near where it stood.
    void ExpectFlownOffLeavingAChest() {
        // The handle reads as null once the object is destroyed, which is what the test waits for.
        // A raw pointer would dangle by then, so the fixture's own is cleared as well.
        Engine::Handle<Engine::Object> dragon(&enemy->Owner());
        enemy = nullptr;
        const glm::vec3 start = dragon.Get()->Position();
        Run(1.0);
        ASSERT_NE(dragon.Get(), nullptr);
        EXPECT_GT(dragon.Get()->Position().y, start.y + 5.0f) << "it climbs";
        Run(4.0);
        EXPECT_EQ(dragon.Get(), nullptr) << "gone once faded";
        std::vector<const DropItem*> chests;
        for (const DropItem* drop : Engine::World::Get().FindObjectsOfType<DropItem>())
            if (drop->itemName == "dragon_chest") chests.push_back(drop);
        ASSERT_EQ(chests.size(), 1u);
        EXPECT_LE(std::abs(chests[0]->Owner().Position().x - start.x), 15.0f);
        EXPECT_LE(std::abs(chests[0]->Owner().Position().z - start.z), 15.0f);
        EXPECT_FLOAT_EQ(chests[0]->Owner().LocalScale().x, 1.0f) << "full size on the map";
    }
    // The first panel of each enemy turn, from the first.
    std::vector<std::string> FirstPanels(int turns) {
        std::vector<std::string> first;
        for (int turn = 1; turn <= turns; ++turn)
            first.push_back(panels[turn].empty() ? "(none)" : panels[turn].front());
        return first;
    }

    EnemyMapObject* enemy = nullptr;
    std::map<int, std::vector<std::string>> panels;
};

// The move panels of the dragons' cycle. The ready breath shows its translation alone, empty without one.
std::vector<std::string> DragonCyclePanels(const std::string& breath) {
    // Twelve turns in two halves of six: the flight comes on turn 4, the breath is readied on 5
    // and 11 and released on 6 and 12. The two halves differ in their second and fourth moves.
    return {"move/enemy_looks_angry", "move/normal_attack", "move/normal_attack", "move/fly",         "", breath,
            "move/enemy_looks_angry", "move/seal_skill",    "move/normal_attack", "move/stun_attack", "", breath};
}

}  // namespace

TEST_F(BossFights, TheGiantSlimeRunsItsThreePhasesAndIsBeaten) {
    GiantSlimeLogic& slime = MakeBoss<GiantSlimeLogic>("enemy_giant_slime", 4200);
    // HP falls to 60 % on turn 3 and to 30 % on turn 8, and each of these turns is spent on
    // change_pattern. The empty entries let the cycle of the phase run on undisturbed.
    ASSERT_TRUE(FightThrough({{1.0f}, {}, {0.6f}, {}, {}, {}, {}, {0.3f}, {}, {}, {}, {}, {}, {}}));
    EXPECT_THAT(FirstPanels(14),
                ElementsAre("move/normal_attack", "move/rot_attack", "move/change_pattern", "move/hp_drain",
                            "move/charge_slime_liquid", "move/rot_attack", "move/normal_attack", "move/change_pattern",
                            "move/stun_attack", "move/charge_power", "move/hp_drain", "move/charge_slime_liquid",
                            "move/rot_attack", "move/stun_attack"));
    EXPECT_TRUE(slime.CurrentPlan().isLowHP2);
    EXPECT_EQ(enemy->Owner().GetComponent<EnemyRotBuff>(), nullptr) << "the soak is spent by its turn's end";
    Finish();
}

TEST_F(BossFights, TheSlimesSoakedRotLandsAtSixHundredUnlessItWasStunnedBetween) {
    MakeBoss<GiantSlimeLogic>("enemy_giant_slime", 4200);
    // Starting at 60 % makes turn 1 the change of pattern, so the drain falls on turn 2 and the
    // soak on turn 3.
    ASSERT_TRUE(FightThrough({{0.6f}, {}, {}}));
    ASSERT_NE(enemy->Owner().GetComponent<EnemyRotBuff>(), nullptr) << "soaked on turn 3";
    EXPECT_EQ(enemy->Owner().GetComponent<EnemyRotBuff>()->Level(), 5);
    // The soaked blow, taken under guard: a third of 600.
    ASSERT_TRUE(FightThrough({{0.6f}, {}, {}, {}}));
    ASSERT_NE(Effect<RotEffect>(), nullptr);
    // A third of 600 is 200, and a level stands for each hundred, hence 2.
    EXPECT_EQ(Effect<RotEffect>()->Level(), 2);
    Finish();
}

TEST_F(BossFights, ASlimeStunnedAfterItsSoakLosesItAndStillStrikesNext) {
    MakeBoss<GiantSlimeLogic>("enemy_giant_slime", 4200);
    // The stun is dealt in the player's turn before enemy turn 4, when the soak of turn 3 is
    // already on. Turn 4, which would have brought the rot attack, is lost.
    ASSERT_TRUE(FightThrough({{0.6f}, {}, {}, {.stun = true}}));
    EXPECT_THAT(panels[4], ElementsAre("move/enemy_is_stuned"));
    EXPECT_EQ(enemy->Owner().GetComponent<EnemyRotBuff>(), nullptr) << "the soak ran out in the lost turn";
    // Only turn 5 is new here. The rot attack that was due on turn 4 comes now, so a lost turn
    // delays the slime's cycle and does not skip a step.
    ASSERT_TRUE(FightThrough({{0.6f}, {}, {}, {.stun = true}, {}}));
    EXPECT_THAT(panels[5], ElementsAre("move/rot_attack")) << "the cycle goes on where it stopped";
    Finish();
}

TEST_F(BossFights, TheTriFishChangesAtHalfAndFiresItsVolleysOfFour) {
    UniqTriFishLogic& fish = MakeBoss<UniqTriFishLogic>("enemy_boss_tri_fish", 4200);
    // Notes the enemy turn of each hit on the player, so counting a turn's number gives the blows
    // of that turn.
    std::vector<int> blows;
    battle->View().playerDamage.Add([&](const auto&) { blows.push_back(BattleManager::EnemyTurnCount); });
    ASSERT_FALSE(fish.WaterPowerShown()) << "the water power waits hidden";
    // Half HP on turn 2 brings the change. Raising the boss to 90 % on turn 5 shows that the
    // change is not taken back, as the cycle of gathering and firing goes on.
    ASSERT_TRUE(FightThrough({{1.0f}, {0.5f}, {}, {}, {0.9f}, {}, {}, {}, {}, {}, {}, {}}));
    const std::vector<std::string> first = FirstPanels(12);
    // The first turn is left out because three different moves are accepted there; it is checked
    // on its own below.
    EXPECT_THAT((std::vector<std::string>{first.begin() + 1, first.end()}),
                ElementsAre("move/change_pattern", "move/charge_water", "move/many_water_bullets", "move/normal_attack",
                            "move/charge_water", "move/many_water_bullets", "move/stun_attack", "move/aim_weak_spot",
                            "move/charge_water", "move/many_water_bullets", "move/normal_attack"));
    EXPECT_THAT(first[0], testing::AnyOf("move/water_bullet", "move/aim_weak_spot", "move/normal_attack"));
    EXPECT_EQ(std::count(blows.begin(), blows.end(), 4), 4) << "four bullets, each its own blow";
    EXPECT_EQ(std::count(blows.begin(), blows.end(), 3), 0) << "gathering deals nothing";
    EXPECT_FALSE(fish.WaterPowerShown()) << "the volley spends the power";
    Finish();
}

TEST_F(BossFights, AFishStunnedWhileGatheringFiresAnEmptyVolley) {
    UniqTriFishLogic& fish = MakeBoss<UniqTriFishLogic>("enemy_boss_tri_fish", 4200);
    std::vector<int> blows;
    battle->View().playerDamage.Add([&](const auto&) { blows.push_back(BattleManager::EnemyTurnCount); });
    // At 40 % the change comes on turn 1, so the stun hits the gathering of turn 2. Unlike the
    // slime, the fish does not put the lost step off: turn 3 brings the volley on time, with
    // nothing gathered to fire.
    ASSERT_TRUE(FightThrough({{0.4f}, {.stun = true}, {}}));
    EXPECT_THAT(panels[2], ElementsAre("move/enemy_is_stuned"));
    EXPECT_THAT(panels[3], ElementsAre("move/many_water_bullets"));
    EXPECT_EQ(std::count(blows.begin(), blows.end(), 3), 0);
    EXPECT_FALSE(fish.WaterPowerShown());
    Finish();
}

TEST_F(BossFights, TheBlueDragonCallsTheIceWorldOnceAndItEndsWithTheBattle) {
    // The environment has to exist before the fight, because the ice world is looked for in the
    // climate that this manager holds.
    auto& environment =
        Engine::Object::Create("Environment").AddComponent<Quarn::EnvironmentEffect::EnvironmentEffectManager>();
    UniqAncientBlueDragonLogic& dragon = MakeBoss<UniqAncientBlueDragonLogic>("enemy_ancient_blue_dragon", 5600);
    ASSERT_EQ(dragon.BlizzardCores().size(), 3u);
    // Turn 4 finds it at 70 %: the ice world, then the flight of the cycle in the same turn.
    ASSERT_TRUE(FightThrough({{1.0f}, {}, {}, {0.7f}}));
    EXPECT_THAT(panels[4], ElementsAre("StatusDesc/ice_world", "move/fly"));
    EXPECT_TRUE(dragon.ModeChanged());
    EXPECT_EQ(environment.MyMapEffectOverwrite().CurrentClimate(), Climate::snowstorm);
    // 70 % of 5600 is 3920, and a twentieth of 5600 is 280, so the dragon ends the turn at 4200.
    EXPECT_EQ(enemy->hp, 3920 + 280) << "it heals a twentieth at the turn's end";
    ASSERT_NE(Effect<AbstractPlayerIceEffect>(), nullptr) << "the player is chilled";
    EXPECT_TRUE(dragon.FlyFlag());
    auto* iceWorld = enemy->Owner().GetComponent<EnemyReDisasterGeneralEffect>();
    ASSERT_NE(iceWorld, nullptr);
    EXPECT_EQ(iceWorld->remainTurn, 17);
    EXPECT_EQ(iceWorld->GetText4UI(), "<color=#FF8A7A>StatusDesc/ice_world T17</color>");

    // Turns 1 to 4 are already fought, so this plays 5 to 14. The falls to 50 % and 10 % at the
    // end would show a second ice world if low HP alone could call one.
    ASSERT_TRUE(FightThrough({{1.0f}, {}, {}, {0.7f}, {}, {}, {}, {}, {}, {}, {}, {}, {0.5f}, {0.1f}}));
    EXPECT_THAT(FirstPanels(12), ElementsAreArray([] {
                    auto cycle = DragonCyclePanels("move/ice_breath");
                    // On turn 4 the ice world's panel comes before the flight's, and FirstPanels
                    // keeps only the first, so the common cycle is changed in that one place.
                    cycle[3] = "StatusDesc/ice_world";
                    return cycle;
                }()));
    // Turn 14 is the second step of the third round, a normal attack in the common cycle.
    EXPECT_THAT(panels[14], ElementsAre("move/normal_attack")) << "no second ice world";
    Finish();
    EXPECT_EQ(environment.MyMapEffectOverwrite().CurrentClimate(), std::nullopt);
    EXPECT_FALSE(environment.MyMapEffectOverwrite().Locked());
    // A core may be gone altogether or merely switched off; either will do.
    for (const auto& core : dragon.BlizzardCores()) EXPECT_FALSE(core.Get() && core.Get()->ActiveSelf());
    // The chill is looked for one frame later, so that its removal has had time to take effect.
    Frame();
    EXPECT_EQ(Effect<AbstractPlayerIceEffect>(), nullptr) << "the cold goes with the ice world";
}

TEST_F(BossFights, ABreathOnAPlayerWithoutColdLeavesTheirFrostToRunOut) {
    MakeBoss<UniqAncientBlueDragonLogic>("enemy_ancient_blue_dragon", 5600);
    // Frost of level 3 laid in the player's turn has two turns left to take; the breath of turn 6 finds no cold and
    // must not start them again.
    ASSERT_TRUE(FightThrough({{}, {}, {}, {}, {.frost = 300}, {}, {}, {}}));
    // One toast for each turn the player loses. A third would mean that the breath had renewed the
    // frost.
    EXPECT_EQ(std::count(toast->texts.begin(), toast->texts.end(), "etc/you_cannot_action"), 2);
    EXPECT_EQ(Effect<FrozenEffect>(), nullptr);
    Finish();
}

TEST_F(BossFights, TheRaidDragonBurnsThePlayerAndFliesOffWhenBeaten) {
    using Raid = Quarn::GameEvent::DuvevaDerovaz2020;
    // The gauge is filled and 500 damage entered before the boss is made, so that the end of the
    // test can tell what the battle itself adds and resets.
    Raid::AddDragonGauge(Raid::MaxDragonGauge);
    Raid::AddTotalDamage(500);
    HuntingEventAncientDragonLogic& dragon =
        MakeBoss<HuntingEventAncientDragonLogic>("enemy_ancient_dragon", 3000, 1000);
    EXPECT_NE(battle->Owner().GetComponent<Quarn::Battle::WeaponAttackRegulator>(), nullptr);
    EXPECT_NE(battle->ExtraBattleRule(), nullptr);
    ASSERT_NE(battle->MyAttackTargetController(), nullptr);
    EXPECT_EQ(battle->MyAttackTargetController()->Parts().size(), 2u);
    std::vector<std::string> motions;
    // Thirteen empty entries: two full rounds of six, and one turn more to see the dragon back on
    // the ground after the second breath, with its attack motion under its own name again.
    ASSERT_TRUE(FightThrough(std::vector<Before>(13)));
    EXPECT_THAT(FirstPanels(12), ElementsAreArray(DragonCyclePanels("move/fire_breath")));
    EXPECT_THAT(toast->texts, testing::Contains("move/surrounded_by_fire"));
    EXPECT_EQ(dragon.ReadyBreathCount(), -1);
    EXPECT_EQ(battle->MyEnemyBattleMotionController()->OverWriteMotionName("Attack"), "Attack");
    Finish();
    EXPECT_TRUE(dragon.FlyFlag()) << "it leaves in the air";
    EXPECT_EQ(battle->Owner().GetComponent<Quarn::Battle::WeaponAttackRegulator>(), nullptr);
    ExpectFlownOffLeavingAChest();
    // The finishing blow takes all 3000 HP, and with the 500 from before that makes 3500.
    EXPECT_EQ(Raid::GetTotalDamage(), 3500) << "the battle's damage joins the total";
    EXPECT_EQ(Raid::GetDragonGauge(), 0);
}

TEST_F(BossFights, ARaidDragonStunnedBeforeItsBreathFailsItAndFliesWithItsMotionsRenamed) {
    MakeBoss<HuntingEventAncientDragonLogic>("enemy_ancient_dragon", 3000, 1000);
    // The flight is the move of turn 4, so after it the dragon is in the air and its attack is
    // looked up as FlyAttack.
    ASSERT_TRUE(FightThrough({{}, {}, {}, {}}));
    EXPECT_EQ(battle->MyEnemyBattleMotionController()->OverWriteMotionName("Attack"), "FlyAttack");
    // Plays turns 5 and 6. The stun costs the dragon turn 5, on which it would have readied the
    // breath, so turn 6 can only report the failure and sets nobody on fire.
    ASSERT_TRUE(FightThrough({{}, {}, {}, {}, {.stun = true}, {}}));
    EXPECT_THAT(panels[6], ElementsAre("move/breath_failed"));
    EXPECT_EQ(Effect<Quarn::PlayerEffect::OnFireEffect>(), nullptr);
    Finish();
}

TEST_F(BossFights, LosingToTheRaidDragonStillSendsItAway) {
    auto& dragon = MakeBoss<HuntingEventAncientDragonLogic>("enemy_ancient_dragon", 3000, 1000);
    // Set after MakeBoss, which gives the boss an attack of 1 and fills the player's HP. With
    // these values even a guarded blow kills.
    enemy->attack = 100000;
    player->SetHP(1);
    // FightThrough would report the end of the battle as a failure, so the loop is written out
    // here, with 300 frames as its limit.
    for (int i = 0; i < 30 * 10 && battle->BattleMode(); ++i) {
        if (battle->CanPlayerOperation()) battle->GuardButton();
        Frame();
    }
    EXPECT_FALSE(battle->BattleMode());
    EXPECT_EQ(player->HP(), 0);
    // The dragon has won, yet it counts as no longer alive, just as after a defeat, and leaves the
    // map in the same way.
    EXPECT_FALSE(enemy->isAlive);
    EXPECT_TRUE(dragon.FlyFlag()) << "it leaves in the air";
    ExpectFlownOffLeavingAChest();
    EXPECT_EQ(Quarn::GameEvent::DuvevaDerovaz2020::GetTotalDamage(), 0) << "only guarded: no damage dealt";
}
