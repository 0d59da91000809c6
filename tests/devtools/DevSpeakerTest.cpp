/*
 * Opens the speaker check screen with a recording speaker in place of the real one and reads what
 * it called and what its labels say. The screen runs its sound check and its music check when it
 * starts, so a test sets up the speaker first and then calls Open(). One check's outcome must not
 * disturb the other's, and the music flag is static, which is why the fixture clears it on both
 * sides of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/sound/ISpeaker.h"
#include "app/sound/Speaker.h"
#include "devtools/DevSpeaker.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"

using Quarn::Dev::DevSpeaker;

namespace {

// Records what it was asked to play; music can be made to fail.
struct CheckedSpeaker final : ISpeaker {
    bool musicFails = false;
    std::vector<std::string> calls;
    void SetMute(std::optional<bool>, bool) override {}
    void PlayGetItem(int) override {}
    void PlayChestOpenSound(float) override {}
    void PlaySound(std::string_view path, float) override { calls.push_back("sound:" + std::string(path)); }
    void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, float) override {
        // A null clip is recorded as its own entry, so the list tells it from a real one.
        calls.push_back(clip ? "clip" : "no clip");
    }
    void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType) override {}
    void PlayBGM(std::string_view path, bool, bool, float) override {
        // The throw comes before the recording, so a failed call leaves no entry in calls.
        if (musicFails) throw std::runtime_error("no music player");
        calls.push_back("music:" + std::string(path));
    }
    void PlayBGM(std::string_view, std::uint64_t, float) override {}
    void PlayPreBGM(float) override {}
    void StopBGM() override {}
    void PlayDefaultBGM(std::optional<float>) override {}
    Engine::Object* MySceneObject() override { return nullptr; }
    void PlayItemFilterSE() override {}
};

class DevSpeakerTest : public testing::Test {
  protected:
    void SetUp() override {
        // World and templates are shared by the process; both are emptied so that the window found
        // is the one this test makes.
        Engine::World::Get().Reset();
        Engine::Templates::Clear();
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        ::Speaker::SetTestInstance(&speaker);
        DevSpeaker::_endPlayBGM = false;
        DevSpeaker::RegisterTemplate();
    }
    void TearDown() override {
        // The objects go first, while the speaker they may still call is installed; the pointer to
        // this fixture's member is cleared after that.
        Engine::World::Get().Reset();
        ::Speaker::SetTestInstance(nullptr);
        DevSpeaker::_endPlayBGM = false;
    }
    // The screen opened and started.
    Engine::Object& Open() {
        Engine::Object* window = Engine::Templates::Instantiate(DevSpeaker::kTemplatePath);
        // Instantiating alone does not run the checks; they come with the first frame.
        Engine::World::Get().Frame(1.0 / 30);
        return *window;
    }
    static std::string Shown(Engine::Object& window, std::string_view name) {
        // The name must belong to an object with a label, as neither lookup is tested for null.
        return window.FindDeep(name)->GetComponent<Engine::Ui::Label>()->GetText();
    }
    CheckedSpeaker speaker;
};

TEST_F(DevSpeakerTest, BothChecksEndWhenTheSpeakerTakesEveryMissingAndEmptyCall) {
    Engine::Object& window = Open();
    // A path that matches nothing, an empty path and a null clip go to the sound calls, then the
    // same two kinds of path to the music. The order of the list is part of the check.
    EXPECT_EQ(speaker.calls,
              (std::vector<std::string>{"sound:foo bar!!", "sound:", "no clip", "music:foo bar!", "music:"}));
    EXPECT_TRUE(window.GetComponent<DevSpeaker>()->_endPlaySound);
    EXPECT_TRUE(DevSpeaker::_endPlayBGM);
    EXPECT_EQ(Shown(window, "SoundCheckText"), "CheckPlaySound Call was END");
    EXPECT_EQ(Shown(window, "BGMCheckText"), "CheckPlayBGM Call was END");
}

TEST_F(DevSpeakerTest, AFailingMusicCallLeavesOnlyItsCheckUnended) {
    // This has to be set before Open(), since the music check has already run when Open() returns.
    speaker.musicFails = true;
    Engine::Object& window = Open();
    EXPECT_TRUE(window.GetComponent<DevSpeaker>()->_endPlaySound);
    // The flag is set only when the check gets through its calls, so an exception leaves it false
    // and the label at its waiting text.
    EXPECT_FALSE(DevSpeaker::_endPlayBGM);
    EXPECT_EQ(Shown(window, "SoundCheckText"), "CheckPlaySound Call was END");
    EXPECT_EQ(Shown(window, "BGMCheckText"), "Not ended");
}

}  // namespace
