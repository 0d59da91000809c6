/*
 * Renders a tune to samples in memory and writes such samples out as a WAV file. RenderTune
 * converts the unrolled tune to MIDI, lets a FluidSynth player drive a synthesiser, and pulls
 * blocks until the length computed from the tune is reached. Settings, synthesiser and player
 * depend on each other in that order, so they are created in it and released in reverse.
 */
#include "platform/audio/TuneRenderer.h"

#include <fluidsynth.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Midi.h"

namespace Engine {
namespace {

struct SettingsDeleter {
    void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct PlayerDeleter {
    void operator()(fluid_player_t* p) const { delete_fluid_player(p); }
};

void QuietSynth() {
    // The static initialiser runs once per process; warnings and chatter are dropped, while the
    // library's error messages keep their handler.
    static bool done = [] {
        for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)done;
}

// Writes the low byte first, as WAV requires, whatever the machine's own byte order: 44100 in four
// bytes becomes 44 AC 00 00.
void Put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

RenderedAudio RenderTune(const Tune& tune, int loops, double tailSeconds, const std::string& soundFont) {
    const std::string& font = soundFont.empty() ? AudioDevice::SoundFontPath() : soundFont;
    if (font.empty()) throw std::runtime_error("no General MIDI sound font is installed");
    QuietSynth();
    RenderedAudio audio;
    std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
    // The synthesiser reads these when it is created, so they have to be set before that.
    fluid_settings_setnum(settings.get(), "synth.sample-rate", audio.sampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 1.2);
    // The player follows the rendered samples, not the wall clock.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
    if (fluid_synth_sfload(synth.get(), font.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("the sound font " + font + " cannot be loaded");

    // A loop count below 1 is treated as 1.
    Tune played = UnrollTune(tune, std::max(1, loops));
    std::vector<std::uint8_t> midi = TuneToMidi(played);
    std::unique_ptr<fluid_player_t, PlayerDeleter> player(new_fluid_player(synth.get()));
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());

    constexpr int kBlock = 512;
    std::int16_t block[kBlock * 2];
    auto write = [&] {
        // Left samples go to offsets 0, 2, 4 and right ones to 1, 3, 5, which interleaves the two
        // channels in one buffer.
        fluid_synth_write_s16(synth.get(), kBlock, block, 0, 2, block, 1, 2);
        audio.samples.insert(audio.samples.end(), block, block + kBlock * 2);
    };
    // The player lingers a while after the last event, so the length comes from the tune itself.
    auto frames = static_cast<std::size_t>((played.LengthSeconds() + std::max(0.0, tailSeconds)) * audio.sampleRate);
    // Whole blocks overshoot the end, hence room for one more. A 2 second tune with a 1.5 second
    // tail needs 154350 frames; 302 blocks give 154624, and the resize below cuts the extra 274.
    audio.samples.reserve(frames * 2 + kBlock * 2);
    while (audio.samples.size() < frames * 2) write();
    audio.samples.resize(frames * 2);
    fluid_player_stop(player.get());
    return audio;
}

bool WriteWav(const std::filesystem::path& file, const RenderedAudio& audio) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 header bytes plus the data.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 2, 2);
    Put(out, static_cast<std::uint32_t>(audio.sampleRate), 4);
    // Bytes per second: a frame is two channels of two bytes, so 44100 gives 176400.
    Put(out, static_cast<std::uint32_t>(audio.sampleRate * 4), 4);
    Put(out, 4, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (std::int16_t s : audio.samples) Put(out, static_cast<std::uint16_t>(s), 2);
    return static_cast<bool>(out);
}

}  // namespace Engine
