/*
 * Opens SDL_mixer on the first driver that works and keeps the process-wide sound state: the
 * output reached, mute, the volumes and a serial number per channel. Volumes are stored first and
 * pushed to the mixer by ApplyVolumes, which also runs on opening, so settings made while silent
 * take effect later. StartVoice hands out a channel together with a serial, and later calls on
 * that voice act only while the channel still carries it.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voices.h"
#include "platform/core/Log.h"

namespace Engine {
namespace {

struct State {
    AudioOutput output = AudioOutput::None;
    std::string driver;
    bool muted = false;
    float master = 1.0f;
    float music = 1.0f;
    // Not reset when the device closes, so a voice from an earlier opening cannot match a new one.
    std::uint64_t nextSerial = 0;
    // The serial of the voice last started on each channel; 0 means none since opening, as the
    // first serial given out is 1.
    std::array<std::uint64_t, AudioDevice::kChannels> serials{};
};

State& S() {
    static State state;
    return state;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void ApplyVolumes() {
    if (!AudioDevice::IsOpen()) return;
    Mix_MasterVolume(S().muted ? 0 : MixerVolume(S().master));
    // Mix_MasterVolume scales the effect channels only, so the master is multiplied in here: music
    // 0.5 under master 0.5 gives 0.25, which is 32 of the mixer's 128.
    Mix_VolumeMusic(S().muted ? 0 : MixerVolume(S().music * S().master));
}

// Tunes are played with the packaged General MIDI font, never the mixer's own default.
void UseSoundFont() {
    const std::string& font = AudioDevice::SoundFontPath();
    if (font.empty()) return;
    setenv("SDL_SOUNDFONTS", font.c_str(), 1);
    setenv("SDL_FORCE_SOUNDFONTS", "1", 1);
}

// The driver asked for by the environment, kept so that "" still means the system's choice after a fallback.
const std::optional<std::string>& EnvironmentDriver() {
    static const std::optional<std::string> driver = []() -> std::optional<std::string> {
        const char* value = std::getenv("SDL_AUDIODRIVER");
        if (!value) return std::nullopt;
        return std::string(value);
    }();
    return driver;
}

// SDL reads the driver variable when its audio subsystem starts, so the variable is set first. If
// the mixer then fails to open, the subsystem is shut down again and the next driver gets a fresh
// start.
bool TryOpen(const std::string& driver) {
    const auto& fromEnvironment = EnvironmentDriver();
    if (!driver.empty())
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    else if (fromEnvironment)
        setenv("SDL_AUDIODRIVER", fromEnvironment->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Signed 16-bit stereo in buffers of 1024 frames, about 23 ms each at 44100 Hz.
    if (Mix_OpenAudio(AudioDevice::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

AudioOutput AudioDevice::Open(const std::vector<std::string>& drivers) {
    if (IsOpen()) return Output();
    // Captures the environment's value before TryOpen overwrites the variable.
    EnvironmentDriver();
    UseSoundFont();
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
    std::string reasons;
    for (const std::string& driver : drivers) {
        if (TryOpen(driver)) {
            S().driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : driver;
            // The name is the one SDL reports, so a dummy driver chosen through the environment
            // counts as Dummy too.
            S().output = S().driver == "dummy" ? AudioOutput::Dummy : AudioOutput::Device;
            Mix_AllocateChannels(kChannels);
            S().serials.fill(0);
            // Works only once the output is set above, since ApplyVolumes returns early while the
            // device counts as closed.
            ApplyVolumes();
            return S().output;
        }
        reasons +=
            fmt::format("{}{}: {}", reasons.empty() ? "" : "; ", driver.empty() ? "default" : driver, SDL_GetError());
    }
    Mix_Quit();
    Log::Warning("sound: no audio device could be opened, the game stays silent ({})", reasons);
    return AudioOutput::None;
}

void AudioDevice::Close() {
    if (!IsOpen()) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // The channels are halted before this, so none is still reading samples that are freed here,
    // and the mixer is still open while they are freed. Mute and volumes outlive the closing.
    AudioClips::Clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    S().output = AudioOutput::None;
    S().driver.clear();
}

AudioOutput AudioDevice::Output() {
    return S().output;
}
const std::string& AudioDevice::DriverName() {
    return S().driver;
}
bool AudioDevice::Muted() {
    return S().muted;
}
void AudioDevice::SetMuted(bool muted) {
    S().muted = muted;
    ApplyVolumes();
}
float AudioDevice::MasterVolume() {
    return S().master;
}
void AudioDevice::SetMasterVolume(float volume) {
    S().master = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

int AudioDevice::PlayingVoices() {
    return IsOpen() ? Mix_Playing(-1) : 0;
}

std::uint64_t AudioDevice::VoicesStarted() {
    return S().nextSerial;
}

const std::string& AudioDevice::SoundFontPath() {
    static const std::string path = [] {
        for (const char* candidate :
             {"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3", "/usr/share/fluidr3mono-gm-soundfont/FluidR3Mono_GM.sf3"}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return std::string(candidate);
        }
        return std::string();
    }();
    return path;
}

namespace Detail {

// Takes a free channel, or else the one playing longest. The new serial makes the handle of the
// displaced voice stale, so its former holder can no longer stop or change the sound that replaced
// it.
Voice StartVoice(Mix_Chunk* chunk, int loops, float volume) {
    if (!AudioDevice::IsOpen() || !chunk) return {};
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = Mix_GroupOldest(-1);  // every voice busy: the oldest gives way
    if (channel < 0 || channel >= AudioDevice::kChannels) return {};
    Mix_HaltChannel(channel);
    // Volume belongs to the channel and would otherwise carry over from the sound before.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loops) < 0) return {};
    // Drawn only after a successful start, so failed ones do not show in VoicesStarted.
    std::uint64_t serial = ++S().nextSerial;
    S().serials[static_cast<std::size_t>(channel)] = serial;
    return {channel, serial};
}

bool VoicePlaying(const Voice& voice) {
    return AudioDevice::IsOpen() && voice.channel >= 0 &&
           S().serials[static_cast<std::size_t>(voice.channel)] == voice.serial && Mix_Playing(voice.channel);
}

void SetVoiceVolume(const Voice& voice, float volume) {
    if (VoicePlaying(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void StopVoice(const Voice& voice) {
    if (VoicePlaying(voice)) Mix_HaltChannel(voice.channel);
}

void SetMusicVolume(float volume) {
    S().music = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

}  // namespace Detail
}  // namespace Engine
