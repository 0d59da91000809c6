/*
 * Grants, reloads and deletes features in the database, checks which effects this leaves on the
 * holder, and then tries what the effects change. Granting and deleting act on the holder at once,
 * while a reload rebuilds it from the stored levels without doubling. The feature for the top
 * level is the exception: it follows from the player's level when the player is loaded.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/flags/Flag.h"
#include "player/PlayerSceneTest.h"
#include "player/features/FeatureEffects.h"
#include "player/features/FeatureUtil.h"
#include "worldmap/EnemyMapObject.h"

using namespace Quarn::Feature;

namespace {

class FeatureTest : public PlayerScene::Test {
  public:
    std::size_t Features() {
        std::size_t n = 0;
        // Counts by tag, whatever the type, so an unexpected feature shows up too. HasTag adds 1
        // or 0.
        for (auto* effect : hook->MySceneObject().GetComponents<AbstractPlayerEffect2>())
            n += effect->HasTag(PlayerEffectHook::Tag::feature);
        return n;
    }
};

TEST_F(FeatureTest, GrantingStoresTheLevelOnceAndReloadsWithoutDoubling) {
    EXPECT_TRUE(FeatureUtil::SetFeature2DB("space_affinity", 1, false));
    // The same level again changes nothing, which the result reports as false.
    EXPECT_FALSE(FeatureUtil::SetFeature2DB("space_affinity", 1, false));
    EXPECT_EQ(hook->CountEffect<SpaceAffinityFeatureEffect>(), 1u);
    EXPECT_TRUE(FeatureUtil::SetFeature2DB("dragon_hunter", 2, false));
    // With true as the last argument the lower level replaces the stored 2.
    EXPECT_TRUE(FeatureUtil::SetFeature2DB("dragon_hunter", 1, true));
    EXPECT_EQ(FeatureUtil::GetFeatureLevel("dragon_hunter"), 1);
    FeatureUtil::ReLoadFeatures();
    FeatureUtil::ReLoadFeatures();
    EXPECT_EQ(Features(), 2u);
    EXPECT_EQ(hook->CountEffect<MaxLevelFeatureEffect>(), 0u) << "level 1 is not the top";
    FeatureUtil::DeleteFeatureFromDB("space_affinity");
    EXPECT_EQ(hook->CountEffect<SpaceAffinityFeatureEffect>(), 0u);
    EXPECT_EQ(FeatureUtil::GetFeatureLevel("space_affinity"), 0);
}

TEST_F(FeatureTest, EachFeatureActsThroughItsBuff) {
    auto& hunter = AddEffect<DragonHunterFeatureEffect>();
    EnemyMapObject& enemy = Engine::Object::Create("Enemy").AddComponent<EnemyMapObject>();
    // Dragons take a tenth more, rounded down: 100 becomes 110, but 9 would be 9.9 and stays 9.
    // The slime shows that other enemies take the plain damage.
    for (auto [type, base, dealt] : {std::tuple{G::EnemyType::ancient_dragon, 100, 110},
                                     {G::EnemyType::small_dragon, 9, 9},
                                     {G::EnemyType::ancient_blue_dragon, 50, 55},
                                     {G::EnemyType::slime, 100, 100}}) {
        enemy.enemyType = type;
        EXPECT_EQ(hunter.Calc(&enemy, base), dealt) << base;
    }
    EXPECT_EQ(AddEffect<ExtendedPerceptionFeatureEffect>().CalcAccessRange(100), 105);
    auto& space = AddEffect<SpaceAffinityFeatureEffect>();
    EXPECT_EQ(space.CalcMMECost(30), 29);
    EXPECT_EQ(space.CalcMMECost(10), 10);
    EXPECT_FALSE(hunter.Level());
    EXPECT_TRUE(hunter.IsPermanent());
    EXPECT_EQ(hunter.GetLocalizedName(), "Status/dragon_hunter");
}

TEST_F(FeatureTest, TheTopLevelGivesTheLevelFeatureAtTheNextLoad) {
    // Written straight to the table, so the running player does not see it; the one created below
    // reads it when it starts.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "update intstatus set value = 100000000 where name = 'exp'");
    Engine::Object::Destroy(player->Owner());
    // The frame completes the removal of the old player before the new one is made.
    Frame();
    Engine::Object& manager = Engine::Object::Create("Manager");
    manager.AddComponent<Quarn::Skill::SkillManager>();
    PlayerManager& top = manager.AddComponent<PlayerManager>();
    Frame();
    ASSERT_TRUE(PlayerManager::IsLevelMax(top.PlayerLevel()));
    EXPECT_EQ(hook->CountEffect<MaxLevelFeatureEffect>(), 1u);
    // A second load of the same feature must not add another effect.
    FeatureUtil::ReLoadOnlyPlayerStatusFeatures();
    EXPECT_EQ(hook->CountEffect<MaxLevelFeatureEffect>(), 1u);
}

TEST_F(FeatureTest, AnUnknownFeatureOrAMissingTableIsAnError) {
    EXPECT_THROW(FeatureEffectGenerator::Generate("flying", 1, hook->MySceneObject()), std::out_of_range);
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), "drop table flag");
    EXPECT_THROW(FeatureUtil::SetFeature2DB("space_affinity", 1, false), std::runtime_error);
    // Loading copes with the missing table and adds nothing, whereas granting throws.
    FeatureUtil::LoadFeaturesFromDB();
    EXPECT_EQ(Features(), 0u);
}

}  // namespace
