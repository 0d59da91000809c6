/*
 * Runs the developer's battle test in a real scene, frame by frame, from its start conditions to
 * the return to the map. Load() registers both scenes, enters the test's one and plays its first
 * frame; the tests then advance time and look at the logged exceptions, the battle manager and the
 * active scene. Settings, the log listener and the music leniency are global, so TearDown undoes
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/G.h"
#include "app/sound/ContextBGM.h"
#include "devtools/DevBattle.h"
#include "items/Storage.h"
#include "platform/core/Log.h"
#include "platform/io/Settings.h"
#include "player/PlayerSceneTest.h"
#include "ui/GameOverUI.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/enemies/EnemyParam.h"

using Quarn::Dev::DevBattle;

namespace {

constexpr const char* kWolfTemplate = "Prefabs/Enemy/SnowWolfSoldier";
constexpr std::int32_t kSeed = 4711;

// The battle test's scene as a test builds it: the managers, the effect holder and the test set on a young wolf, in
// a scene of the given name; "Main" stands for the world map it goes back to.
class DevBattleTest : public PlayerScene::Test {
  protected:
    void Arrange() override {
        Quarn::UI::GameOverUI::RegisterTemplate();
        // The flag decides whether a fight without a weapon is allowed, and the unarmed fixture
        // below leaves it out.
        if (seenWeaponTutorial_) Flag::Increment("equip_weapon");
        Flag::Increment("battle");
        DBHelper::ExeQuery(DBHelper::StorageDBPath(), std::string(Storage::CreateStorageTableQuery));
        Engine::Templates::Register(kWolfTemplate, [](Engine::Object&) {});
        auto& settings = Engine::Settings::Get();
        // Settings can still be declared from an earlier test in the same run, hence the check.
        if (!settings.IsDeclared("developer")) settings.DeclareBool("developer", false);
        // A component that throws during a frame does not throw into the test, so the log is where
        // the refusals are caught.
        logToken_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view text) {
            if (level == Engine::Log::Level::Exception) exceptions_.emplace_back(text);
        });
    }
    void TearDown() override {
        // The listener holds this fixture's address and must be gone before the fixture is
        // destroyed.
        Engine::Log::RemoveListener(logToken_);
        // The test's leniency about missing music lasts for the run; the next test starts without it.
        Engine::Settings::Get().Override("developer=true");
        ContextBGM::SetIgnoreGetBGMPathException(false);
        Engine::Settings::Get().Override("developer=false");
        PlayerScene::Test::TearDown();
    }

    // Loads the test in a scene of that name and lets its first frame run.
    DevBattle& Load(const std::string& scene, bool developer) {
        // The setting has to stand before the scene loads, because the component judges it in the
        // first frame that Load() runs.
        Engine::Settings::Get().Override(developer ? "developer=true" : "developer=false");
        auto& world = Engine::World::Get();
        world.RegisterScene("Main", [](Engine::Scene&) { Engine::Object::Create("WorldMap"); });
        world.RegisterScene(scene, [](Engine::Scene&) {
            auto& services = Engine::Object::Create("Services");
            Locator::ProvideItoast(&services.AddComponent<PlayerScene::Toast>());
            Engine::Object& holder = Engine::Object::Create("PlayerEffectHook");
            holder.SetTag(PlayerEffectHook::kTag);
            holder.AddComponent<PlayerEffectHook>();
            Engine::Object& manager = Engine::Object::Create("Manager");
            manager.AddComponent<Quarn::Skill::SkillManager>();
            manager.AddComponent<PlayerManager>();
            manager.AddComponent<BattleManager>();
            auto& test = Engine::Object::Create("DevBattle").AddComponent<DevBattle>();
            // These fields are filled while the scene is being built, before the first frame makes
            // use of them.
            test.enemyTemplate = kWolfTemplate;
            test.seed = kSeed;
            test.enemyType = G::EnemyType::snow_wolf_soldier;
        });
        world.LoadSceneNow(scene);
        // The base fixture's shortcuts do not refer to the scene just loaded. Null makes a
        // mistaken use fail at once; the tests here ask Locator instead.
        player = nullptr;
        battle = nullptr;
        // With 1 HP before the first frame, healing is visible: full HP afterwards means healed, 1
        // means untouched.
        Locator::GetPlayerManager()->SetHP(1);
        Frame();
        return *world.FindObjectOfType<DevBattle>();
    }

    bool seenWeaponTutorial_ = true;
    int logToken_ = 0;
    std::vector<std::string> exceptions_;
};

// The same before the player has seen the tutorial that comes with fighting bare-handed: the battle is refused.
class DevBattleUnarmedTest : public DevBattleTest {
  protected:
    void Arrange() override {
        // This must come before the base Arrange(), which reads it to decide on the flag.
        seenWeaponTutorial_ = false;
        DevBattleTest::Arrange();
    }
};

TEST_F(DevBattleTest, RefusesOutsideItsSceneAndOutsideTheEditor) {
    struct Case {
        const char* scene;
        bool developer;
        const char* error;
    } cases[] = {
        {"BattleLab", true, DevBattle::kWrongSceneError},
        {"DevBattle", false, DevBattle::kNotEditorError},
    };
    for (const Case& c : cases) {
        exceptions_.clear();
        DevBattle& test = Load(c.scene, c.developer);
        // A further second of frames shows that the refusal is logged once and not again in every
        // frame.
        Run(1);
        ASSERT_EQ(exceptions_.size(), 1u) << c.scene;
        // The log entry may carry more than the message, so the error is searched for in it.
        EXPECT_NE(exceptions_.front().find(c.error), std::string::npos) << exceptions_.front();
        EXPECT_EQ(test.Enemy(), nullptr) << c.scene;
        EXPECT_TRUE(Engine::World::Get().FindObjectsOfType<EnemyMapObject>(true).empty()) << c.scene;
        EXPECT_FALSE(Locator::GetBattleManager()->BattleMode()) << c.scene;
        EXPECT_EQ(Locator::GetPlayerManager()->HP(), 1) << "nobody is healed in " << c.scene;
    }
}

TEST_F(DevBattleTest, HealsThePlayerAndFightsTheGeneratedEnemyOneFrameLater) {
    DevBattle& test = Load("DevBattle", true);
    BattleManager& fight = *Locator::GetBattleManager();
    PlayerManager& hero = *Locator::GetPlayerManager();
    EXPECT_TRUE(exceptions_.empty());
    EXPECT_EQ(hero.HP(), hero.MaxHP());
    ASSERT_NE(test.Enemy(), nullptr);
    EXPECT_FALSE(fight.BattleMode()) << "the battle waits for the next frame";

    // The generator gives the same text for the same seed and arguments, so the enemy can be
    // compared with one generated here.
    const std::string expected = EnemyParam().Generate(1, kSeed, G::EnemyType::snow_wolf_soldier, 1, 1);
    EXPECT_EQ(test.EnemyJson(), expected);
    EnemyMapObject& wolf = *test.Enemy();
    EXPECT_EQ(wolf.Level(), 1);
    EXPECT_EQ(wolf.Rarity(), 1);
    EXPECT_EQ(wolf.EnemyType(), G::EnemyType::snow_wolf_soldier);
    EXPECT_EQ(wolf.seed, kSeed);
    EXPECT_FALSE(wolf.generalFieldMode);

    // The first frame, inside Load(), healed the player and made the enemy; this second one starts
    // the fight.
    Frame();
    EXPECT_TRUE(fight.BattleMode());
    EXPECT_EQ(fight.Enemy(), &wolf);

    // An escape ends the test: the player goes back to the world map.
    fight.Escape();
    // The scene change is not immediate, and three seconds leave it time to happen.
    Run(3);
    EXPECT_EQ(Engine::World::Get().ActiveScene().Name(), "Main");
}

TEST_F(DevBattleUnarmedTest, ARefusedBattleGoesBackToTheMap) {
    Load("DevBattle", true);
    Frame();
    EXPECT_FALSE(Locator::GetBattleManager()->BattleMode());
    // The refused test waits kRefusedReturnSec before it leaves, and half a second is added so the
    // check does not fall on the boundary.
    Run(DevBattle::kRefusedReturnSec + 0.5);
    EXPECT_EQ(Engine::World::Get().ActiveScene().Name(), "Main");
}

}  // namespace
