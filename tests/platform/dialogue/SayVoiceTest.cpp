/*
 * Plays generated tones through an opened audio device to check when a spoken line counts as done
 * and when its voice falls silent. The fixture writes two WAV files into a temporary content root
 * and builds a dialog with a story label. SayLine starts a line and taps it out, and the
 * completion callback adds to completed_, which the tests read. The voice runs in real time while
 * the world moves by explicit frames, so the waiting test sleeps first and then runs a frame.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/TuneRenderer.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/dialogue/SayDialog.h"
#include "platform/ui/Label.h"

using namespace Engine;
using namespace Engine::Dialogue;

namespace {

// A say dialog and two voices: a short word and a long speech.
class SayVoiceTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        // The process id keeps test programs that run side by side out of each other's folders.
        root_ = std::filesystem::temp_directory_path() / ("hm-voice-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "voices");
        // The word is short enough to wait for in a test. The speech lasts far longer than the
        // checks, so finding it silent means it was stopped, not that it ran out.
        ASSERT_TRUE(WriteWav(root_ / "voices/word.wav", Tone(0.15)));
        ASSERT_TRUE(WriteWav(root_ / "voices/speech.wav", Tone(5.0)));
        Paths::SetContentRoot(root_);
        ASSERT_NE(AudioDevice::Open(), AudioOutput::None);

        Object& o = Object::Create("Say");
        Object::Create(SayDialog::kStoryText, &o).AddComponent<Ui::Label>();
        say_ = &o.AddComponent<SayDialog>();
    }
    void TearDown() override {
        World::Get().Reset();
        AudioDevice::Close();
        std::filesystem::remove_all(root_);
    }
    // Puts the same sine value into both channels, one pair for each sample step. At 48000 steps a
    // second, 5.0 seconds would give 240000 pairs.
    static RenderedAudio Tone(double seconds) {
        RenderedAudio tone;
        for (int i = 0; i < static_cast<int>(seconds * tone.sampleRate); ++i) {
            auto s = static_cast<std::int16_t>(6000 * std::sin(i * 2 * M_PI * 330 / tone.sampleRate));
            tone.samples.insert(tone.samples.end(), {s, s});
        }
        return tone;
    }
    // Says a short line that needs no tap, and writes it out at once.
    void SayLine(std::string_view voice, bool stopVoiceover, bool waitForVoice, bool fadeWhenDone = false) {
        say_->Say("Hello.", true, false, fadeWhenDone, stopVoiceover, waitForVoice, AudioClips::Load(voice),
                  [this] { ++completed_; });
        say_->Tap();
    }

    std::filesystem::path root_;
    SayDialog* say_ = nullptr;
    int completed_ = 0;
};

TEST_F(SayVoiceTest, ALineThatWaitsForItsVoiceIsDoneOnlyOnceTheVoiceHasEnded) {
    SayLine("voices/word", true, true);
    EXPECT_TRUE(say_->IsVoicePlaying());
    EXPECT_EQ(completed_, 0) << "the text is out but the voice still speaks";
    EXPECT_TRUE(say_->IsSaying());
    // The limit turns a voice that never ends into a failed assertion instead of an endless loop.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (say_->IsVoicePlaying() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(say_->IsVoicePlaying());
    // The voice ends between frames, so the line is counted as done only after a frame has run.
    World::Get().Frame(1.0 / 30);
    EXPECT_EQ(completed_, 1);
    EXPECT_FALSE(say_->IsSaying());
}

TEST_F(SayVoiceTest, AVoiceStopsWithItsLineUnlessTheLineLetsItSpeakOn) {
    SayLine("voices/speech", true, false);
    EXPECT_EQ(completed_, 1);
    EXPECT_FALSE(say_->IsVoicePlaying()) << "a line done stops its voice";

    SayLine("voices/speech", false, false, true);
    EXPECT_EQ(completed_, 2);
    World::Get().Frame(1.0 / 30);
    World::Get().Frame(1.0 / 30);
    EXPECT_FALSE(say_->Owner().ActiveSelf()) << "the line has faded";
    EXPECT_TRUE(say_->IsVoicePlaying()) << "this voice speaks on after its line, also once the dialog has gone";

    // Stop also silences a voice that was allowed to outlive its line, here with the dialog's
    // object already inactive.
    say_->Stop();
    EXPECT_FALSE(say_->IsVoicePlaying()) << "a stopped dialog falls silent";
}

TEST_F(SayVoiceTest, AMissingVoiceLeavesTheLineToBeSaidWithoutIt) {
    // The line asks to wait for its voice, yet with no clip found it is done as soon as it is
    // tapped out.
    SayLine("voices/nobody", true, true);
    EXPECT_FALSE(say_->IsVoicePlaying());
    EXPECT_EQ(completed_, 1);
}

}  // namespace
