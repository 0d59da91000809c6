/*
 * Turns a music file into a track the mixer can play. A text tune is parsed, optionally unrolled
 * and converted to MIDI bytes in memory, while other formats go to the mixer by path. Load gives
 * null for a missing file or a faulty tune; a track whose Music() is null loaded but stays silent.
 */
#include "platform/audio/MusicTrack.h"

#include <SDL_mixer.h>

#include <fstream>
#include <sstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Midi.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"

namespace Engine {

namespace {
constexpr double kUnrolledSeconds = 20 * 60;
}

MusicTrack::~MusicTrack() {
    // This runs before the members are destroyed, so bytes_ still exists while the mixer lets go
    // of it.
    if (music_) Mix_FreeMusic(music_);
}

std::unique_ptr<MusicTrack> MusicTrack::Load(std::string_view path, bool unrollLoop) {
    std::filesystem::path file = FindContentFile(path, {".tune", ".ogg", ".wav", ".mid"});
    if (file.empty()) {
        ReportMissing("music", path);
        return nullptr;
    }
    std::unique_ptr<MusicTrack> track(new MusicTrack());
    if (file.extension() == ".tune") {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        Tune tune;
        try {
            tune = ParseTune(text.str(), file.string());
        } catch (const TuneError& e) {
            Log::Error("music: {}", e.what());
            ReportMissing("music", path);
            return nullptr;
        }
        if (!AudioDevice::IsOpen()) return track;
        // Without the packaged font the mixer would guess one of its own; the tune stays silent instead.
        if (AudioDevice::SoundFontPath().empty()) {
            Log::Error("music: no General MIDI sound font is installed, {} stays silent", path);
            return track;
        }
        if (unrollLoop && tune.loopStart > 0) {
            // At tempo 120, a loop from beat 16 starts at 8 seconds; in a 40 second tune the body
            // is 32, 1200 / 32 truncates to 37, and 38 repeats fill the time. The parser rejects a
            // loop start at or past the end, so body stays above zero.
            double body = tune.LengthSeconds() - tune.loopStart * tune.SecondsPerTick();
            tune = UnrollTune(tune, static_cast<int>(kUnrolledSeconds / body) + 1);
        }
        track->bytes_ = TuneToMidi(tune);
        // The stream points into bytes_ without copying, so the vector must not change while
        // music_ exists.
        SDL_RWops* rw = SDL_RWFromConstMem(track->bytes_.data(), static_cast<int>(track->bytes_.size()));
        track->music_ = Mix_LoadMUSType_RW(rw, MUS_MID, 1);
        if (!track->music_) Log::Error("music: {} cannot be played: {}", file.string(), Mix_GetError());
    } else if (AudioDevice::IsOpen()) {
        track->music_ = Mix_LoadMUS(file.string().c_str());
        if (!track->music_) Log::Error("music: {} cannot be read: {}", file.string(), Mix_GetError());
    }
    return track;
}

}  // namespace Engine
