#include <gtest/gtest.h>

#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "app/sound/Speaker.h"
#include "field/FieldManager.h"
#include "items/IInventoryCounter.h"
#include "online/NetAchieve.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/skills/SkillManager.h"
#include "windows/title/LoadingCanvas.h"

using Engine::Object;
using Engine::World;

namespace {

// Both a component and an IToast, which is what ProvideItoast accepts. It keeps the texts so that
// a test can see which toast received them.
struct ToastPanel : Engine::Component, IToast {
    std::vector<std::string> texts;
    void AddText(const std::string& text) override { texts.push_back(text); }
    void AddText(const std::string& text, float) override { texts.push_back(text); }
};

class LocatorTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Templates::Clear();
        // Locator's registrations are static and would otherwise carry over from one test to the
        // next.
        Locator::Reset();
    }
    void TearDown() override { World::Get().Reset(); }
};

TEST_F(LocatorTest, ToastIsSilentUntilAPanelRegistersAndAgainOnceItHasEnded) {
    // Kept for its address: the end of the test expects this same object to be returned again.
    IToast& silent = Locator::GetToast();
    EXPECT_NE(dynamic_cast<NullToast*>(&silent), nullptr);
    silent.AddText("dropped");

    auto& panelObject = Object::Create("ToastPanel");
    auto& panel = panelObject.AddComponent<ToastPanel>();
    Locator::ProvideItoast(&panel);
    Locator::GetToast().AddText("shown");
    EXPECT_EQ(panel.texts, std::vector<std::string>{"shown"});

    // The panel is never unregistered by hand. Locator has to notice by itself that the component
    // has ended, and from here on the panel reference must not be used.
    Object::DestroyImmediate(panelObject);
    EXPECT_EQ(&Locator::GetToast(), &silent);
}

TEST_F(LocatorTest, SceneManagersGoWithTheirSceneAndTheNextSceneRegistersItsOwn) {
    World::Get().RegisterScene("Main", [](Engine::Scene&) {
        auto& manager = Object::Create("Manager");
        // Adding the component is enough; the builders make no Provide call, so the managers
        // register themselves.
        manager.AddComponent<PlayerManager>();
        manager.AddComponent<Quarn::Skill::SkillManager>();
    });
    World::Get().RegisterScene("NewFarm", [](Engine::Scene&) {
        auto& manager = Object::Create("Manager");
        manager.AddComponent<PlayerManager>();
        manager.AddComponent<Quarn::Field::FieldManager>();
    });
    World::Get().RegisterScene("Empty", [](Engine::Scene&) {});

    World::Get().LoadSceneNow("Main");
    PlayerManager* onMap = Locator::GetPlayerManager();
    ASSERT_NE(onMap, nullptr);
    EXPECT_EQ(onMap, World::Get().FindObjectOfType<PlayerManager>());
    EXPECT_EQ(Locator::GetFieldManager(), nullptr) << "the world map has no field";
    ASSERT_NE(Locator::GetSkillManager(), nullptr);

    World::Get().LoadSceneNow("NewFarm");
    // The pointer from the map is dead after the load, so the new one is checked against the
    // component that now lives in the world.
    PlayerManager* onFarm = Locator::GetPlayerManager();
    ASSERT_NE(onFarm, nullptr);
    EXPECT_EQ(onFarm, World::Get().FindObjectOfType<PlayerManager>());
    EXPECT_NE(Locator::GetFieldManager(), nullptr);
    EXPECT_EQ(Locator::GetSkillManager(), nullptr) << "the map's skill manager ended with its scene";

    // Nothing replaces the farm's managers here, so this shows that they are dropped with their
    // scene and not merely overwritten.
    World::Get().LoadSceneNow("Empty");
    EXPECT_EQ(Locator::GetPlayerManager(), nullptr);
    EXPECT_EQ(Locator::GetFieldManager(), nullptr);
}

