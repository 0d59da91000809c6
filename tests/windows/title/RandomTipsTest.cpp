/*
 * Checks the random tip and the loading screen that shows one beside a turning sign. The world,
 * clock and terms are global, so both tests reset them first and use a virtual clock, which makes
 * the tip and the rotation depend on values set here.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/registry/SceneChangeService.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "windows/title/LoadingCanvas.h"
#include "windows/title/RandomTips.h"
#include "windows/title/TextMeshRotation.h"

namespace {

TEST(RandomTips, ShowsATipOfTheSecondEachTimeItIsShown) {
    Engine::World::Get().Reset();
    Engine::Clock::Reset();
    Engine::Clock::SetVirtual(true);
    Engine::Localization::Clear();
    Engine::Localization::SetCurrent(Engine::Language::English);
    Engine::Localization::Set(Engine::Language::English, "tips/a", "Tip A");
    Engine::Localization::Set(Engine::Language::English, "tips/b", "Tip B");
    Engine::Localization::Set(Engine::Language::English, "etc/other", "Not a tip");
    // Terms count as tips by their "tips/" beginning, which keeps "etc/other" out.
    EXPECT_EQ(RandomTips::TipTerms(), (std::vector<std::string>{"tips/a", "tips/b"}));

    std::set<std::string> seen;
    for (std::int64_t second = 1767225600; second < 1767225620; ++second) {
        Engine::Clock::SetUnixTime(second);
        auto& o = Engine::Object::Create("Tip");
        // The label is added first because the tip writes its text there. Hiding and showing the
        // object picks again, and with the clock standing still the result must not change.
        o.AddComponent<Engine::Ui::Label>();
        o.AddComponent<RandomTips>();
        std::string first = o.GetComponent<Engine::Ui::Label>()->GetText();
        o.SetActive(false);
        o.SetActive(true);
        EXPECT_EQ(o.GetComponent<Engine::Ui::Label>()->GetText(), first) << "the same second gives the same tip";
        seen.insert(first);
        Engine::Object::DestroyImmediate(o);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Tip A", "Tip B"})) << "both tips come up over twenty seconds";
    Engine::World::Get().Reset();
}

TEST(LoadingCanvas, ShowsATipAndASignThatTurnsAtItsSpeed) {
    Engine::World::Get().Reset();
    Engine::Clock::Reset();
    Engine::Clock::SetVirtual(true);
    Engine::Localization::Clear();
    Engine::Localization::SetCurrent(Engine::Language::English);
    // A single tip leaves the choice no freedom, so the text can be compared exactly.
    Engine::Localization::Set(Engine::Language::English, "tips/only", "The only tip");
    RegisterLoadingCanvas();
    Engine::Object* loading = Engine::Templates::Instantiate(Quarn::Scene::SceneChangeService::kLoadingCanvasPath);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->FindDeep("Tip")->GetComponent<Engine::Ui::Label>()->GetText(), "The only tip");

    Engine::Object* spinner = loading->FindDeep("Spinner");
    ASSERT_NE(spinner->GetComponent<TextMeshRotation>(), nullptr);
    // Thirty frames of 1/30 second make one second, about 120 degrees. At a speed of 30 the next
    // second adds 30, giving 150; the tolerance of 5 allows for a frame's difference.
    for (int i = 0; i < 30; ++i) Engine::World::Get().Frame(1.0 / 30);
    EXPECT_NEAR(spinner->LocalEulerAngles().z, 120.0f, 5.0f) << "about 120 degrees in a second";
    spinner->GetComponent<TextMeshRotation>()->rSpeed = 30.0f;
    for (int i = 0; i < 30; ++i) Engine::World::Get().Frame(1.0 / 30);
    EXPECT_NEAR(spinner->LocalEulerAngles().z, 150.0f, 5.0f) << "a template may set a speed of its own";
    Engine::World::Get().Reset();
}

}  // namespace
