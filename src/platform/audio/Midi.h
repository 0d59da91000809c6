#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/Tune.h"

namespace Engine {

// A Standard MIDI File (format 1) for the tune: a tempo track with a "loopStart" marker when the tune has one, then
// one track per tune track with its name, volume, program and notes. Every track ends at the end of the tune, rests
// included, so that a looping player keeps time.
std::vector<std::uint8_t> TuneToMidi(const Tune& tune);

// The tune with its looped part written out `loops` times after the intro, for rendering a fixed length.
Tune UnrollTune(const Tune& tune, int loops);

}  // namespace Engine