TEST_F(LocatorTest, SceneFreeServicesAreMadeOnceAndKept) {
    auto& counter = Locator::GetInventoryCounter();
    // Comparing addresses proves that the second call returns the same instance and not an equal
    // one.
    EXPECT_EQ(&Locator::GetInventoryCounter(), &counter);
    EXPECT_EQ(&Locator::GetLootConfirmSkipper(), &Locator::GetLootConfirmSkipper());
    EXPECT_EQ(&Locator::GetDataAccessManager(), &Locator::GetDataAccessManager());

    struct Counter : Quarn::Item::IInventoryCounter {
        int Current() override { return 0; }
        int Max() override { return 0; }
        void CountCurrentNum() override {}
        void CountMaxInventoryNum() override {}
        void CountAll() override {}
    };
    auto replacement = std::make_unique<Counter>();
    // The address is taken before the move, which hands ownership to Locator and leaves
    // replacement empty.
    auto* given = replacement.get();
    Locator::ProvideInventoryCounter(std::move(replacement));
    EXPECT_EQ(&Locator::GetInventoryCounter(), given);
}

TEST_F(LocatorTest, SpeakerAndSenderAreFoundOrMadeAndSurviveAsTheyShould) {
    auto& speakerObject = Object::Create("Speaker");
    auto& inScene = speakerObject.AddComponent<Speaker>();
    // Both sides are compared as ISpeaker pointers, because a base class may sit at another
    // address than the whole object.
    EXPECT_EQ(&Locator::GetSpeaker(), static_cast<ISpeaker*>(&inScene)) << "the speaker registers when it wakes";
    Object::DestroyImmediate(speakerObject);
    // With no speaker left in the world, asking for one creates it, so callers always get a
    // reference.
    ISpeaker& made = Locator::GetSpeaker();
    EXPECT_NE(&made, static_cast<ISpeaker*>(&inScene));
    EXPECT_NE(World::Get().FindObjectOfType<Speaker>(), nullptr);

    // No sender exists yet, so this call makes one; the lookup that follows finds the component
    // behind the interface.
    IPushAchieve& sender = Locator::GetPushAchieve();
    auto* net = World::Get().FindObjectOfType<NetAchieve>();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(&sender, static_cast<IPushAchieve*>(net));
    EXPECT_TRUE(net->Owner().GetScene()->IsPersistent()) << "the sender outlives every scene";
    EXPECT_EQ(&Locator::GetPushAchieve(), &sender);
}

TEST_F(LocatorTest, ASceneServiceMustBeASceneObject) {
    // Implements the interface but is no component, so it has no object whose end could be
    // followed, and it is refused.
    struct Loose : IToast {
        void AddText(const std::string&) override {}
        void AddText(const std::string&, float) override {}
    } loose;
    EXPECT_THROW(Locator::ProvideItoast(&loose), std::invalid_argument);
}

TEST_F(LocatorTest, SceneChangeGoesBehindTheLoadingScreen) {
    RegisterLoadingCanvas();
    // Counts how often the scene is built; exactly 1 shows that the change loads it a single time.
    int builds = 0;
    World::Get().RegisterScene("Main", [](Engine::Scene&) {});
    World::Get().RegisterScene("House", [&builds](Engine::Scene&) { ++builds; });
    World::Get().LoadSceneNow("Main");

    Quarn::Scene::SceneChangeService change("House");
    EXPECT_EQ(change.DestinationScene(), "House");
    // Only queues the load, so the old scene stays active and carries the loading screen until the
    // frame below ends.
    change.CahangeScene();
    EXPECT_NE(World::Get().Find("LoadingCanvas"), nullptr) << "the loading screen shows at once";
    EXPECT_EQ(World::Get().ActiveScene().Name(), "Main") << "the load takes effect at the end of the frame";
    World::Get().Frame(1.0 / 30);
    EXPECT_EQ(World::Get().ActiveScene().Name(), "House");
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(World::Get().Find("LoadingCanvas"), nullptr) << "the loading screen ended with the old scene";
}

TEST_F(LocatorTest, AnEmptySceneNameFailsAtConstruction) {
    // Caught by hand because the message itself is checked, down to its double space.
    try {
        Quarn::Scene::SceneChangeService change("");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "scene name should not be null or  0 length");
    }
    // The failed constructor must not have queued a scene.
    EXPECT_EQ(World::Get().PendingSceneLoad(), "");
}

}  // namespace
