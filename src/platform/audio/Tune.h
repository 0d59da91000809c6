#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A tune written as text (see TuneParser.cpp for the notation), held as timed notes per track. Times are in ticks
// of kTicksPerBeat to the quarter note, so that the standard MIDI file made from it needs no rounding.
struct TuneNote {
    int key = 60;  // MIDI key; 60 is middle C (c4)
    int start = 0;
    int length = 0;
    int velocity = 96;
};

struct TuneTrack {
    std::string name;
    int program = 0;  // General MIDI program, 0 to 127
    bool drums = false;
    int volume = 100;  // channel volume, 0 to 127
    std::vector<TuneNote> notes;
    int end = 0;  // tick after the track's last note or rest
};

struct Tune {
    static constexpr int kTicksPerBeat = 480;

    int tempo = 120;    // quarter notes per minute
    int loopStart = 0;  // tick where the looped part begins; 0 loops the whole tune
    int length = 0;     // the longest track, in ticks
    std::vector<TuneTrack> tracks;

    double SecondsPerTick() const { return 60.0 / (tempo * static_cast<double>(kTicksPerBeat)); }
    double LengthSeconds() const { return length * SecondsPerTick(); }
};

// A fault in a tune's text; the message starts with the source name and the line.
class TuneError : public std::runtime_error {
  public:
    TuneError(std::string_view source, int line, std::string_view what);
    int Line() const { return line_; }

  private:
    int line_;
};

Tune ParseTune(std::string_view text, std::string_view source = "tune");

}  // namespace Engine
