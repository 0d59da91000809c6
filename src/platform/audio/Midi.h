#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/Tune.h"

namespace Engine {

// Which ticks of a tune go into a file: all of it, the part before the loop start, or the looped part alone
// (shifted to start at 0). Notes that cross the loop start are cut there.
enum class TunePart { Whole, Intro, Body };

// A Standard MIDI File (format 1) for the tune: a tempo track, then one track per tune track with its name, volume,
// program and notes. Every track ends at the end of the part, rests included, so that a looping player keeps time.
std::vector<std::uint8_t> TuneToMidi(const Tune& tune, TunePart part = TunePart::Whole);

// The tune with its looped part written out `loops` times after the intro, for rendering a fixed length.
Tune UnrollTune(const Tune& tune, int loops);

}  // namespace Engine
