#pragma once

#include <cstdint>

struct Mix_Chunk;

// Used by the clips, sources and the music player: the mixer's channels and the music volume. Only the main thread
// starts or stops voices, so a channel's serial tells whether a voice still owns it.
namespace Engine::Detail {

struct Voice {
    int channel = -1;
    std::uint64_t serial = 0;
};

// volume 0 to 1 before the master volume; loops -1 repeats until stopped. An invalid voice when silent.
Voice StartVoice(Mix_Chunk* chunk, int loops, float volume);
bool VoicePlaying(const Voice& voice);
void SetVoiceVolume(const Voice& voice, float volume);
void StopVoice(const Voice& voice);

// The music player's own volume (0 to 1); the mixer gets it times master volume, or 0 when muted.
void SetMusicVolume(float volume);

}  // namespace Engine::Detail
