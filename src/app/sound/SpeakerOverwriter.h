#pragma once

#include <string>

#include "platform/core/Component.h"

// Puts a tune of its own in place of the music of the place, for as long as it lives on the speaker's object (the
// singing tree's melodies); it ends with the speaker's scene at the latest.
class SpeakerOverwriter : public Engine::Component {
  public:
    const std::string& BGMPath() const { return bgmPath_; }
    void SetBGBPath(std::string path) { bgmPath_ = std::move(path); }

    // Whether the scene has an override.
    static bool Exist();
    // Sets the override on the speaker's object. An existing one is changed only with force; without it false is
    // returned and nothing changes. Plays the music of the moment afterwards when asked.
    static bool OverwriteBGM(const std::string& bgmPath, bool playBGMAfterOverwrite = true, bool force = true);
    // Removes every override of the scene at once, then plays the music of the moment when asked.
    static void Remove(bool playContextBGMAfterDestroy = true);

  private:
    std::string bgmPath_;
};
