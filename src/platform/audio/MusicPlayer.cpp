/*
 * Runs background music on the mixer's single stream, which gOwner assigns to the player that last
 * began a track. Play and PlayOnce load the track before changing anything, TakeTrack then shifts
 * current to previous, and Begin starts the sound. When a fade-out comes first, the new track
 * waits in current_ until Update finds the stream quiet, so a crossing of tracks depends on Update
 * being called.
 */
#include "platform/audio/MusicPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicTrack.h"
#include "platform/audio/Voices.h"

namespace Engine {
namespace {

MusicPlayer* gOwner = nullptr;  // the player whose track is on the mixer's music stream

int Millis(float seconds) {
    return static_cast<int>(std::lround(std::max(0.0f, seconds) * 1000.0f));
}

}  // namespace

MusicPlayer::MusicPlayer() = default;

MusicPlayer::~MusicPlayer() {
    // A player that does not own the stream must leave it alone, or its end would cut off another
    // player's music.
    if (gOwner == this) Halt();
}

bool MusicPlayer::Play(std::string_view path, float fadeSeconds) {
    // A track waiting for a fade is not in phase Playing, so asking for it again loads it anew.
    if (path == currentPath_ && phase_ == Phase::Playing && IsPlaying()) return true;
    auto track = MusicTrack::Load(path);
    if (!track) return false;
    TakeTrack(path, std::move(track));
    bool sounding = AudioDevice::IsOpen() && gOwner == this && Mix_PlayingMusic();
    if (sounding && fadeSeconds > 0.0f) {
        // The old track goes out first; Update starts the new one when it is quiet.
        if (phase_ != Phase::FadingOut) Mix_FadeOutMusic(Millis(fadeSeconds));
        // If a fade-out already runs it goes on unchanged; just the waiting track and its fade-in
        // time are replaced.
        phase_ = Phase::FadingOut;
        pendingFade_ = fadeSeconds;
        return true;
    }
    Begin(fadeSeconds);
    return true;
}

bool MusicPlayer::PlayOnce(std::string_view path) {
    auto track = MusicTrack::Load(path, false);
    if (!track) return false;
    TakeTrack(path, std::move(track));
    Begin(0.0f, false);
    return true;
}

void MusicPlayer::TakeTrack(std::string_view path, std::unique_ptr<MusicTrack> track) {
    if (phase_ != Phase::FadingOut && path != currentPath_ && !currentPath_.empty()) {
        previousPath_ = std::move(currentPath_);
        // The old track is held rather than destroyed, as the mixer may still be fading it out. If
        // A plays and B, then C are asked for before A is quiet, the previous track stays A.
        previous_ = std::move(current_);
    }
    currentPath_ = std::string(path);
    current_ = std::move(track);
}

bool MusicPlayer::PlayPrevious(float fadeSeconds) {
    if (previousPath_.empty()) return false;
    // A copy is needed because TakeTrack overwrites previousPath_ while the path passed to Play is
    // still in use.
    std::string path = previousPath_;
    return Play(path, fadeSeconds);
}

void MusicPlayer::Stop(float fadeSeconds) {
    if (!AudioDevice::IsOpen()) {
        phase_ = Phase::Idle;
        return;
    }
    if (gOwner == this && Mix_PlayingMusic() && fadeSeconds > 0.0f) {
        Mix_FadeOutMusic(Millis(fadeSeconds));
    } else if (gOwner == this) {
        Mix_HaltMusic();
    }
    // Idle at once, even while the fade still sounds: IsPlaying turns false, and Update no longer
    // starts a waiting track.
    phase_ = Phase::Idle;
}

bool MusicPlayer::IsPlaying() const {
    return AudioDevice::IsOpen() && gOwner == this && phase_ != Phase::Idle && Mix_PlayingMusic();
}

void MusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Without ownership the volume is just stored; Begin applies it later.
    if (gOwner == this) Detail::SetMusicVolume(volume_);
}

void MusicPlayer::Begin(float fadeSeconds, bool loop) {
    if (gOwner && gOwner != this) gOwner->phase_ = Phase::Idle;
    gOwner = this;
    // Stays Idle unless the mixer accepts the music below, so each early return leaves the player
    // silent but owning the stream.
    phase_ = Phase::Idle;
    if (!AudioDevice::IsOpen()) return;
    Mix_HaltMusic();
    Detail::SetMusicVolume(volume_);
    if (!current_) return;
    Mix_Music* music = current_->Music();
    if (!music) return;
    // For the mixer, 1 plays the music once and -1 repeats it until it is stopped.
    int loops = loop ? -1 : 1;
    int result = fadeSeconds > 0.0f ? Mix_FadeInMusic(music, loops, Millis(fadeSeconds)) : Mix_PlayMusic(music, loops);
    if (result == 0) phase_ = Phase::Playing;
}

void MusicPlayer::Halt() {
    if (AudioDevice::IsOpen()) Mix_HaltMusic();
    gOwner = nullptr;
    phase_ = Phase::Idle;
}

void MusicPlayer::Update() {
    if (!AudioDevice::IsOpen()) return;
    if (gOwner != this) return;
    // Mix_PlayingMusic stays true during a fade-out, so the waiting track begins only after the
    // old one has ended.
    if (phase_ == Phase::FadingOut && !Mix_PlayingMusic()) Begin(pendingFade_);
}

void MusicPlayer::OnDisable() {
    if (gOwner == this) Halt();
}

}  // namespace Engine
