#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/Tune.h"

namespace Engine {

// Interleaved 16-bit stereo samples.
struct RenderedAudio {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / (2.0 * sampleRate); }
};

// Renders a tune offline with the General MIDI sound font, faster than it plays: the opening once, the looped part
// `loops` times, then `tailSeconds` for the last notes to ring out. Throws std::runtime_error without a sound font.
RenderedAudio RenderTune(const Tune& tune, int loops = 1, double tailSeconds = 1.5, const std::string& soundFont = {});

// A canonical 16-bit PCM WAV file; false when it cannot be written.
bool WriteWav(const std::filesystem::path& file, const RenderedAudio& audio);

}  // namespace Engine
