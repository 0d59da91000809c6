#pragma once

#include <string>

// The scene's player of sound effects and music, as code that must not know the speaker's scene object sees it.
class ISpeaker {
  public:
    virtual ~ISpeaker() = default;
    // Plays the effect at that resource path once; nothing for an empty path. Volume scales the effect source's.
    virtual void PlaySound(const std::string& path, float volume = 0.4f) = 0;
    // Plays the music that sounded before the current one again, after `delaySeconds` (0: at once).
    // TODO(sound): the sound player keeps no previous music yet, so this does nothing until it does.
    virtual void PlayPreBGM(float delaySeconds = 0) { (void)delaySeconds; }
    // TODO(sound): mute, get-item and chest jingles, music by path and by area, the previous and default music.
};
