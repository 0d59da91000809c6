/*
 * Feeds short tunes in the text notation through ParseTune and checks the MIDI file that
 * TuneToMidi makes of them. Small tunes are compared byte for byte or searched for byte patterns,
 * with Concat and TrackChunk building what is expected. Where only timing matters, Read turns the
 * file back into absolute ticks, so those checks don't depend on the exact encoding. The last test
 * leaves MIDI aside and looks at the notes UnrollTune produces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/Midi.h"

using namespace Engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Puts the chunk header in front of the body: the letters MTrk, then the body's size as four
// bytes, highest first. A body of 12 bytes gets 0, 0, 0, 12, so a test can change its events
// without counting them again.
Bytes TrackChunk(const Bytes& body) {
    auto n = static_cast<std::uint32_t>(body.size());
    return Concat({{'M', 'T', 'r', 'k', static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                    static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)},
                   body});
}

// What a reader of the file sees: note-ons by absolute tick, meta texts and where each track ends.
struct Reading {
    struct NoteOn {
        int track, tick, key;
    };
    std::vector<NoteOn> noteOns;
    std::vector<int> trackEnds;
    std::vector<std::pair<int, std::string>> markers;
};

// Walks the chunks after the file header and adds up the delta times of each track. It is no
// general reader: it expects a status byte on every event, so a file using running status would be
// misread.
Reading Read(const Bytes& file) {
    Reading r;
    // The header chunk takes 14 bytes: 8 for its name and length, 6 of data.
    std::size_t pos = 14;
    int track = 0;
    while (pos + 8 <= file.size()) {
        std::size_t length = (file[pos + 4] << 24) | (file[pos + 5] << 16) | (file[pos + 6] << 8) | file[pos + 7];
        std::size_t p = pos + 8, end = p + length;
        int tick = 0;
        // Reads seven bits a byte, highest first, as long as the top bit is set, and moves p past
        // them. 0x83 0x60 gives 3 x 128 + 96 = 480.
        auto varlen = [&] {
            int v = 0;
            while (file[p] & 0x80) v = (v << 7) | (file[p++] & 0x7f);
            return (v << 7) | file[p++];
        };
        while (p < end) {
            tick += varlen();
            std::uint8_t status = file[p++];
            if (status == 0xff) {
                std::uint8_t type = file[p++];
                int n = varlen();
                if (type == 0x06) r.markers.emplace_back(tick, std::string(file.begin() + p, file.begin() + p + n));
                if (type == 0x2f) r.trackEnds.push_back(tick);
                p += n;
            } else if ((status & 0xf0) == 0xc0) {
                p += 1;
            } else {
                // A note-on with velocity 0 means a release in MIDI, so it isn't counted as a
                // note.
                if ((status & 0xf0) == 0x90 && file[p + 1] > 0) r.noteOns.push_back({track, tick, file[p]});
                p += 2;
            }
        }
        // The next chunk is found from the stated length, wherever the event loop stopped.
        pos = end;
        ++track;
    }
    return r;
}

}  // namespace

TEST(TuneToMidi, WritesHeaderTempoAndTimedNotes) {
    Tune tune = ParseTune("tempo 120\ntrack lead program 1\nc4:4 r:8 e4:8\n");
    // Worked out by hand: 480 ticks to the quarter, 500000 microseconds a beat, velocity 96 (0x60).
    Bytes expected = Concat({
        {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xe0},
        TrackChunk({0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20,     // tempo
                    0x87, 0x40, 0xff, 0x2f, 0x00}),               // end after 960 ticks
        TrackChunk({0x00, 0xff, 0x03, 0x04, 'l',  'e', 'a', 'd',  // name
                    0x00, 0xb0, 0x07, 0x64,                       // volume 100
                    0x00, 0xc0, 0x00,                             // program 1 of the list
                    0x00, 0x90, 0x3c, 0x60,                       // c4 on
                    0x83, 0x60, 0x80, 0x3c, 0x00,                 // off after 480
                    0x81, 0x70, 0x90, 0x40, 0x60,                 // e4 on after an eighth rest
                    0x81, 0x70, 0x80, 0x40, 0x00,                 // off after 240
                    0x00, 0xff, 0x2f, 0x00}),
    });
    EXPECT_EQ(TuneToMidi(tune), expected);
}

TEST(TuneToMidi, DrumsUseTheTenthChannelAndRepeatedKeysReleaseFirst) {
    Tune tune = ParseTune("track a program 1\nc c\ntrack b drums\nd2:2\ntrack c program 2\ne\n");
    Bytes midi = TuneToMidi(tune);
    auto find = [&](Bytes pattern) {
        return std::search(midi.begin(), midi.end(), pattern.begin(), pattern.end()) != midi.end();
    };
    // If the second note-on came before the release of the same key, the release would cut the new
    // note short.
    EXPECT_TRUE(find({0x83, 0x60, 0x80, 0x3c, 0x00, 0x00, 0x90, 0x3c}));  // off, then on again at one tick
    EXPECT_TRUE(find({0x00, 0x99, 38}));                                  // drums on channel 10
    EXPECT_TRUE(find({0x00, 0xc1, 0x01}));                                // the next melodic track gets channel 2
}

TEST(TuneToMidi, MarksTheLoopStartAndEndsEveryTrackTogether) {
    Tune tune = ParseTune("tempo 60\nloop 1\ntrack t program 1\nc4:4 d4:2\ntrack u program 2\ne4:2 r:8\n");
    Reading r = Read(TuneToMidi(tune));
    ASSERT_EQ(r.markers.size(), 1u);
    // The loop starts after one beat, which is 480 ticks whatever the tempo.
    EXPECT_EQ(r.markers[0], std::make_pair(480, std::string("loopStart")));
    // Track t lasts 480 + 960 = 1440 ticks and track u 960 + 240 = 1200, so u's end comes 240
    // ticks after its rest. The third end belongs to the tempo track.
    EXPECT_EQ(r.trackEnds, (std::vector<int>{1440, 1440, 1440}));  // the shorter track waits for the longer
    ASSERT_EQ(r.noteOns.size(), 3u);
    EXPECT_EQ(r.noteOns[1].tick, 480);
    // Read counts chunks from 0 and the tempo track is the first, so the second track of the tune
    // is number 2.
    EXPECT_EQ(r.noteOns[2].track, 2);
}

TEST(TuneToMidi, UnrolledTuneRepeatsOnlyTheLoopedPart) {
    Tune tune = ParseTune("loop 1\ntrack t program 1\nc4:4 d4:4 e4:4\n");
    Tune unrolled = UnrollTune(tune, 3);
    // One beat of opening is kept once, and the two looped beats, 960 ticks, are laid out three
    // times.
    EXPECT_EQ(unrolled.length, 480 + 3 * 960);
    EXPECT_EQ(unrolled.loopStart, 0);
    std::vector<int> keys, starts;
    for (const auto& n : unrolled.tracks[0].notes) {
        keys.push_back(n.key);
        starts.push_back(n.start);
    }
    // The copies of a looped note stand together, so the list isn't in order of start: d at 480,
    // 1440 and 2400 comes before e at 960.
    EXPECT_EQ(keys, (std::vector<int>{60, 62, 62, 62, 64, 64, 64}));
    EXPECT_EQ(starts, (std::vector<int>{0, 480, 1440, 2400, 960, 1920, 2880}));
}
