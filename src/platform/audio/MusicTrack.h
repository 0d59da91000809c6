#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

typedef struct _Mix_Music Mix_Music;

namespace Engine {

// A loaded music track: an opening played once (tunes with a loop start only) and the part that repeats. Tunes keep
// their MIDI bytes here, since the mixer reads them while playing.
class MusicTrack {
  public:
    // A missing file is reported as missing music; a tune that does not parse is logged with its line.
    static std::unique_ptr<MusicTrack> Load(std::string_view path);
    ~MusicTrack();

    Mix_Music* Intro() const { return intro_; }
    Mix_Music* Body() const { return body_; }

  private:
    MusicTrack() = default;
    Mix_Music* FromMemory(std::vector<std::uint8_t> bytes);

    std::vector<std::vector<std::uint8_t>> bytes_;
    Mix_Music* intro_ = nullptr;
    Mix_Music* body_ = nullptr;
};

}  // namespace Engine
