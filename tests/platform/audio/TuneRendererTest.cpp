/*
 * Renders a short looped tune to samples and judges it by length, loudness and peak instead of
 * exact values, then writes a small hand-made buffer as a WAV file and checks its bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/TuneRenderer.h"

using namespace Engine;

namespace {

// Root mean square of a stretch of the sound, as a fraction of full scale. Times become whole
// frames before doubling for the two interleaved channels, so a window starts on a frame's first
// sample. It must hold at least one sample, as the sum is divided by their number.
double Rms(const RenderedAudio& audio, double fromSeconds, double toSeconds) {
    auto from = static_cast<std::size_t>(fromSeconds * audio.sampleRate) * 2;
    auto to = std::min(audio.samples.size(), static_cast<std::size_t>(toSeconds * audio.sampleRate) * 2);
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(audio.samples[i]) * audio.samples[i];
    return std::sqrt(sum / double(to - from)) / 32768.0;
}

}  // namespace

TEST(TuneRenderer, RendersTheOpeningOnceAndTheLoopAsAskedWithSound) {
    // One beat of opening and one beat looped, at 60 beats a minute: 1 s + 2 x 1 s, then a 0.5 s tail.
    Tune tune = ParseTune("tempo 60\nloop 1\ntrack piano program 1\nc4:4 [e4 g4]:4\n");
    RenderedAudio audio = RenderTune(tune, 2, 0.5);
    EXPECT_NEAR(audio.Seconds(), 3.5, 0.05);
    EXPECT_GT(Rms(audio, 0.0, 3.0), 0.01);  // about -40 dBFS: clearly not silence
    int peak = 0;
    for (auto s : audio.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_LT(peak, 32000);                                 // not clipped
    EXPECT_LT(Rms(audio, 3.3, 3.5), Rms(audio, 0.0, 3.0));  // the tail dies away
}

TEST(TuneRenderer, WritesAWavFileOfTheRenderedLength) {
    RenderedAudio audio;
    audio.samples = {0, 1000, -1000, 32767, 5, 6};
    auto file = std::filesystem::temp_directory_path() / ("hm-render-" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(WriteWav(file, audio));
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Removed before the first check of the contents, since a failing ASSERT leaves the test at
    // once.
    std::filesystem::remove(file);
    // Six samples of two bytes follow a 44-byte header.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(static_cast<unsigned char>(bytes[22]), 2);         // stereo
    EXPECT_EQ(static_cast<unsigned char>(bytes[40]), 12);        // data bytes
    // The fourth sample starts 3 x 2 = 6 bytes into the data. The cast matters where char is
    // signed and 0xff would read as -1.
    EXPECT_EQ(static_cast<unsigned char>(bytes[44 + 6]), 0xff);  // 32767, little-endian
    EXPECT_EQ(static_cast<unsigned char>(bytes[44 + 7]), 0x7f);
}
