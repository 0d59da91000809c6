#include <gtest/gtest.h>

#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "windows/title/RandomTips.h"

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
    EXPECT_EQ(RandomTips::TipTerms(), (std::vector<std::string>{"tips/a", "tips/b"}));

    std::set<std::string> seen;
    for (std::int64_t second = 1767225600; second < 1767225620; ++second) {
        Engine::Clock::SetUnixTime(second);
        auto& o = Engine::Object::Create("Tip");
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

}  // namespace
