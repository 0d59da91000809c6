/*
 * Plays a main clip and overlapping one-shots by holding voice handles and passing them to the
 * Detail functions, which ignore a voice that has ended or lost its channel. Entry i of oneShots_
 * belongs to entry i of held_, so both lists must grow and shrink together.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace Engine {

// Loads nothing yet; the first Play does.
AudioSource::AudioSource(std::string clipPath, float volume, bool loop)
    : clipPath_(std::move(clipPath)), volume_(std::clamp(volume, 0.0f, 1.0f)), loop_(loop) {}

void AudioSource::SetClip(std::string_view path) {
    clipPath_ = std::string(path);
    clip_ = path.empty() ? nullptr : AudioClips::Load(path);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    clipPath_ = clip ? clip->Path() : std::string();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Detail::SetVoiceVolume(main_, volume_);
    // Each shot keeps its own scale so that it can follow the source: scale 0.5 on a source set to
    // 0.4 sounds at 0.2.
    for (const OneShot& shot : oneShots_) Detail::SetVoiceVolume(shot.voice, volume_ * shot.scale);
}

void AudioSource::Play() {
    // The path outlives a failed load, so each Play tries it again.
    if (!clip_ && !clipPath_.empty()) clip_ = AudioClips::Load(clipPath_);
    Detail::StopVoice(main_);
    main_ = {};
    if (!clip_) return;
    // For effects the mixer counts repeats: -1 is endless, 0 plays once.
    main_ = Detail::StartVoice(clip_->Chunk(), loop_ ? -1 : 0, volume_);
}

void AudioSource::PlayOneShot(std::string_view path, float volumeScale) {
    if (path.empty()) return;
    PlayOneShot(AudioClips::Load(path), volumeScale);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    Forget();
    if (!clip) return;
    float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    Detail::Voice voice = Detail::StartVoice(clip->Chunk(), 0, volume_ * scale);
    // No voice started, for example without a device, so neither list gets an entry.
    if (voice.channel < 0) return;
    oneShots_.push_back({voice, scale});
    held_.push_back(clip);
}

void AudioSource::Stop() {
    Detail::StopVoice(main_);
    main_ = {};
    for (const OneShot& shot : oneShots_) Detail::StopVoice(shot.voice);
    oneShots_.clear();
    held_.clear();
}

bool AudioSource::IsPlaying() const {
    if (Detail::VoicePlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [](const OneShot& shot) { return Detail::VoicePlaying(shot.voice); });
}

void AudioSource::OnDisable() {
    Stop();
}

// Drops finished one-shots, so that a source that plays many stays small.
void AudioSource::Forget() {
    // The index moves on only past a kept entry, because erasing shifts the next one into its
    // place.
    for (std::size_t i = 0; i < oneShots_.size();) {
        if (Detail::VoicePlaying(oneShots_[i].voice)) {
            ++i;
            continue;
        }
        oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
        held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Engine
