/*
 * Plays whole battles frame by frame, with a player who attacks whenever possible, and checks that
 * each fight ends and that the enemy showed its typical moves. Enemies are generated from the
 * enemy data for a kind, level, rarity and seed, or as a unique boss, and both ways meet in Place.
 * FightToTheEnd then leaves its result in the fixture: whether a side was beaten and which move
 * names were announced. A fight that gets stuck fails the checks instead of hanging, because the
 * number of frames is limited.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "app/flags/Flag.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/enemies/EnemyBattleLogics.h"
#include "battle/rules/CrownEnemyAbility.h"
#include "items/Storage.h"
#include "items/weapons/usecase/WeaponSlotAccess.h"
#include "player/PlayerSceneTest.h"
#include "worldmap/enemies/EnemyParam.h"

namespace {

// A started scene with the player holding a sword, against one enemy made as the map makes it: its behaviour from
// its template, its numbers from the enemy data.
class EnemyFights : public PlayerScene::Test {
  protected:
    // The order matters: the storage table must exist before the sword can be added to it, and the
    // weapon slot needs the id that adding returns.
    void Arrange() override {
        Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
        // A seasoned player, whose HP outlasts most enemies here.
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), "insert into intstatus (name, value) values ('exp', 100000)");
        const std::string json = R"({"slash":"100","attribute_list":["slash"],"level":"4","rarity":"3",)"
                                 R"("name":"Ember Edge","type":"weapon","weapon-type":"sword","attack":"60"})";
        const int id = static_cast<int>(Storage::AddItem2Inventory("Ember Edge", json, 1, true));
        Quarn::Item::Weapons::usecase::WeaponSlotAccess().SetItem(id, 0);
    }
    // The same seed feeds the generated data and, through Place, the choice of the crown ability.
    EnemyMapObject& Spawn(G::EnemyType type, int level, int rarity, std::int32_t seed) {
        return Place(EnemyParam().Generate(1, seed, type, level, rarity), EnemyParam::ModelPath(type), rarity, seed);
    }
    EnemyMapObject& SpawnBoss(G::UniqBoss boss) {
        EnemyParam param;
        const std::string json = param.GenerateBoss(boss);
        // The type is asked for only after GenerateBoss has run on the same object. Rarity 0 means
        // that the boss carries no crown ability.
        return Place(json, EnemyParam::ModelPath(param.Type()), 0, 99);
    }
    EnemyMapObject& Place(const std::string& json, const std::string& templatePath, int rarity, std::int32_t seed) {
        Engine::Object& object = Engine::Object::Create("Enemy");
        Quarn::Battle::AddEnemyBattleLogic(object, templatePath);
        EnemyMapObject& enemy = object.AddComponent<EnemyMapObject>();
        enemy.Init(1, 0.0f, 0.0f, seed, static_cast<std::int32_t>(Now() + 600), json, false);
        // The crown is set on the behaviour added above, so that step has to come first. For a
        // rarity that carries no crown this adds nothing.
        object.GetComponent<EnemyBattleLogic>()->SetCrownAbirity(seed, rarity);
        // Enough to last several of its turns against the sword.
        enemy.maxHP = enemy.hp = 450;
        Frame();
        return enemy;
    }
    // Attacks whenever the player may act until one side is beaten, or gives up after a long while. A lost battle
    // that waits for the player's choice on the game-over window is closed here.
    void FightToTheEnd(EnemyMapObject& enemy) {
        // The listener is added before the battle starts, so the first move is recorded too. A set
        // is enough, since the tests only ask whether a move occurred.
        battle->View().movePanel.Add([this](const std::string& name, auto) { panels.insert(name); });
        player->SetHP(player->MaxHP());
        battle->SetEnemy(&enemy);
        ASSERT_TRUE(battle->TryStartBattle(false));
        // The loop ends when the battle is over, when the player has no HP left, or after 27,000
        // frames. In the last case neither side is beaten and the battle is still on, which the
        // tests report as a failure.
        for (int frame = 0; frame < 30 * 900 && battle->BattleMode() && player->HP() > 0; ++frame) {
            if (battle->CanPlayerOperation()) battle->Attack2EnemyButton();
            Frame();
        }
        // One more second lets the end of the battle play out before the result is read.
        Run(1.0);
        beaten = enemy.hp <= 0 || player->HP() <= 0;
        // Done after the result has been noted, so a lost fight counts as beaten and the tests
        // still find the battle closed.
        if (player->HP() <= 0) battle->EndBattle();
    }
    bool beaten = false;
    std::set<std::string> panels;
};

std::string Panel(const char* term) {
    return Utility::Translate(term, true);
}

TEST_F(EnemyFights, EveryOrdinaryKindFightsToTheEndWithItsOwnMoves) {
    using ET = G::EnemyType;
    struct Case {
        ET type;
        const char* specialPanel;  // a move that level 5 shows without fail within its first turns, if any
    };
    // A null entry only means that no special move is certain to appear within the first turns;
    // the plain attack is still checked for it.
    const std::vector<Case> cases = {
        {ET::slime, "move/rot_attack"},
        {ET::plant, nullptr},
        {ET::tree_guard, "move/charge_power"},
        {ET::fallen_guardian, "move/seal_skill"},
        {ET::one_eye_bat, nullptr},
        {ET::mouse_soldier, nullptr},
        {ET::mushroom_monster, nullptr},
        {ET::rock_warrior, "move/stun_attack"},
        {ET::small_dragon, "move/stun_attack"},
        {ET::ice_lord, "move/ice_blast"},
        {ET::snow_wolf_leader, "move/howl_of_leader"},
        {ET::snow_wolf_guard, "move/howl_of_guard"},
        {ET::snow_wolf_soldier, nullptr},
        {ET::tri_fish, "move/water_bullet"},
    };
    for (const Case& c : cases) {
        // The loop runs the fixture's SetUp and TearDown for each kind, so HP, turn count and
        // scene start fresh for the next fight.
        SetUp();
        EnemyMapObject& enemy = Spawn(c.type, 5, 1, 4242);
        FightToTheEnd(enemy);
        const std::string kind(Engine::EnumName(c.type));
        EXPECT_FALSE(battle->BattleMode()) << kind << " is still fighting";
        EXPECT_TRUE(beaten) << kind << " " << enemy.hp << " " << player->HP();
        // Three enemy turns give the special moves time to show up. Without them, a missing move
        // could simply be due to a short fight.
        EXPECT_GE(BattleManager::EnemyTurnCount, 3) << kind;
        EXPECT_TRUE(panels.count(Panel("move/normal_attack"))) << kind;
        if (c.specialPanel) {
            EXPECT_TRUE(panels.count(Panel(c.specialPanel))) << kind << " never used its move";
        }
        TearDown();
    }
}

TEST_F(EnemyFights, TheUniqueSmallDragonAndTreeGuardFightToTheEndWithTheirBossCycles) {
    for (auto [boss, special] : {std::pair{G::UniqBoss::boss_small_dragon, "move/dragon_boost"},
                                 {G::UniqBoss::boss_tree_guard, "move/charge_power"}}) {
        SetUp();
        EnemyMapObject& enemy = SpawnBoss(boss);
        FightToTheEnd(enemy);
        const std::string name(Engine::EnumName(boss));
        EXPECT_FALSE(battle->BattleMode()) << name;
        EXPECT_TRUE(beaten) << name;
        EXPECT_TRUE(panels.count(Panel(special))) << name;
        TearDown();
    }
}

TEST_F(EnemyFights, EachCrownAbilityFightsToTheEnd) {
    // Seeds whose crown comes out as each ability, found from the ability's own rule.
    std::vector<std::pair<int, std::int32_t>> seeds;
    // Takes the lowest seed from 1 up that gives each ability at rarity 2. The inner loop has no
    // limit and relies on the rule giving 0, 1 and 2 for some seeds.
    for (int ability = 0; ability < 3; ++ability)
        for (std::int32_t seed = 1;; ++seed)
            if (EnemyBattleLogic::CrownAbilityOf(seed, 2) == ability) {
                seeds.emplace_back(ability, seed);
                break;
            }
    for (auto [ability, seed] : seeds) {
        SetUp();
        // The rarity must be 2, the same as in the search above, for the seed to lead to the
        // expected ability.
        EnemyMapObject& enemy = Spawn(G::EnemyType::slime, 3, 2, seed);
        auto* crown = enemy.Owner().GetComponent<Quarn::Battle::AbstractCrownEnemyAbirity>();
        ASSERT_NE(crown, nullptr) << ability;
        // Ties each number to its class: 0 regenerates, 1 acts twice and 2 is the fire ability.
        const bool kind = ability == 0   ? dynamic_cast<Quarn::Battle::CrownEnemyRegen*>(crown) != nullptr
                          : ability == 1 ? dynamic_cast<Quarn::Battle::CrownEnemyTwiceAction*>(crown) != nullptr
                                         : dynamic_cast<Quarn::Battle::CrownEnemyFire*>(crown) != nullptr;
        EXPECT_TRUE(kind) << ability;
        FightToTheEnd(enemy);
        EXPECT_FALSE(battle->BattleMode()) << "ability " << ability;
        EXPECT_TRUE(beaten) << "ability " << ability;
        TearDown();
    }
}

}  // namespace
