/*
 * Gives the event tests a fixture in which the server and the toast display are replaced by
 * recorders. SetUp resets the world, clock and locator, then creates both recorders on one world
 * object and registers them with the locator. Game code reaches them there, while a test reads the
 * same components through the fixture's pointers. Time stands at one fixed moment until a test
 * moves it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/cipher/DeviceFiles.h"
#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "app/flags/Flag.h"
#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "online/IPushAchieve.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "story/GameEvent.h"

namespace EventTesting {

// Keeps what was sent, and the reactions, so that a test can answer as the server would.
struct Sender final : Engine::Component, IPushAchieve {
    // Nothing here calls the callbacks: a request stays unanswered until a test invokes one of
    // them.
    struct Sent {
        std::string message;
        std::function<void(const std::string&)> onSuccess;
        std::function<void()> onFailure;
    };
    std::vector<Sent> sent;
    void StartPushAchieve(const std::string& message, std::function<void(const std::string&)> onSuccess,
                          std::function<void()> onFailure) override {
        sent.push_back({message, std::move(onSuccess), std::move(onFailure)});
    }
    // Copies the texts alone, so that a matcher can compare the whole sequence; std::function
    // values cannot be compared.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& s : sent) messages.push_back(s.message);
        return messages;
    }
};

struct Toasts final : Engine::Component, IToast {
    std::vector<std::string> texts;
    void AddText(const std::string& text) override { texts.push_back(text); }
    // The float is dropped, so both overloads leave the same trace, in call order.
    void AddText(const std::string& text, float) override { texts.push_back(text); }
};

// A schedule of one entry from `start` to `end`.
inline std::string Schedule(const std::string& name, std::int64_t start, std::int64_t end,
                            const std::string& version = "") {
    // Name and version are pasted in unescaped, so neither may hold a quote or a backslash. The
    // times go in as bare numbers, because the parser refuses quoted ones.
    return R"({"infoArray":[{"eventName":")" + name + R"(","startUnixTime":)" + std::to_string(start) +
           R"(,"endUnixTime":)" + std::to_string(end) + R"(,"requierVersion":")" + version + R"("}]})";
}

// A fresh data folder with the flag table, the game's terms, a nickname, a virtual clock at kNow and no schedule;
// messages and toasts are caught.
class EventTest : public TempDataFolderTest {
  protected:
    // The contest test names the day before as 2026, 2, 9, so moving this moment means changing
    // that key too.
    static constexpr std::int64_t kNow = 1770717600;  // 2026-02-10 10:00 UTC

    void SetUp() override {
        TempDataFolderTest::SetUp();
        // Must come before the recorders are created, since they live in this world.
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(kNow);
        Locator::Reset();
        Engine::Object& fakes = Engine::Object::Create("ServerAndToasts");
        sender_ = &fakes.AddComponent<Sender>();
        toasts_ = &fakes.AddComponent<Toasts>();
        Locator::ProvideIPushAchieve(sender_);
        Locator::ProvideItoast(toasts_);
        GameEvent::ForgetSchedule();
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Utility::SetNickname("Mira");
    }
    void TearDown() override {
        // The locator lets go of the recorders before the world that holds them is reset, so it
        // never points at destroyed components.
        GameEvent::ForgetSchedule();
        Locator::Reset();
        Engine::World::Get().Reset();
    }
    static std::string Term(std::string_view term) { return Utility::Translate(term, true); }

    Sender* sender_ = nullptr;
    Toasts* toasts_ = nullptr;
};

}  // namespace EventTesting
