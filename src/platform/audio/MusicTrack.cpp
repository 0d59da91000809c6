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

MusicTrack::~MusicTrack() {
    if (intro_) Mix_FreeMusic(intro_);
    if (body_) Mix_FreeMusic(body_);
}

Mix_Music* MusicTrack::FromMemory(std::vector<std::uint8_t> bytes) {
    bytes_.push_back(std::move(bytes));
    const auto& kept = bytes_.back();
    SDL_RWops* rw = SDL_RWFromConstMem(kept.data(), static_cast<int>(kept.size()));
    Mix_Music* music = Mix_LoadMUSType_RW(rw, MUS_MID, 1);
    if (!music) Log::Error("music: a tune cannot be played: {}", Mix_GetError());
    return music;
}

std::unique_ptr<MusicTrack> MusicTrack::Load(std::string_view path) {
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
        if (tune.loopStart > 0) track->intro_ = track->FromMemory(TuneToMidi(tune, TunePart::Intro));
        track->body_ = track->FromMemory(TuneToMidi(tune, tune.loopStart > 0 ? TunePart::Body : TunePart::Whole));
    } else if (AudioDevice::IsOpen()) {
        track->body_ = Mix_LoadMUS(file.string().c_str());
        if (!track->body_) Log::Error("music: {} cannot be read: {}", file.string(), Mix_GetError());
    }
    return track;
}

}  // namespace Engine
