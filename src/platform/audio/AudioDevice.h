#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// How sound reaches the player: through the system's device, through SDL's dummy driver (mixed and thrown away, as
// in headless runs), or not at all.
enum class AudioOutput { None, Device, Dummy };

// The one audio device of the process. Opening tries the system's device and falls back to the dummy driver; when
// even that fails the game stays silent: every sound call is then a no-op, and one line says so in the log. Mute and
// the master volume apply to effects and music alike; sounds keep playing while muted.
class AudioDevice {
  public:
    // Tries each driver in order ("" is the system's choice). Returns the output reached; None means silent.
    static AudioOutput Open(const std::vector<std::string>& drivers = {"", "dummy"});
    // Stops every sound, frees the cached clips and closes the device.
    static void Close();

    static AudioOutput Output();
    static bool IsOpen() { return Output() != AudioOutput::None; }
    static const std::string& DriverName();

    static bool Muted();
    static void SetMuted(bool muted);
    // 0 to 1, applied on top of each source's own volume.
    static float MasterVolume();
    static void SetMasterVolume(float volume);

    // Effect voices sounding now, for the sound test screen and the driver.
    static int PlayingVoices();
    // A running count of effect voices started. Unlike PlayingVoices it does not depend on how long a short
    // sound has been sounding, so checks of what was played read it.
    static std::uint64_t VoicesStarted();

    // The General MIDI sound font that tunes are played with; empty when none was found.
    static const std::string& SoundFontPath();

    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 32;  // voices that can sound at once
};

}  // namespace Engine
