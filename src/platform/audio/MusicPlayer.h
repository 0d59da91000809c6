#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace Engine {

class MusicTrack;

// The background music: one looped track at a time, with fades, and the track before it kept for going back. Tracks
// are resource paths under the content root: a tune written as text (.tune), or a recording (.ogg, .wav, .mid). A
// tune with a loop start plays its opening once and then repeats the looped part. The mixer has one music stream,
// so the player that started last owns it.
class MusicPlayer : public Component {
  public:
    MusicPlayer();
    ~MusicPlayer() override;

    // Switches to a track: the current one fades out over fadeSeconds, then the new one fades in over as long.
    // The track already playing goes on without a restart. A missing or broken track is reported and leaves the
    // music as it was; returns whether the track was found.
    bool Play(std::string_view path, float fadeSeconds = 0.0f);
    // Plays a track once from its start, at once and without a fade, stopping whatever sounds: jingles and
    // fanfares. It becomes the current track; when it has ended the player is silent. Returns whether it was found.
    bool PlayOnce(std::string_view path);
    // Plays the track that played before the current one again; false when there was none.
    bool PlayPrevious(float fadeSeconds = 0.0f);
    void Stop(float fadeSeconds = 0.0f);

    const std::string& CurrentTrack() const { return currentPath_; }
    const std::string& PreviousTrack() const { return previousPath_; }
    // Music is sounding (fading included); false without a device.
    bool IsPlaying() const;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    enum class Phase { Idle, FadingOut, Playing };
    void Begin(float fadeSeconds, bool loop = true);
    // Makes a loaded track the current one. The one it replaces is kept as the previous, unless it never sounded
    // (it was waiting for a fade) or is the same track again.
    void TakeTrack(std::string_view path, std::unique_ptr<MusicTrack> track);
    void Halt();

    std::string currentPath_;
    std::string previousPath_;
    std::unique_ptr<MusicTrack> current_;
    std::unique_ptr<MusicTrack> previous_;
    Phase phase_ = Phase::Idle;
    float pendingFade_ = 0.0f;
    float volume_ = 1.0f;
};

}  // namespace Engine
