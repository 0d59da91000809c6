/*
 * Checks the number rules of an enemy's attack, drain, regeneration and guard as static functions,
 * and then how a seed and a rarity decide the crown ability an enemy carries. The number tests
 * need no scene. The crown tests create bare enemy objects in a world that is reset around each
 * test, and start no battle.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/rules/CrownEnemyAbility.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::Battle::AbstractCrownEnemyAbirity;

namespace {

int Identity(int d) {
    return d;
}

TEST(EnemyAttackDamage, SpreadDarkDayCorrectionsChargeAndGuardInOrder) {
    using In = EnemyBattleLogic::AttackDamageInput;
    auto doubled = [](int d) { return d * 2; };
    auto defenceDown1 = [](int d) { return static_cast<int>(static_cast<float>(d) * 1.5f); };
    EXPECT_EQ(EnemyBattleLogic::CalcAttackDamage(In{20, 1.0f, false, true, true}, Identity, Identity), 19)
        << "the charge triples first, the guard comes last";
    EXPECT_EQ(EnemyBattleLogic::CalcAttackDamage(In{10, 1.05f, true, false, false}, Identity, Identity), 12)
        << "the dark day's rate on the truncated attack";
    EXPECT_EQ(EnemyBattleLogic::CalcAttackDamage(In{10, 1.0f, false, false, false}, doubled, defenceDown1), 30);
    EXPECT_EQ(EnemyBattleLogic::CalcAttackDamage(In{33, 0.85f, false, false, false}, Identity, Identity), 28);
}

// Regeneration is 5 % rounded down, so an enemy with 19 gets nothing (0.95) and one with 100 gets
// 5. A guarded degree is divided by three as an integer: 600 gives exactly 200, and 2 gives 0.
TEST(EnemyAttackDamage, DrainRegenerationAndGuardedDegrees) {
    EXPECT_EQ(EnemyBattleLogic::DrainAmount(33, 1.0f, true, false), 10) << "the guard reduces a drain twice";
    EXPECT_EQ(EnemyBattleLogic::DrainAmount(50, 0.5f, false, false), 25);
    EXPECT_EQ(EnemyBattleLogic::DrainAmount(50, 0.5f, false, true), 0);
    EXPECT_EQ(EnemyBattleLogic::RegenerationAmount(19, false), 0);
    EXPECT_EQ(EnemyBattleLogic::RegenerationAmount(100, false), 5);
    EXPECT_EQ(EnemyBattleLogic::RegenerationAmount(100, true), 0);
    for (auto [degree, guarded] : {std::pair{100, 33}, {2, 0}, {600, 200}})
        EXPECT_EQ(EnemyBattleLogic::GuardedDegree(degree, true), guarded) << degree;
    EXPECT_EQ(EnemyBattleLogic::GuardedDegree(100, false), 100);
}

class CrownAbilities : public testing::Test {
  protected:
    void SetUp() override { Engine::World::Get().Reset(); }
    void TearDown() override { Engine::World::Get().Reset(); }
    // Makes a new enemy on each call. The returned pointers belong to the world's objects and are
    // valid until the next reset.
    static std::vector<AbstractCrownEnemyAbirity*> AbilitiesOf(std::int32_t seed, int rarity) {
        auto& logic = Engine::Object::Create("Enemy").AddComponent<EnemyBattleLogic>();
        logic.SetCrownAbirity(seed, rarity);
        // The second call is deliberate: choosing again must not add a second ability, which the
        // size check in the test would show.
        logic.SetCrownAbirity(seed, rarity);
        return logic.Owner().GetComponents<AbstractCrownEnemyAbirity>();
    }
};

TEST_F(CrownAbilities, OnlyCrownedEnemiesAndMastersCarryOneFromTheirSeed) {
    // The rarity has to match exactly. Values between and above the two that carry an ability,
    // such as 5 and 1000, give none.
    for (int rarity : {0, 1, 5, 1000}) EXPECT_TRUE(AbilitiesOf(7, rarity).empty()) << rarity;
    std::set<std::string> kinds;
    for (std::int32_t seed = 0; seed < 30; ++seed) {
        for (int rarity : {2, 100}) {
            const auto abilities = AbilitiesOf(seed, rarity);
            ASSERT_EQ(abilities.size(), 1u) << seed;
            // Dereferencing the pointers makes typeid compare the actual ability classes and not
            // their common base. The second enemy is a separate object, so only the seed and
            // rarity can make them agree.
            EXPECT_EQ(typeid(*abilities[0]), typeid(*AbilitiesOf(seed, rarity)[0])) << "the same for the same seed";
            kinds.insert(typeid(*abilities[0]).name());
        }
    }
    // Seeds 0 to 29 are enough for each of the three kinds to turn up at least once.
    EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(CrownAbilities, ChoosingLeavesTheSharedGeneratorAlone) {
    Engine::Random::Global().InitState(5);
    // The generator is copied before and after, and the numbers are drawn from the copies, so the
    // comparison itself doesn't advance the shared one.
    const Engine::Random before = Engine::Random::Global();
    AbilitiesOf(123, 2);
    Engine::Random after = Engine::Random::Global();
    Engine::Random expected = before;
    EXPECT_EQ(after.NextU32(), expected.NextU32());
}

TEST_F(CrownAbilities, MissingAttributeDefendsAt100) {
    auto& object = Engine::Object::Create("Enemy");
    auto& enemy = object.AddComponent<EnemyMapObject>();
    auto& logic = object.AddComponent<EnemyBattleLogic>();
    // Coefficients are stored as text and read as numbers. An attribute with no entry counts as
    // 100.
    enemy.attributeCoeff = {{"fire", "150"}};
    EXPECT_EQ(logic.GetEnemyDefenceCoeff("fire"), 150);
    EXPECT_EQ(logic.GetEnemyDefenceCoeff("ice"), 100);
}

}  // namespace
