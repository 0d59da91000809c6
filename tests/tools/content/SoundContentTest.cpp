/*
 * Checks that sound effect parameters written as JSON become WAV files and that tunes are checked
 * and copied as they are. The fixture tests build a temporary content folder with all the steps
 * and look at the samples, the copies or the fault lines. The last test runs the sound effects
 * step alone on the game's real effects and measures how loud each one is. Samples is shared by
 * both kinds and turns a WAV file into numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "BuildStep.h"
#include "SoundEffectsStep.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

using namespace Content;
using Engine::Files::Exists;
using Engine::Files::Read;

namespace {

// The samples of a 16-bit mono WAV file as the renderer writes it (a 44-byte header, then the data).
std::vector<std::int16_t> Samples(const std::string& wav) {
    // The RIFF header takes 12 bytes and a plain PCM format chunk 24, so the data chunk's name
    // starts at byte 36 and the samples at 44. Any other layout gives an empty list, which the
    // callers see as a missing sound.
    if (wav.size() < 44 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(36, 4, "data") != 0) return {};
    std::vector<std::int16_t> samples((wav.size() - 44) / 2);
    // WAV stores samples in little-endian order, so a plain copy gives the right values on a
    // little-endian machine. Copying also avoids reading 16-bit numbers through a character
    // pointer.
    std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
    return samples;
}

class SoundContentTest : public testing::Test {
  protected:
    std::filesystem::path content() const { return dir_ / "content"; }
    std::filesystem::path output() const { return dir_ / "out"; }
    void Put(const std::string& name, const std::string& text) {
        Engine::Files::CreateFolder((content() / name).parent_path());
        Engine::Files::Replace(content() / name, text);
    }
    // Unlike the output, the packages folder is a fixed one given at compile time.
    std::vector<std::string> BuildAll() { return Build(content(), output(), HM_TEST_PACKAGES_DIR, AllSteps()).Lines(); }

    TempFolder dir_;
};

TEST_F(SoundContentTest, EffectsBecomeWavesAndTunesAreCheckedAndCopied) {
    Put("Sounds/SE/blip.json", R"({"wave": "square", "envelope": {"sustain": 0.1, "decay": 0.2}, "volume": 0.3})");
    // This effect has two parts, the second starting 0.2 seconds in, to show that the parts share
    // one file.
    Put("Sounds/SE/jingle.json", R"({"parts": [{"wave": "sine", "envelope": {"sustain": 0.1}},
                                               {"at": 0.2, "wave": "square", "envelope": {"decay": 0.1}}]})");
    Put("BGM/calm.tune", "tempo 60\ntrack t program 1\nc4:1 e4:1\n");
    EXPECT_EQ(BuildAll(), std::vector<std::string>{});

    auto blip = Samples(Read(output() / "Sounds/SE/blip.wav"));
    // The lengths grow with the square of the parameter: 0.1 * 0.1 * 100000 is 1000 and 0.2 * 0.2
    // * 100000 is 4000. The margin of 3 samples leaves room for rounding at the ends of the
    // stages.
    EXPECT_NEAR(double(blip.size()), 1000 + 4000, 3) << "sustain 0.1 and decay 0.2 hold 1000 and 4000 samples";
    // A file of the right length could still hold silence, so one sample must rise clearly above
    // zero on the scale up to 32767.
    EXPECT_GT(*std::max_element(blip.begin(), blip.end()), 1000);
    // At 44100 samples a second the second part starts at sample 8820, so a longer file shows that
    // it was added at its offset.
    EXPECT_GT(Samples(Read(output() / "Sounds/SE/jingle.wav")).size(), 0.2 * 44100);
    EXPECT_EQ(Read(output() / "BGM/calm.tune"), "tempo 60\ntrack t program 1\nc4:1 e4:1\n");
    EXPECT_FALSE(Exists(output() / "Sounds/SE/blip.json")) << "effect files are rendered, not copied";

    // A removed effect takes its sound with it.
    std::filesystem::remove(content() / "Sounds/SE/jingle.json");
    EXPECT_EQ(BuildAll(), std::vector<std::string>{});
    EXPECT_FALSE(Exists(output() / "Sounds/SE/jingle.wav"));
    EXPECT_TRUE(Exists(output() / "Sounds/SE/blip.wav"));
}

TEST_F(SoundContentTest, ProblemsNameFileLineAndEntry) {
    // The limits differ by field: a slide of -0.5 is accepted, while a min of -0.1 in the same set
    // is not.
    Put("Sounds/SE/bad.json",
        "{\n"                                                  // 1
        "  \"wave\": \"triangle\",\n"                          // 2
        "  \"colour\": 1,\n"                                   // 3
        "  \"envelope\": {\"hold\": 1, \"decay\": 1.5},\n"     // 4
        "  \"frequency\": {\"slide\": -0.5, \"min\": -0.1}\n"  // 5
        "}\n");                                                // 6
    // Each part is checked by itself and named by its index from 0. The volume is refused because
    // it stands beside the parts, although a single effect may have one.
    Put("Sounds/SE/parts.json",
        "{\"parts\": [\n"                        // 1
        "  {\"envelope\": {\"decay\": 0.1}},\n"  // 2
        "  {\"wave\": \"sine\", \"at\": 11},\n"  // 3
        "  3\n"                                  // 4
        "], \"volume\": 1}\n");                  // 5
    // The closing brace is the tenth character, which gives the column 10 expected below. A file
    // that cannot be parsed has no entry to name.
    Put("Sounds/SE/broken.json", "{\"wave\": }");
    // The c4 before it is valid, so the fault must name h4 and not the whole line.
    Put("BGM/bad.tune", "tempo 60\ntrack t program 1\nc4 h4\n");
    Put("BGM/good.tune", "tempo 60\ntrack t program 1\nc4\n");
    // A quoted number passes as YAML but not as a number to the renderer, which names the file itself.
    Put("Sounds/SE/quoted.json", R"({"wave": "sine", "volume": "0.5"})");
    EXPECT_EQ(BuildAll(),
              (std::vector<std::string>{
                  "content/Sounds/SE/bad.json:1: 'bad': field 'wave' must be square, sawtooth, sine or noise, not "
                  "'triangle'",
                  "content/Sounds/SE/bad.json:4: 'bad.envelope': field 'decay' must be from 0 to 1, not 1.5",
                  "content/Sounds/SE/bad.json:4: 'bad.envelope': unknown field 'hold'",
                  "content/Sounds/SE/bad.json:5: 'bad.frequency': field 'min' must be from 0 to 1, not -0.1",
                  "content/Sounds/SE/bad.json:3: 'bad': unknown field 'colour'",
                  "content/Sounds/SE/broken.json: [json.exception.parse_error.101] parse error at line 1, column 10: "
                  "syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal",
                  "content/Sounds/SE/parts.json:2: 'parts.parts[0]': missing field 'wave'",
                  "content/Sounds/SE/parts.json:3: 'parts.parts[1]': field 'at' must be from 0 to 10, not 11",
                  "content/Sounds/SE/parts.json:4: 'parts.parts[2]': must be a parameter set",
                  "content/Sounds/SE/parts.json:5: 'parts': unknown field 'volume'",
                  "content/Sounds/SE/quoted.json: 'quoted': quoted.volume: must be a number from 0 to 1",
                  "content/BGM/bad.tune:3: 'h4' is not a note",
              }));
}

// Every effect of the game renders, and each sound is audible and has headroom left: a clipped or silent effect is
// a fault in its parameters that the renderer would not notice.
TEST(GameSoundEffects, EveryEffectRendersAudibleAndUnclipped) {
    TempFolder out;
    std::filesystem::path content = std::filesystem::path(HM_TEST_SOURCE_DIR) / "content";
    BuildContext context(content, out.Path(), HM_TEST_PACKAGES_DIR);
    // Running this step directly keeps faults in the game's other content from failing a test
    // about sounds. The waves go to the temporary folder, so the source tree stays as it is.
    SoundEffectsStep().Run(context);
    EXPECT_EQ(context.Problems().Lines(), std::vector<std::string>{});
    int count = 0;
    for (auto& item : std::filesystem::directory_iterator(content / "Sounds/SE")) {
        std::string name = item.path().stem().string();
        auto samples = Samples(Read(out / ("Sounds/SE/" + name + ".wav")));
        // This stops the test before the division by the number of samples below, which would be 0
        // for a missing or unreadable file.
        ASSERT_FALSE(samples.empty()) << name;
        double sum = 0;
        int peak = 0;
        for (auto s : samples) {
            sum += double(s) * s;
            // Widening to int lets -32768 become 32768, which 16 bits cannot hold.
            peak = std::max(peak, std::abs(int(s)));
        }
        // Full scale is 0 dB and the sum holds squares, hence the factor 10. The limit of -40 dB
        // is an average level of one hundredth of full scale, about 328. Pure silence gives minus
        // infinity and fails the comparison too.
        double rmsDb = 10 * std::log10(sum / samples.size() / (32767.0 * 32767.0));
        // The peak is an amplitude, hence the factor 20. Staying below -1 dB means that no sample
        // goes beyond about 29200 of 32767.
        double peakDb = 20 * std::log10(peak / 32767.0);
        EXPECT_GT(rmsDb, -40) << name << " is nearly silent";
        EXPECT_LT(peakDb, -1) << name << " reaches full scale";
        ++count;
    }
    // Without this an empty folder would pass, since the loop would check nothing.
    EXPECT_GT(count, 0);
}

}  // namespace
