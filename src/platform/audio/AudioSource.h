#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Voices.h"
#include "platform/core/Component.h"

namespace Engine {

class AudioClip;

// Plays clips for a scene object: its own clip (looped or once) and any number of overlapping one-shots. Volumes are
// 0 to 1; a one-shot's volume scales the source's, so 1.0 on a source at 0.4 sounds at 0.4. Every voice stops when
// the source is disabled or destroyed.
class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(std::string clipPath, float volume = 1.0f, bool loop = false);

    const std::string& ClipPath() const { return clipPath_; }
    // Loads the clip now; a missing clip is reported and leaves the source without one.
    void SetClip(std::string_view path);
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Starts the source's clip from the beginning, stopping it first when it already plays.
    void Play();
    // Plays a clip once beside whatever already sounds here.
    void PlayOneShot(std::string_view path, float volumeScale = 1.0f);
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Stops the clip and the one-shots.
    void Stop();
    // The source's clip or a one-shot is sounding.
    bool IsPlaying() const;

  protected:
    void OnDisable() override;

  private:
    struct OneShot {
        Detail::Voice voice;
        float scale;
    };
    void Forget();

    std::string clipPath_;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    Detail::Voice main_;
    std::vector<OneShot> oneShots_;
    std::vector<std::shared_ptr<AudioClip>> held_;  // keeps one-shot samples alive while they sound
};

}  // namespace Engine
