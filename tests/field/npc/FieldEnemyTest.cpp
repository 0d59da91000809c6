/*
 * Follows a field enemy from its stored row to its death, in the started dungeon that the fixture
 * sets up. Rows are turned into enemies by the fixture's helper, then simulated time is run and
 * the enemy's flags, its position, the battle and the table are read. Chases are steered by moving
 * the player between runs, so the distances and waiting times in a test belong together and can't
 * be changed one by one.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "field/npc/FieldSceneTest.h"

using Engine::Object;
using Quarn::Field::FieldEnemyBehaviour;
using Quarn::Field::FieldManager;
using Quarn::Field::FieldNPC;
using Quarn::Field::FieldObject;
using testing::Contains;

namespace {

using FieldEnemyTest = FieldScene::Test;

TEST_F(FieldEnemyTest, ARowBuildsTheSameEnemyOnEveryLoad) {
    const std::string row = SlimeRow(123456);
    // The last argument leaves out the hunting behaviour, so nothing but the row shapes the enemy.
    EnemyMapObject* first = Enemy(row, {5, 0, 5}, false).Enemy();
    EnemyMapObject* again = Enemy(row, {-5, 0, 5}, false).Enemy();
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->level, 4);
    EXPECT_EQ(first->rarity, 1);
    EXPECT_EQ(first->enemyType, G::EnemyType::slime);
    EXPECT_TRUE(first->generalFieldMode);
    EXPECT_EQ(again->maxHP, first->maxHP);
    EXPECT_EQ(again->attack, first->attack);
    EXPECT_EQ(again->enemyName, first->enemyName);
    EXPECT_EQ(again->attributeCoeff, first->attributeCoeff);
    EXPECT_EQ(first->Owner().Tag(), FieldManager::EnemyTag);
    // Another seed is another enemy.
    EnemyMapObject* other = Enemy(SlimeRow(99), {0, 0, 9}, false).Enemy();
    // Either value may happen to be equal under two seeds, so one difference is enough.
    EXPECT_TRUE(other->attributeCoeff != first->attributeCoeff || other->maxHP != first->maxHP);
    // The record comes back as it was stored, key for key.
    EXPECT_EQ(Enemy(row, {9, 0, 0}, false).DumpJSON(), row);
    // ordered_json keeps the keys as they stand in the text; the plain json type would sort them
    // and hide a change of order.
    EXPECT_EQ(nlohmann::ordered_json::parse(row).begin().key(), "npcType");
}

TEST_F(FieldEnemyTest, APlaceholderDrawsItsEnemyFromTheFieldSeedAndWritesItsRow) {
    // Makes a fresh placeholder for each call and returns a copy of its param as it stands after
    // the spawn draw.
    auto place = [&](int callCount, bool useSceneParam, float spawnRate) {
        Object& o = Object::Create("Placeholder");
        o.AddComponent<FieldObject>();
        auto& npc = o.AddComponent<FieldNPC>();
        npc.prefabPath = "Prefabs/Field/NPC/FieldSlime";
        npc.param.enemyType = G::EnemyType::slime;
        npc.useSceneParam = useSceneParam;
        npc.spawnRate = spawnRate;
        npc.SetParam4Spawn(callCount);
        return npc.param;
    };
    const FieldNPC::Param a = place(2, false, 1.0f);
    const FieldNPC::Param b = place(2, false, 1.0f);
    // Two calls with the same number give the same draws but still write a row each.
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(a.seed, b.seed) << "the same placeholder draws the same on every device";
    EXPECT_EQ(a.level, b.level);
    EXPECT_GE(a.speed, 1.0f);
    EXPECT_LE(a.speed, 3.0f);
    EXPECT_THAT((std::vector<int>{1, 2, 5}), Contains(a.rarity));
    EXPECT_NE(place(3, false, 1.0f).seed, a.seed) << "each placeholder has its own draws";
    // With useSceneParam the draw leaves the param alone, so level and seed keep the zeros they
    // started with.
    const FieldNPC::Param kept = place(0, true, 1.0f);
    EXPECT_EQ(kept.level, 0) << "the designer's values stand";
    EXPECT_EQ(kept.seed, 0);
    const int before = Rows();
    place(0, false, 0.0f);
    EXPECT_EQ(Rows(), before) << "above the spawn rate no row is written";
}

TEST_F(FieldEnemyTest, ItChasesAPlayerItDetectsAndEngagesWithinReach) {
    // 6 lies inside the detect range of 7 that holds without charms. To come within 1.5 the enemy
    // has 4.5 to cover, which at the row's speed of 2.5 takes about 1.8 seconds of the 3.6 run.
    PlayerAt({6, 0, 0});
    FieldNPC& npc = Enemy(SlimeRow(5));
    auto* hunt = npc.Owner().GetComponent<FieldEnemyBehaviour>();
    Run(0.6);
    EXPECT_TRUE(hunt->isDetectPlayer);
    EXPECT_TRUE(hunt->isChasePlayer);
    Run(3.0);
    EXPECT_TRUE(battle->BattleMode()) << "caught within 1.5";
    EXPECT_EQ(battle->Enemy(), npc.Enemy());
    const glm::vec3 caught = npc.Owner().Position();
    Run(2.0);
    EXPECT_LT(glm::distance(npc.Owner().Position(), caught), 0.05f) << "it stands while the battle runs";
}

TEST_F(FieldEnemyTest, CharmsOfHidingLetThePlayerPassCloser) {
    // The catalogue stacks artifacts: three charms are one row of three.
    const std::int64_t row = Storage::AddArtifact("charm_of_hiding", R"({"name":"charm_of_hiding","rarity":"100"})");
    // Raises the count on the one row, so the range must go by the count and not by the number of
    // rows: 7 - 3 × 0.3 = 6.1, where one row taken as one charm would give 6.7.
    DBHelper::ExeQuery(DBHelper::StorageDBPath(), "update storage set num = 3 where id = ?", {row});
    FieldEnemyBehaviour::UpdatePlayerDetectRange();
    EXPECT_NEAR(FieldEnemyBehaviour::PlayerDetectRange, 6.1f, 1e-5f);
    // 6.5 lies between 6.1 and 6.7, so the enemy would give chase if the stack counted as a single
    // charm.
    PlayerAt({6.5f, 0, 0});
    FieldNPC& npc = Enemy(SlimeRow(5));
    Run(1.2);
    EXPECT_FALSE(npc.Owner().GetComponent<FieldEnemyBehaviour>()->isChasePlayer);
}

TEST_F(FieldEnemyTest, APlayerLostBeyondNineIsLetGoAndTheEnemyWalksHome) {
    PlayerAt({6, 0, 0});
    FieldNPC& npc = Enemy(SlimeRow(5), {0, 0, 0});
    // Turned before the first frame runs, so this is the rotation it has to come back to.
    npc.Owner().SetEulerAngles({0, 90, 0});
    auto* hunt = npc.Owner().GetComponent<FieldEnemyBehaviour>();
    Run(1.0);
    ASSERT_TRUE(hunt->isChasePlayer);
    // 8.8 from home is beyond the detect range, but the chase already runs and the enemy has come
    // nearer, so it is held.
    PlayerAt({8.8f, 0, 0});
    Run(0.5);
    EXPECT_TRUE(hunt->isChasePlayer) << "still within 9 of it";
    // On the other side of home, and so more than 9 away however far the chase has led.
    PlayerAt({-15, 0, 0});
    Run(0.5);
    EXPECT_FALSE(hunt->isChasePlayer);
    Run(6.0);
    EXPECT_LT(NavTest::Flat(npc.Owner().Position(), {0, 0, 0}), 0.25f);
    // A turn of 90 degrees about y carries the forward axis from +z to +x, hence the check on x.
    const glm::vec3 forward = npc.Owner().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1.0f, 0.02f) << "back in its home rotation";
}

TEST_F(FieldEnemyTest, AfterAnEscapeItStandsFiveSeconds) {
    PlayerAt({1, 0, 0});
    FieldNPC& npc = Enemy(SlimeRow(5));
    Run(0.6);
    ASSERT_TRUE(battle->BattleMode());
    battle->OnNormalEscape(false);
    auto* hunt = npc.Owner().GetComponent<FieldEnemyBehaviour>();
    EXPECT_TRUE(hunt->isEscapeWaiting);
    // 4.8 seconds stay just short of the wait of five; the 0.8 that follow pass it. The player
    // still stands at 1, within reach, so the next battle needs no chase.
    Run(4.8);
    EXPECT_FALSE(battle->BattleMode()) << "no battle while it waits";
    EXPECT_TRUE(npc.Owner().GetComponent<Engine::NavAgent>()->IsStopped());
    Run(0.8);
    EXPECT_FALSE(hunt->isEscapeWaiting);
    EXPECT_TRUE(battle->BattleMode()) << "then it engages again";
}

TEST_F(FieldEnemyTest, SmokeHoldsItAndADungeonMasterNeverMoves) {
    PlayerAt({4, 0, 0});
    FieldNPC& smoked = Enemy(SlimeRow(5), {0, 0, -6});
    smoked.Owner().GetComponent<FieldEnemyBehaviour>()->Smoked = true;
    // Rarity 100 is what makes this one a master.
    FieldNPC& master = Enemy(SlimeRow(6, 100), {0, 0, 6});
    Run(3.0);
    EXPECT_LT(NavTest::Flat(smoked.Owner().Position(), {0, 0, -6}), 0.05f);
    EXPECT_LT(NavTest::Flat(master.Owner().Position(), {0, 0, 6}), 0.05f);
    EXPECT_FALSE(battle->BattleMode());
}

TEST_F(FieldEnemyTest, BeatenItTellsTheFieldAndLeavesWithItsRowForGood) {
    PlayerAt({10, 0, 10});
    // Built without the hunting behaviour, so the battle starts only through Battle() below.
    FieldNPC& npc = Enemy(SlimeRow(5), {0, 0, 0}, false);
    EnemyMapObject* enemy = npc.Enemy();
    ASSERT_EQ(Rows(), 1);
    EXPECT_THAT(npc.GetInteractTypeList(),
                testing::ElementsAre(FieldObject::InteractType::move, FieldObject::InteractType::battle));
    npc.Battle();
    ASSERT_TRUE(battle->BattleMode());
    // The enemy is emptied of hp and the phases are set by hand, so no turn has to be played; the
    // frame after them lets the battle close.
    enemy->hp = 0;
    battle->SetPhase(BattleTurn::Phase::action);
    battle->SetPhase(BattleTurn::Phase::end);
    Frame();
    ASSERT_FALSE(battle->BattleMode());
    EXPECT_TRUE(enemy->IsDying());
    EXPECT_EQ(Rows(), 0) << "the row goes as it starts to die";
    EXPECT_THAT(toast->texts, Contains("Field/you_defeated_all_enemies_here"));
    EXPECT_THAT(npc.GetInteractTypeList(), testing::ElementsAre(FieldObject::InteractType::move))
        << "while it fades only move is offered";
    // The row goes at once but the object stays to fade, so its absence can be checked only after
    // some time. "Slime" is the name that the fixture gives it.
    Run(3.0);
    EXPECT_EQ(Engine::World::Get().Find("Slime"), nullptr);
}

}  // namespace
