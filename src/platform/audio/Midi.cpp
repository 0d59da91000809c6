/*
 * Turns a tune into the bytes of a Standard MIDI File and writes out its loop for a fixed length.
 * TuneToMidi collects events with absolute ticks for each track; Chunk then sorts them, converts
 * ticks to the distances the format stores and puts the length in front. UnrollTune works on the
 * tune itself, so its result can be passed to TuneToMidi.
 */
#include "platform/audio/Midi.h"

#include <algorithm>
#include <string>

namespace Engine {
namespace {

// General MIDI's percussion channel, the tenth when counted from 1.
constexpr int kDrumChannel = 9;

struct Event {
    int tick;
    int order;  // at one tick: controllers first, then note-offs, then note-ons
    std::vector<std::uint8_t> bytes;
};

// MIDI files store numbers with the highest byte first.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Seven bits go in each byte, and the high bit marks that more follow. The groups come out lowest
// first, hence the buffer and the reversed output: 480 becomes 0x83 0x60. Five bytes hold any
// 32-bit value.
void PutVarLen(std::vector<std::uint8_t>& out, std::uint32_t v) {
    std::uint8_t bytes[5];
    int n = 0;
    bytes[n++] = v & 0x7f;
    while (v >>= 7) bytes[n++] = static_cast<std::uint8_t>((v & 0x7f) | 0x80);
    while (n) out.push_back(bytes[--n]);
}

// The sort is stable, so events with equal tick and order keep the sequence they were added in.
std::vector<std::uint8_t> Chunk(std::vector<Event> events, int endTick) {
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    int last = 0;
    for (const Event& e : events) {
        PutVarLen(body, static_cast<std::uint32_t>(e.tick - last));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        last = e.tick;
    }
    // The rest after the last event becomes the delta of the end-of-track mark: a last event at
    // 1440 in a tune of 1920 leaves 480. Should a note end after the tune, the delta is 0 and the
    // track ends with that note.
    PutVarLen(body, static_cast<std::uint32_t>(std::max(0, endTick - last)));
    body.insert(body.end(), {0xff, 0x2f, 0x00});
    std::vector<std::uint8_t> out{'M', 'T', 'r', 'k'};
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Event Meta(int tick, std::uint8_t type, const std::string& text) {
    Event e{tick, 0, {0xff, type}};
    PutVarLen(e.bytes, static_cast<std::uint32_t>(text.size()));
    e.bytes.insert(e.bytes.end(), text.begin(), text.end());
    return e;
}

}  // namespace

std::vector<std::uint8_t> TuneToMidi(const Tune& tune) {
    std::vector<std::uint8_t> out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    // The extra track is the conductor, which holds the tempo and the loop marker.
    int trackCount = static_cast<int>(tune.tracks.size()) + 1;
    out.push_back(static_cast<std::uint8_t>(trackCount >> 8));
    out.push_back(static_cast<std::uint8_t>(trackCount));
    out.push_back(static_cast<std::uint8_t>(Tune::kTicksPerBeat >> 8));
    out.push_back(static_cast<std::uint8_t>(Tune::kTicksPerBeat & 0xff));

    std::vector<Event> conductor;
    // The file stores microseconds per beat in three bytes: tempo 120 gives 500000, or 07 A1 20.
    // The tempo must not be 0.
    auto micros = static_cast<std::uint32_t>(60'000'000 / tune.tempo);
    conductor.push_back({0,
                         0,
                         {0xff, 0x51, 0x03, static_cast<std::uint8_t>(micros >> 16),
                          static_cast<std::uint8_t>(micros >> 8), static_cast<std::uint8_t>(micros)}});
    // A loop from tick 0 gets no marker, as there is no intro to leave out.
    if (tune.loopStart > 0) conductor.push_back(Meta(tune.loopStart, 0x06, "loopStart"));
    auto first = Chunk(std::move(conductor), tune.length);
    out.insert(out.end(), first.begin(), first.end());

    int nextChannel = 0;
    for (const TuneTrack& track : tune.tracks) {
        int channel = kDrumChannel;
        if (!track.drums) {
            // Melodic tracks count up from 0 and step over the drum channel: the ninth gets 8, the
            // tenth gets 10. Drum tracks all share channel 9 and use up no number.
            if (nextChannel == kDrumChannel) ++nextChannel;
            channel = nextChannel++;
        }
        auto status = [channel](int high) { return static_cast<std::uint8_t>(high | channel); };
        std::vector<Event> events;
        events.push_back(Meta(0, 0x03, track.name));
        events.push_back({0, 0, {status(0xb0), 7, static_cast<std::uint8_t>(track.volume)}});
        if (!track.drums) events.push_back({0, 0, {status(0xc0), static_cast<std::uint8_t>(track.program)}});
        for (const TuneNote& n : track.notes) {
            auto key = static_cast<std::uint8_t>(n.key);
            events.push_back({n.start, 2, {status(0x90), key, static_cast<std::uint8_t>(n.velocity)}});
            // When a key is struck again at the tick its last note ends, this release must come
            // first, or it would silence the new note; order 1 before 2 ensures that.
            events.push_back({n.start + n.length, 1, {status(0x80), key, 0}});
        }
        auto chunk = Chunk(std::move(events), tune.length);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

// With loopStart 4, length 12 and 3 loops the body is 8 ticks, so a note at 5 also sounds at 13
// and 21, and the result is 4 + 3 * 8 = 28 ticks long. With 0 loops only the intro remains.
Tune UnrollTune(const Tune& tune, int loops) {
    Tune out = tune;
    int body = tune.length - tune.loopStart;
    for (std::size_t t = 0; t < tune.tracks.size(); ++t) {
        auto& notes = out.tracks[t].notes;
        notes.clear();
        for (const TuneNote& n : tune.tracks[t].notes) {
            if (n.start < tune.loopStart) {
                TuneNote intro = n;
                // An intro note is cut where the loop begins: start 3 and length 4 with loopStart
                // 4 leaves length 1.
                intro.length = std::min(n.length, tune.loopStart - n.start);
                notes.push_back(intro);
                continue;
            }
            for (int k = 0; k < loops; ++k) {
                TuneNote copy = n;
                copy.start += k * body;
                notes.push_back(copy);
            }
        }
        out.tracks[t].end = tune.loopStart + loops * body;
    }
    out.length = tune.loopStart + loops * body;
    out.loopStart = 0;
    return out;
}

}  // namespace Engine
