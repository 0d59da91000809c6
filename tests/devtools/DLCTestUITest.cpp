/*
 * Drives the download test screen against a loopback content server and checks its status text,
 * its key lookup and the track on its audio source. Each test gets a freshly opened screen with
 * content state reset, so it starts with no catalogue known. From there a test runs the download,
 * answers the size dialog and presses the play buttons, reading results back through the labels
 * and captured log warnings. The settings, speaker override and log listener live outside the
 * fixture, so teardown has to undo what setup installed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/config/GameSettings.h"
#include "app/db/TempDataFolder.h"
#include "app/sound/ContextBGM.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/Speaker.h"
#include "devtools/DLCTestUI.h"
#include "online/dlc/ContentBundles.h"
#include "online/dlc/DLSizeUI.h"
#include "online/dlc/DlcWindows.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "support/LoopbackServer.h"

using Quarn::DLC::DLCTestUI;
using Quarn::QuarnDLC::ContentBundles;

namespace {

// Remembers the music it was asked for.
struct MusicSpeaker final : ISpeaker {
    // Both PlayBGM overloads append here in call order and keep only the path, so the size counts
    // requests, repeats included.
    std::vector<std::string> music;
    void SetMute(std::optional<bool>, bool) override {}
    void PlayGetItem(int) override {}
    void PlayChestOpenSound(float) override {}
    void PlaySound(std::string_view, float) override {}
    void PlaySound(const std::shared_ptr<Engine::AudioClip>&, float) override {}
    void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType) override {}
    void PlayBGM(std::string_view path, bool, bool, float) override { music.emplace_back(path); }
    void PlayBGM(std::string_view path, std::uint64_t, float) override { music.emplace_back(path); }
    void PlayPreBGM(float) override {}
    void StopBGM() override {}
    void PlayDefaultBGM(std::optional<float>) override {}
    Engine::Object* MySceneObject() override { return nullptr; }
    void PlayItemFilterSE() override {}
};

// SHA-256 of "abc", as published with the algorithm.
constexpr const char* kAbcSha = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// Resolves the content folder from the running binary rather than the working directory:
// /out/bin/tests gives /out/content. It needs Linux's /proc; read_symlink throws where that link
// is missing.
std::filesystem::path BuiltContent() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

// The screen over a content server whose music bundle holds the field's tune and the town's, not yet fetched.
class DLCTestUITest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Paths::SetContentRoot(BuiltContent());
        auto& settings = Engine::Settings::Get();
        // Settings are shared by the whole process, so an earlier test may already have declared
        // them.
        if (!settings.IsDeclared(GameSettings::ContentAddress)) GameSettings::Declare(settings);
        // A catalogue left from another test would make HasKey find "field" before any query.
        ContentBundles::Reset();
        Quarn::QuarnDLC::RegisterDlcWindows();
        DLCTestUI::RegisterTemplate();
        // The size and hash describe the body "abc" served below, so changing that body means
        // changing both here.
        server_.Get("/content/catalog.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(R"({"bundles": [{"file": "bgm-1.pack", "bytes": 3, "sha256": ")") + kAbcSha +
                                R"(", "labels": ["BGM"], "keys": ["field", "town"]}]})",
                            "application/json");
        });
        server_.Get("/content/bgm-1.pack", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("abc", "application/octet-stream");
        });
        server_.Start();
        settings.Override("content.address=" + server_.Url("/content/"));
        Speaker::SetTestInstance(&speaker_);
        // The listener captures this, so it must be removed before the fixture is destroyed. Only
        // warnings are kept.
        token_ = Engine::Log::AddListener([this](Engine::Log::Level level, std::string_view text) {
            if (level == Engine::Log::Level::Warning) warnings_.emplace_back(text);
        });
        DLCTestUI::Open();
        screen_ = Engine::World::Get().FindObjectOfType<DLCTestUI>();
        ASSERT_NE(screen_, nullptr);
        // This is the bundle's label in the catalogue, not one of its keys "field" and "town".
        screen_->dlKeys = {"BGM"};
        RunFramesUntil([] { return false; }, 2);
    }
    void TearDown() override {
        Engine::Log::RemoveListener(token_);
        Speaker::SetTestInstance(nullptr);
        Engine::World::Get().Reset();
        server_.Stop();
        // The override outlives the fixture and would otherwise still name the stopped server.
        Engine::Settings::Get().Override("content.address=");
        ContentBundles::Reset();
    }

    // Runs the download test and answers its size dialog with the given button.
    void StartTest(bool download) {
        // Taken before the run starts, because the last wait ends at the first status that differs
        // from it. Two runs in a row with the same outcome would show no such change and use up
        // the wait.
        const std::string before = Status();
        screen_->StartTest();
        RunFramesUntil([] { return Engine::World::Get().FindObjectOfType<Quarn::QuarnDLC::DLSizeUI>() != nullptr; },
                       600);
        auto* dialog = Engine::World::Get().FindObjectOfType<Quarn::QuarnDLC::DLSizeUI>();
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_NE(dialog, nullptr);
        download ? dialog->OnDownloadBtn() : dialog->OnQuitBtn();
        RunFramesUntil([&] { return Status() != before; }, 600);
    }
    std::string Status() const { return screen_->statusLabel->GetText(); }
    std::string Playing() const { return screen_->audioSource->CurrentTrack(); }
    // Matches the whole warning text, not a part of it, among those gathered since the last clear.
    bool Warned(std::string_view text) const {
        return std::find(warnings_.begin(), warnings_.end(), text) != warnings_.end();
    }
    std::string HasKey(const std::string& key) {
        screen_->keyInput->SetText(key);
        screen_->OnHasKey();
        return screen_->keyLabel->GetText();
    }

    LoopbackServer server_;
    MusicSpeaker speaker_;
    DLCTestUI* screen_ = nullptr;
    std::vector<std::string> warnings_;
    int token_ = 0;
};

TEST_F(DLCTestUITest, MusicPlaysOnlyOnceItsBundleIsDownloaded) {
    EXPECT_EQ(Status(), "STATUS\nNone");
    StartTest(false);
    EXPECT_EQ(Status(), "STATUS\nDownloadCanceled");
    screen_->OnPlayBGM1();
    EXPECT_TRUE(Warned("Not Downloaded"));
    EXPECT_EQ(Playing(), "") << "nothing plays before the download";

    StartTest(true);
    EXPECT_EQ(Status(), "STATUS\nDownloaded");
    // The refused play above left "Not Downloaded" in the list, which would fail the next check.
    warnings_.clear();
    screen_->OnPlayBGM2();
    EXPECT_FALSE(Warned("Not Downloaded"));
    EXPECT_EQ(Playing(), "BGM/town");

    // Cleared, the bundle is missing again; an empty reference is refused before the content store is asked.
    screen_->ClearCache();
    EXPECT_FALSE(Engine::Files::Exists(ContentBundles::CacheFolder() / "bgm-1.pack"));
    screen_->OnPlayBGM1();
    EXPECT_TRUE(Warned("Not Downloaded"));
    // The refused request leaves the earlier track in place.
    EXPECT_EQ(Playing(), "BGM/town");
    screen_->bgm1.key.clear();
    screen_->OnPlayBGM1();
    EXPECT_TRUE(Warned("IsValid false"));

    // Closed, the screen hands the music back to the place (here the field's, which stands in for a place without
    // music of its own in the editor).
    auto& settings = Engine::Settings::Get();
    // Declaring is guarded because the setting may already exist in this process, and it has to
    // exist before it is overridden.
    if (!settings.IsDeclared("developer")) settings.DeclareBool("developer", false);
    settings.Override("developer=true");
    ContextBGM::SetIgnoreGetBGMPathException(true);
    screen_->OnCloseButton();
    ContextBGM::SetIgnoreGetBGMPathException(false);
    settings.Override("developer=false");
    // Counts the whole test: the play buttons reached the screen's own audio source, so the single
    // request comes from closing.
    EXPECT_EQ(speaker_.music.size(), 1u);
}

TEST_F(DLCTestUITest, HasKeyNamesTheKeysOfTheCatalogue) {
    EXPECT_EQ(HasKey("field"), "Not Has Key(field)") << "no catalogue is known before the first query";
    // Cancelling is enough, since the catalogue is known once the size has been asked for, with no
    // bundle fetched.
    StartTest(false);
    EXPECT_EQ(HasKey("field"), "Has Key(field)");
    // A label counts as a key too, although "BGM" is not in the bundle's key list.
    EXPECT_EQ(HasKey("BGM"), "Has Key(BGM)");
    EXPECT_EQ(HasKey("battle_normal"), "Not Has Key(battle_normal)");
    EXPECT_EQ(HasKey(""), "Not Has Key()");
}

}  // namespace
