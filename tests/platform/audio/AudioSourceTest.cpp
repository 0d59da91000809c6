/*
 * Plays generated sounds and tunes through AudioSource and MusicPlayer and checks voices, tracks
 * and the count of missing assets. The fixture writes the content folder, and each test opens the
 * audio device with the drivers it needs; the fixture closes it again. Sources each own their
 * voices on the shared device, while music players compete for one stream. The calls also have to
 * work with no device open, where they keep their bookkeeping but make no sound.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/TuneRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

using namespace Engine;

namespace {

// A content folder with a two-second tone, a broken clip and two tunes.
class AudioTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        // The process id in the name keeps test runs at the same time from deleting each other's
        // files.
        root_ = std::filesystem::temp_directory_path() / ("hm-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "sounds");
        std::filesystem::create_directories(root_ / "music");
        RenderedAudio tone;
        // Two seconds of a 440 Hz sine, about a quarter of full volume (8000 of 32767). Each value
        // goes in twice, once for the left and once for the right channel.
        for (int i = 0; i < 2 * tone.sampleRate; ++i) {
            auto s = static_cast<std::int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / tone.sampleRate));
            tone.samples.insert(tone.samples.end(), {s, s});
        }
        ASSERT_TRUE(WriteWav(root_ / "sounds/tone.wav", tone));
        std::ofstream(root_ / "sounds/broken.wav") << "not a sound";
        std::ofstream(root_ / "music/calm.tune") << "tempo 60\ntrack t program 1\nc4:1 e4:1\n";
        std::ofstream(root_ / "music/brisk.tune") << "tempo 140\nloop 1\ntrack t program 1\nc4 (e4 g4)x8\n";
        std::ofstream(root_ / "music/brisk2.tune") << "tempo 150\ntrack t program 2\nc4 e4\n";
        // The header is valid but h4 is no note, so the track is found and then fails while it is
        // read, unlike one that does not exist.
        std::ofstream(root_ / "music/bad.tune") << "tempo 60\ntrack t program 1\nc4 h4\n";
        Paths::SetContentRoot(root_);
    }
    void TearDown() override {
        // The objects go while the device is still open, so that their sources can stop their
        // voices; the files are deleted last.
        World::Get().Reset();
        AudioDevice::Close();
        std::filesystem::remove_all(root_);
    }
    static Object& Make() { return Object::Create("speaker"); }

    std::filesystem::path root_;
};

}  // namespace

TEST_F(AudioTest, StaysSilentWhenNoDriverOpensAndSaysSoOnce) {
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for other levels. The listener refers to a local
    // variable and is removed right after Open, so later messages are not counted.
    int token = Log::AddListener([&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });
    EXPECT_EQ(AudioDevice::Open({"no-such-driver"}), AudioOutput::None);
    Log::RemoveListener(token);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(AudioDevice::IsOpen());

    auto& source = Make().AddComponent<AudioSource>("sounds/tone", 0.5f, true);
    // With no device these calls are accepted and do nothing, so game code need not ask whether
    // sound is available.
    source.Play();
    source.PlayOneShot("sounds/tone");
    source.SetVolume(0.2f);
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();
    AudioDevice::SetMuted(true);
    AudioDevice::SetMasterVolume(0.3f);
    EXPECT_EQ(AudioDevice::PlayingVoices(), 0);

    // Missing sounds are still found without a device.
    int missing = MissingCount();
    source.PlayOneShot("sounds/nothing");
    EXPECT_EQ(MissingCount(), missing + 1);

    auto& music = Make().AddComponent<MusicPlayer>();
    // True means that the track was found and is now the current one, not that it can be heard:
    // IsPlaying stays false.
    EXPECT_TRUE(music.Play("music/calm", 1.0f));
    EXPECT_EQ(music.CurrentTrack(), "music/calm");
    EXPECT_FALSE(music.IsPlaying());
    World::Get().Frame(1.0 / 30);
    music.Stop(0.5f);
}

TEST_F(AudioTest, FallsBackToTheDummyDriver) {
    // Drivers are tried in the order given, and the first that opens is used.
    EXPECT_EQ(AudioDevice::Open({"no-such-driver", "dummy"}), AudioOutput::Dummy);
    EXPECT_EQ(AudioDevice::DriverName(), "dummy");
}

TEST_F(AudioTest, OneShotsOverlapAndStopTogether) {
    ASSERT_NE(AudioDevice::Open(), AudioOutput::None);
    auto& source = Make().AddComponent<AudioSource>();
    // Each one-shot takes a voice of its own, and the two-second tone is still sounding when the
    // voices are counted.
    for (int i = 0; i < 3; ++i) source.PlayOneShot("sounds/tone", 0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(AudioDevice::PlayingVoices(), 3);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(AudioDevice::PlayingVoices(), 0);
}

TEST_F(AudioTest, PlayRestartsTheSourcesOwnClipBesideItsOneShots) {
    ASSERT_NE(AudioDevice::Open(), AudioOutput::None);
    auto& source = Make().AddComponent<AudioSource>("sounds/tone", 1.0f, true);
    source.PlayOneShot("sounds/tone");
    source.Play();
    source.Play();
    // One voice for the one-shot and one for the source's own clip: the second Play starts that
    // clip again instead of adding a third.
    EXPECT_EQ(AudioDevice::PlayingVoices(), 2);
    EXPECT_NEAR(source.Clip()->Length(), 2.0, 0.01);
    // Clips are cached by path: the one-shot and the source share the samples.
    EXPECT_EQ(AudioClips::Load("sounds/tone"), source.Clip());
    // The extension may be left out; both spellings lead to the same loaded samples.
    EXPECT_EQ(AudioClips::Load("sounds/tone.wav")->Chunk(), source.Clip()->Chunk());
}

TEST_F(AudioTest, DestroyingTheObjectStopsItsVoices) {
    ASSERT_NE(AudioDevice::Open(), AudioOutput::None);
    Object& object = Make();
    object.AddComponent<AudioSource>("sounds/tone", 1.0f, true).Play();
    auto& other = Make().AddComponent<AudioSource>();
    other.PlayOneShot("sounds/tone");
    Object::DestroyImmediate(object);
    // The voice left is the other source's. It went down at once, with no frame run in between.
    EXPECT_EQ(AudioDevice::PlayingVoices(), 1);
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(AudioTest, MissingOrUnreadableClipsAreReportedAndPlayNothing) {
    ASSERT_NE(AudioDevice::Open(), AudioOutput::None);
    auto& source = Make().AddComponent<AudioSource>();
    // A clip that is not there, one that cannot be read, two paths that do not stay relative to
    // the content folder, and an empty path, which counts as no clip and is not reported.
    for (const char* path : {"sounds/nothing", "sounds/broken", "../sounds/tone", "/sounds/tone", ""}) {
        int missing = MissingCount();
        source.SetClip(std::string_view(path));
        source.Play();
        source.PlayOneShot(path);
        EXPECT_FALSE(source.IsPlaying()) << path;
        EXPECT_EQ(AudioDevice::PlayingVoices(), 0) << path;
        // Each of the three asks for the clip again, and each is told.
        EXPECT_EQ(MissingCount(), missing + (*path ? 3 : 0)) << path;
    }
}

TEST_F(AudioTest, MusicSwitchesTracksAndGoesBackToThePreviousOne) {
    ASSERT_NE(AudioDevice::Open(), AudioOutput::None);
    // Music needs a sound font; without one the test stops here instead of failing at each later
    // check.
    ASSERT_FALSE(AudioDevice::SoundFontPath().empty());
    auto& music = Make().AddComponent<MusicPlayer>();
    EXPECT_TRUE(music.Play("music/calm"));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.Play("music/brisk"));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.PreviousTrack(), "music/calm");

    // A missing or broken track leaves the music as it was.
    int missing = MissingCount();
    EXPECT_FALSE(music.Play("music/nothing"));
    EXPECT_FALSE(music.Play("music/bad"));
    // One for the missing track and one for the broken tune: both are counted alike.
    EXPECT_EQ(MissingCount(), missing + 2);
    EXPECT_EQ(music.CurrentTrack(), "music/brisk");
    EXPECT_TRUE(music.IsPlaying());

    // Going back swaps the two names, so a second call would return to the brisk track.
    EXPECT_TRUE(music.PlayPrevious());
    EXPECT_EQ(music.CurrentTrack(), "music/calm");
    EXPECT_EQ(music.PreviousTrack(), "music/brisk");
    EXPECT_TRUE(music.IsPlaying());

    // The same track again goes on; a stop ends it.
    EXPECT_TRUE(music.Play("music/calm"));
    // Had the repeated request counted as a switch, the previous track would now be the calm one.
    EXPECT_EQ(music.PreviousTrack(), "music/brisk");
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, ATrackPlayedOnceIsTheCurrentOneAndAMissingOneChangesNothing) {
    ASSERT_NE(AudioDevice::Open(), AudioOutput::None);
    auto& music = Make().AddComponent<MusicPlayer>();
    music.Play("music/calm");
    EXPECT_TRUE(music.PlayOnce("music/brisk"));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.CurrentTrack(), "music/brisk");
    EXPECT_EQ(music.PreviousTrack(), "music/calm");
    // The track is looked up before anything changes, so the failed request neither stops the
    // music nor renames the current track.
    EXPECT_FALSE(music.PlayOnce("music/nothing"));
    EXPECT_EQ(music.CurrentTrack(), "music/brisk");
    EXPECT_TRUE(music.IsPlaying());
    // Asked for looped, the same track plays on.
    EXPECT_TRUE(music.Play("music/brisk"));
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, FadingSwitchKeepsTheOldTrackSoundingUntilItIsQuiet) {
    ASSERT_NE(AudioDevice::Open(), AudioOutput::None);
    auto& music = Make().AddComponent<MusicPlayer>();
    music.Play("music/calm");
    World::Get().Frame(1.0 / 30);
    EXPECT_TRUE(music.Play("music/brisk", 30.0f));  // a fade far longer than this test
    // The requested track is reported as current at once, although the old one sounds until its
    // fade ends. At 30 seconds the fade would take 900 frames, and this test runs one.
    EXPECT_EQ(music.CurrentTrack(), "music/brisk");
    World::Get().Frame(1.0 / 30);
    EXPECT_TRUE(music.IsPlaying());
    // Another switch during the fade replaces the waiting track; the one that sounded stays the previous.
    music.Play("music/brisk2", 30.0f);
    EXPECT_EQ(music.CurrentTrack(), "music/brisk2");
    // The brisk track was replaced before it was ever heard, so it does not become the previous
    // one.
    EXPECT_EQ(music.PreviousTrack(), "music/calm");
    // A second player takes the one music stream over.
    auto& other = Make().AddComponent<MusicPlayer>();
    other.Play("music/calm");
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_FALSE(music.IsPlaying());
}
