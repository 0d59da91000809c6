/*
 * Checks how ParseTune turns the text notation into tracks of notes with a key, a start and a
 * length in ticks. Expected times are written as fractions of Q, so they read as beats. Good input
 * is compared note by note through ExpectNotes, and bad input must raise a TuneError that carries
 * the file name, the line and the reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/Tune.h"

using namespace Engine;

namespace {

constexpr int Q = Tune::kTicksPerBeat;  // a quarter note

struct Expected {
    int key, start, length;
};

void ExpectNotes(const TuneTrack& track, const std::vector<Expected>& expected) {
    // A wrong count leaves this helper before the loop could index past the shorter list; the
    // calling test still goes on.
    ASSERT_EQ(track.notes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(track.notes[i].key, expected[i].key) << "note " << i;
        EXPECT_EQ(track.notes[i].start, expected[i].start) << "note " << i;
        EXPECT_EQ(track.notes[i].length, expected[i].length) << "note " << i;
    }
}

}  // namespace

TEST(TuneParser, ReadsNotesRestsChordsAndRepeats) {
    Tune tune = ParseTune(R"(
        # a comment line
        tempo 90
        loop 2
        track lead program 74 volume 80 velocity 70   # flute
          c4 e:8 g:8. | r:16 bb3:2   # octave and value carry over
          [c4 e g]:2 ( f#5:8 )x2
        track kit drums
          c2:1
    )");
    EXPECT_EQ(tune.tempo, 90);
    // The loop point is given in beats and kept in ticks.
    EXPECT_EQ(tune.loopStart, 2 * Q);
    ASSERT_EQ(tune.tracks.size(), 2u);
    const TuneTrack& lead = tune.tracks[0];
    EXPECT_EQ(lead.program, 73);  // GM lists count from 1
    EXPECT_EQ(lead.volume, 80);
    EXPECT_EQ(lead.notes[0].velocity, 70);
    // The start of a note is the sum of the values before it; the bar sign takes no time. The flat
    // b starts at 1 + 1/2 + 3/4 + 1/4 = 2.5 beats, and the three chord notes share the start 4.5.
    ExpectNotes(lead, {{60, 0, Q},
                       {64, Q, Q / 2},
                       {67, Q + Q / 2, Q * 3 / 4},
                       {58, Q * 9 / 4 + Q / 4, 2 * Q},  // after a sixteenth rest
                       {60, Q * 9 / 2, 2 * Q},
                       {64, Q * 9 / 2, 2 * Q},
                       {67, Q * 9 / 2, 2 * Q},
                       {78, Q * 13 / 2, Q / 2},
                       {78, Q * 7, Q / 2}});
    EXPECT_EQ(lead.end, Q * 15 / 2);
    EXPECT_TRUE(tune.tracks[1].drums);
    ExpectNotes(tune.tracks[1], {{36, 0, 4 * Q}});
    // The longest track sets the length: the lead's 7.5 beats against 4 for the drums.
    EXPECT_EQ(tune.length, Q * 15 / 2);
    EXPECT_NEAR(tune.LengthSeconds(), 7.5 * 60.0 / 90.0, 1e-9);
}

TEST(TuneParser, TripletsNestedRepeatsAndRepeatsAcrossLines) {
    Tune tune = ParseTune("track t program 1\n( c:12 d e ( g:4 )x2\n)x3\n");
    const auto& notes = tune.tracks[0].notes;
    // A pass has three triplet notes and two quarters, so three passes make 15 notes, and 3 x 3 =
    // 9 beats.
    ASSERT_EQ(notes.size(), 15u);
    EXPECT_EQ(notes[0].length, Q / 3);
    EXPECT_EQ(notes[3].start, Q);
    EXPECT_EQ(notes[5].start, 3 * Q);  // the second pass starts after one beat of triplets and two quarters
    EXPECT_EQ(tune.length, 9 * Q);
}

// Each text must fail with its own message at its own line. An unclosed bracket is reported where
// it was opened, and a track without notes at the line that declares it, even when the parser has
// read further by then.
TEST(TuneParser, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"c4", 1, "before the first track"},
        {"tempo 10\ntrack t program 1\nc", 1, "the tempo must be 20 to 400"},
        {"tempo fast", 1, "must be a number"},
        {"track t\nc", 1, "needs a program or 'drums'"},
        {"track t program 0\nc", 1, "the program must be 1 to 128"},
        {"track t program 1 colour 3\nc", 1, "unknown track setting"},
        {"track t program 1\n\nc h", 3, "'h' is not a note"},
        {"track t program 1\nc:7", 2, "there is no note value 7"},
        {"track t program 1\nc9 a9", 2, "out of range"},
        {"track t program 1\n[c e:8]:2", 2, "value goes after the ']'"},
        {"track t program 1\n[c r]", 2, "a rest inside a chord"},
        {"track t program 1\n[c e\ng", 2, "'[' is never closed"},
        {"track t program 1\nc ]", 2, "']' without '['"},
        {"track t program 1\n( c d\ne\n", 2, "'(' is never closed"},
        {"track t program 1\nc )x2", 2, "')' without '('"},
        {"track t program 1\n( c )2", 2, "a repeat ends with ')x'"},
        {"track t program 1\n( c )x0", 2, "a repeat count must be 1 to 99"},
        {"track t program 1\n\ntrack u program 2\nc", 1, "the track has no notes"},
        {"loop 4\ntrack t program 1\nc d", 1, "the loop starts after the tune ends"},
        {"# nothing\n", 1, "at least one track"},
        {"track t program 1\n((((c d)x99)x99\n)x99)x99", 3, "the repeats make the tune too long"},
    };
    for (const Case& c : cases) {
        try {
            ParseTune(c.text, "song.tune");
            // Not fatal, so the remaining cases are still tried.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const TuneError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.text;
            std::string what = e.what();
            // Searching backwards from position 0 can only match at the very start, which makes
            // this a test of the prefix.
            EXPECT_EQ(what.rfind("song.tune:" + std::to_string(c.line) + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}
