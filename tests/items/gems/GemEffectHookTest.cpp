/*
 * Checks the component that carries gem effects, how effects are found on it, and the chance rolls
 * of two of them. Effects are components on the hook's owner object, so a test adds them there and
 * then asks `Gem` whether they are present. `SetUp` gives each test a reset world and clock with
 * two empty scenes, and it collects warnings for later counting. The roll tests pick a seed or a
 * clock time first, so that the outcome follows from the rarity and not from luck.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/effects/EnemyAntiHealEffect.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffectHook.h"
#include "items/gems/GemEffects.h"
#include "items/gems/GemSeeds.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "worldmap/EnemyMapObject.h"

using Engine::World;
using Quarn::Item::Gems::Gem;

namespace {

class GemEffectHookTest : public testing::Test {
  protected:
    // The world is reset before the scenes are registered and "Main" is loaded, so nothing from an
    // earlier test remains. The log listener captures `this`, so `TearDown` must remove it before
    // the fixture is destroyed.
    void SetUp() override {
        World::Get().Reset();
        Engine::Clock::Reset();
        World::Get().RegisterScene("Main", [](Engine::Scene&) {});
        World::Get().RegisterScene("House", [](Engine::Scene&) {});
        World::Get().LoadSceneNow("Main");
        token_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view text) {
            if (level == Engine::Log::Level::Warning) warnings_.emplace_back(text);
        });
    }
    void TearDown() override {
        Engine::Log::RemoveListener(token_);
        World::Get().Reset();
    }
    void Frame() { World::Get().Frame(1.0 / 30); }
    // Compares the whole message, so the literal must match the logged text character for
    // character.
    int CountCreatedWarnings() const {
        return static_cast<int>(std::count(warnings_.begin(), warnings_.end(),
                                           "GemEffectHookが見つかりませんでした。GemEfefctHook was created"));
    }
    std::vector<std::string> warnings_;
    int token_ = 0;
};

TEST_F(GemEffectHookTest, FirstQueryMakesTheHolderOnceAndItOutlivesTheScene) {
    EXPECT_FALSE(Gem::HasGemEfefct<GemScouter>());
    GemEffectHook& hook = GemEffectHook::Instance();
    EXPECT_EQ(&GemEffectHook::Instance(), &hook);
    // One query and two `Instance` calls have run by now, and together they logged a single
    // creation.
    EXPECT_EQ(CountCreatedWarnings(), 1);
    hook.Owner().AddComponent<GemScouter>();
    EXPECT_TRUE(Gem::HasGemEfefct<GemScouter>());

    Frame();
    // The same address and the surviving `GemScouter` show that the holder was kept through the
    // scene change, not rebuilt without its effects.
    World::Get().LoadSceneNow("House");
    Frame();
    EXPECT_EQ(&GemEffectHook::Instance(), &hook);
    EXPECT_TRUE(Gem::HasGemEfefct<GemScouter>());
    EXPECT_EQ(CountCreatedWarnings(), 1);
}

TEST_F(GemEffectHookTest, ASecondHolderRemovesItself) {
    GemEffectHook& first = GemEffectHook::Instance();
    auto& other = Engine::Object::Create("AnotherHook");
    other.AddComponent<GemEffectHook>();
    // The handle is taken before the frame runs because the `other` reference must not be used
    // once its object is gone. The handle turns false instead.
    Engine::Handle<Engine::Object> otherHandle(&other);
    Frame();
    EXPECT_FALSE(otherHandle);
    EXPECT_EQ(&GemEffectHook::Instance(), &first);
    EXPECT_EQ(World::Get().FindObjectsOfType<GemEffectHook>(true).size(), 1u);
}

TEST_F(GemEffectHookTest, ClearingRemovesEveryEffectAtOnce) {
    GemEffectHook& hook = GemEffectHook::Instance();
    hook.Owner().AddComponent<GemSnowmountainProtection>();
    hook.Owner().AddComponent<GemSnowmountainProtection>();
    hook.Owner().AddComponent<GemDamageUP>();
    // Equal effects are not merged: two gems of one kind stay two components.
    EXPECT_EQ(hook.Owner().GetComponents<GemSnowmountainProtection>().size(), 2u);
    // No gear is set up in this test, so the update leaves no effects. The checks follow without a
    // `Frame()` call, so the removal must take effect within this call.
    hook.UpdateGemInfo();
    EXPECT_FALSE(Gem::HasGemEfefct<GemSnowmountainProtection>());
    EXPECT_FALSE(Gem::HasGemEfefct<GemDamageUP>());
    // Asking for the base type catches an effect of any kind that was left behind.
    EXPECT_EQ(Gem::GetGemEffect<GemEffect>(), nullptr);
    EXPECT_NE(hook.Owner().GetComponent<GemEffectHook>(), nullptr);
}

TEST_F(GemEffectHookTest, AntiHealCurseIsWeakerOnUniqueBosses) {
    for (auto [rarity, degree] : {std::pair{0, 30}, {1, 50}, {2, 50}, {100, 50}}) {
        // Each case gets a new enemy, so the curse found below cannot come from an earlier rarity.
        auto& enemyObject = Engine::Object::Create("Enemy");
        auto& enemy = enemyObject.AddComponent<EnemyMapObject>();
        enemy.rarity = rarity;
        // A clock at which the curse's chance roll lands for either degree.
        for (std::int64_t t = Engine::Clock::UnixTime();; ++t) {
            // Repeats the seeding by frame count plus time. The sum is made in unsigned
            // arithmetic, where overflow wraps, and then cast to the 32-bit seed. No frame may run
            // between this search and `CurseEnemy`, or the frame count and with it the seed would
            // differ.
            Engine::Random r;
            r.InitState(static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                                  static_cast<std::uint32_t>(t)));
            if (r.Range(0, 100) < 30) {
                Engine::Clock::SetUnixTime(t);
                break;
            }
        }
        GemAntiHeal::CurseEnemy(enemy);
        auto* curse = enemyObject.GetComponent<EnemyAntiHealEffect>();
        ASSERT_NE(curse, nullptr);
        EXPECT_EQ(curse->Degree(), degree) << "rarity " << rarity;
        EXPECT_TRUE(curse->PlaySound());
    }
}

TEST_F(GemEffectHookTest, DeathStrikesOnlyOrdinaryEnemies) {
    auto& enemy = Engine::Object::Create("Enemy").AddComponent<EnemyMapObject>();
    for (int rarity : {0, 2, 5, 100, 1000}) {
        enemy.rarity = rarity;
        // The first draw is at most 0.05, which succeeds for rarity 1 below. A false result here
        // therefore comes from the rarity alone.
        Engine::Random::Global().InitState(FindSeed([](Engine::Random& r) { return r.Value() <= 0.05f; }));
        // Taken after seeding and compared after the call, so even one draw from the shared
        // generator would show.
        const auto before = Engine::Random::Global().GetState();
        EXPECT_FALSE(GemDeath::CheckSuccess(enemy)) << "rarity " << rarity;
        EXPECT_EQ(Engine::Random::Global().GetState(), before) << "no draw for rarity " << rarity;
    }
    enemy.rarity = 1;
    Engine::Random::Global().InitState(FindSeed([](Engine::Random& r) { return r.Value() <= 0.05f; }));
    EXPECT_TRUE(GemDeath::CheckSuccess(enemy));
    Engine::Random::Global().InitState(FindSeed([](Engine::Random& r) { return r.Value() > 0.05f; }));
    EXPECT_FALSE(GemDeath::CheckSuccess(enemy));
}

}  // namespace
