#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// SDL_mixer's own declaration, so that this header need not include the library's.
typedef struct _Mix_Music Mix_Music;  // NOLINT(bugprone-reserved-identifier, modernize-use-using)

namespace Engine {

// A loaded music track, played in a loop. A tune with a loop start is written out with its looped part repeated for
// twenty minutes after the opening: the mixer loops a whole file seamlessly, but a second file would start only
// after the synthesiser has let the first one ring out. Tunes keep their MIDI bytes here, since the mixer reads them
// while playing.
class MusicTrack {
  public:
    // A missing file is reported as missing music; a tune that does not parse is logged with its line. A track
    // loaded to be played once keeps its looped part as written.
    static std::unique_ptr<MusicTrack> Load(std::string_view path, bool unrollLoop = true);
    ~MusicTrack();

    Mix_Music* Music() const { return music_; }

  private:
    MusicTrack() = default;
    std::vector<std::uint8_t> bytes_;
    Mix_Music* music_ = nullptr;
};

}  // namespace Engine
