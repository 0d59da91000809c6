/*
 * Gives the sound tests a clean world, an empty data folder and the built content, with audio
 * going to a dummy driver. SetUp clears the static state of the engine and the game before it
 * opens the device and starts listening to the log; names of missing resources then gather in
 * missing_, where tests compare them.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/config/GameConfig.h"
#include "app/registry/Locator.h"
#include "app/sound/Speaker.h"
#include "platform/app/PositionOverride.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"
#include "story/GameEvent.h"
#include "worldmap/areas/MapAreaQueryService.h"

// The game's content as the build writes it, beside the test program's folder.
inline std::filesystem::path BuiltContent() {
    // The link names the running program on Linux. A program at build/tests/run gives
    // build/content: one step up drops the file name, the next the folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

// A fresh world and data folder over the built content, sound on, through the dummy audio driver, with every
// resource reported missing collected by name.
class SoundTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        // With a virtual clock, time moves with the frames a test runs, so delays can be tested
        // without waiting.
        Engine::Clock::SetVirtual(true);
        Engine::Templates::Clear();
        Engine::Settings::Get().Reset();
        Engine::PositionOverride::Clear();
        Locator::Reset();
        Speaker::SetTestInstance(nullptr);
        GameEvent::ForgetSchedule();
        Quarn::WorldMap::Areas::MapAreaQueryService::SetInstance(nullptr);
        Engine::Paths::SetDataDir(data_.Path());
        Engine::Paths::SetContentRoot(BuiltContent());
        GameConfig::Mute = false;
        ASSERT_NE(Engine::AudioDevice::Open({"dummy"}), Engine::AudioOutput::None);
        listener_ = Engine::Log::AddListener([this](Engine::Log::Level, std::string_view line) {
            // Keeps what follows the first colon after the word missing: a line ending in "missing
            // tune: BGM/a" adds "BGM/a". A line without that colon is ignored.
            if (auto at = line.find("missing "); at != std::string_view::npos) {
                auto colon = line.find(": ", at);
                if (colon != std::string_view::npos) missing_.emplace_back(line.substr(colon + 2));
            }
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        Engine::Log::RemoveListener(listener_);
        Engine::World::Get().Reset();
        Engine::AudioDevice::Close();
        GameConfig::Mute.reset();
    }

    // The scene's speaker, made from its template.
    static Speaker& TheSpeaker() { return dynamic_cast<Speaker&>(Speaker::Instance()); }
    static void LoadScene(const std::string& name) {
        Engine::World::Get().RegisterScene(name, [](Engine::Scene&) {});
        Engine::World::Get().LoadSceneNow(name);
    }

    TempFolder data_;
    std::vector<std::string> missing_;
    int listener_ = 0;
};
