// The tune notation. One statement a line, '#' at the start of a word begins a comment, '|' bar lines are only
// for the reader:
//
//   tempo 96                       quarter notes per minute (20 to 400)
//   loop 16                        optional: the looped part starts at beat 16 (quarter notes from the start)
//   track flute program 74 volume 100 velocity 90     General MIDI program 1 to 128 as the GM list counts them
//   track beat drums volume 80    the percussion channel: a note's key picks the instrument
//     e5:4 g5:8 a:8 | b:2. r:4     note letter, # or b, octave (c4 is middle C), ':' note value, '.' dotted
//     [c4 e4 g4]:2                 a chord: the notes sound together for the value after the bracket
//     ( c d e f )x2                a repeat; it may span lines and nest
//
// A note value is 1 for a whole note, 4 for a quarter, 8 for an eighth; 3, 6 and 12 are triplets. Octave and value
// carry over from the previous note of the track; a track starts at octave 4 with quarter notes.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/audio/Tune.h"

namespace Engine {
namespace {

constexpr int kWhole = 4 * Tune::kTicksPerBeat;
// Notes and brackets of one track once its repeats are written out: hours of music, and still a small file.
constexpr std::size_t kMaxTokens = 200000;

struct Token {
    std::string text;
    int line;
};

struct TrackSource {
    TuneTrack track;
    int line = 0;
    std::vector<Token> body;
};

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        out.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

class Parser {
  public:
    explicit Parser(std::string_view source) : source_(source) {}

    [[noreturn]] void Fail(int line, std::string_view what) const { throw TuneError(source_, line, what); }

    int Number(int line, const std::string& text, int low, int high, std::string_view what) const {
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size())
            Fail(line, fmt::format("{} must be a number, not '{}'", what, text));
        if (value < low || value > high) Fail(line, fmt::format("{} must be {} to {}, not {}", what, low, high, value));
        return value;
    }

    // Splits brackets and bar lines from the words of a body line.
    void Tokenize(const std::string& word, int line, std::vector<Token>& out) const {
        std::size_t i = 0;
        while (i < word.size()) {
            char c = word[i];
            if (c == '|') {
                ++i;
            } else if (c == '[' || c == '(') {
                out.push_back({std::string(1, c), line});
                ++i;
            } else {
                std::size_t j = i + 1;
                while (j < word.size() && word[j] != '[' && word[j] != '(' && word[j] != ']' && word[j] != ')' &&
                       word[j] != '|')
                    ++j;
                // A closing bracket keeps what follows it (":2" or "x3") in its own token.
                if (c == ']' || c == ')') {
                    while (j < word.size() && word[j] != '[' && word[j] != '(' && word[j] != '|' && word[j] != ']' &&
                           word[j] != ')')
                        ++j;
                }
                out.push_back({word.substr(i, j - i), line});
                i = j;
            }
        }
    }

    // Unrolls repeat groups.
    std::vector<Token> Expand(const std::vector<Token>& in, std::size_t& pos, int depth) const {
        std::vector<Token> out;
        int openLine = pos > 0 ? in[pos - 1].line : 0;
        while (pos < in.size()) {
            const Token& t = in[pos++];
            if (t.text == "(") {
                auto inner = Expand(in, pos, depth + 1);
                const Token& close = in[pos - 1];
                int count = Number(close.line, close.text.substr(2), 1, 99, "a repeat count");
                if (out.size() + inner.size() * count > kMaxTokens)
                    Fail(close.line, "the repeats make the tune too long");
                for (int k = 0; k < count; ++k) out.insert(out.end(), inner.begin(), inner.end());
            } else if (t.text[0] == ')') {
                if (depth == 0) Fail(t.line, "')' without '('");
                if (t.text.size() < 3 || t.text[1] != 'x') Fail(t.line, "a repeat ends with ')x' and a count");
                return out;
            } else {
                out.push_back(t);
            }
        }
        if (depth > 0) Fail(openLine, "'(' is never closed");
        return out;
    }

    int NoteValue(int line, std::string_view text, int current) const {
        if (text.empty()) return current;
        if (text[0] != ':') Fail(line, fmt::format("unexpected '{}' after a note", text));
        bool dotted = text.back() == '.';
        std::string digits(text.substr(1, text.size() - 1 - (dotted ? 1 : 0)));
        int value = Number(line, digits, 1, 64, "a note value");
        if (kWhole % value != 0) Fail(line, fmt::format("there is no note value {}", value));
        int ticks = kWhole / value;
        return dotted ? ticks + ticks / 2 : ticks;
    }

    // Reads "c#5:8." style notes; returns the key, or -1 for a rest. Updates octave and value.
    int Note(const Token& t, int& octave, int& length, bool inChord) const {
        static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        std::string_view s = t.text;
        char letter = s[0];
        std::size_t i = 1;
        int key = -1;
        if (letter != 'r') {
            if (letter < 'a' || letter > 'g') Fail(t.line, fmt::format("'{}' is not a note", t.text));
            key = kSemitone[letter - 'a'];
            if (i < s.size() && (s[i] == '#' || s[i] == 'b')) key += s[i++] == '#' ? 1 : -1;
            if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) octave = s[i++] - '0';
            key += (octave + 1) * 12;
            if (key < 0 || key > 127) Fail(t.line, fmt::format("'{}' is out of range", t.text));
        }
        std::string_view rest = s.substr(i);
        if (inChord && !rest.empty()) Fail(t.line, "inside a chord the note value goes after the ']'");
        length = NoteValue(t.line, rest, length);
        return key;
    }

    void Play(TrackSource& src) const {
        std::size_t pos = 0;
        auto tokens = Expand(src.body, pos, 0);
        TuneTrack& track = src.track;
        int octave = 4, length = kWhole / 4, tick = 0;
        std::vector<int> chord;
        int chordLine = 0;
        bool inChord = false;
        for (const Token& t : tokens) {
            if (t.text == "[") {
                if (inChord) Fail(t.line, "a chord inside a chord");
                inChord = true;
                chord.clear();
                chordLine = t.line;
            } else if (t.text[0] == ']') {
                if (!inChord) Fail(t.line, "']' without '['");
                if (chord.empty()) Fail(t.line, "an empty chord");
                inChord = false;
                length = NoteValue(t.line, std::string_view(t.text).substr(1), length);
                for (int key : chord) track.notes.push_back({key, tick, length, 0});
                tick += length;
            } else {
                int key = Note(t, octave, length, inChord);
                if (inChord) {
                    if (key < 0) Fail(t.line, "a rest inside a chord");
                    chord.push_back(key);
                    continue;
                }
                if (key >= 0) track.notes.push_back({key, tick, length, 0});
                tick += length;
            }
        }
        if (inChord) Fail(chordLine, "'[' is never closed");
        for (auto& n : track.notes) n.velocity = velocity_;
        track.end = tick;
    }

    void Header(const std::vector<std::string>& w, int line, Tune& tune, std::vector<TrackSource>& tracks) {
        if (w[0] == "tempo") {
            if (w.size() != 2) Fail(line, "tempo takes one number");
            tune.tempo = Number(line, w[1], 20, 400, "the tempo");
        } else if (w[0] == "loop") {
            if (w.size() != 2) Fail(line, "loop takes one number of beats");
            loopBeat_ = Number(line, w[1], 0, 100000, "the loop start");
            loopLine_ = line;
        } else {
            TrackSource src;
            src.line = line;
            if (w.size() < 2) Fail(line, "a track needs a name");
            src.track.name = w[1];
            velocity_ = 96;
            bool hasProgram = false;
            for (std::size_t i = 2; i < w.size(); ++i) {
                const std::string& key = w[i];
                if (key == "drums") {
                    src.track.drums = true;
                    continue;
                }
                if (i + 1 >= w.size()) Fail(line, fmt::format("'{}' needs a value", key));
                const std::string& value = w[++i];
                if (key == "program") {
                    src.track.program = Number(line, value, 1, 128, "the program") - 1;
                    hasProgram = true;
                } else if (key == "volume") {
                    src.track.volume = Number(line, value, 0, 127, "the volume");
                } else if (key == "velocity") {
                    velocity_ = Number(line, value, 1, 127, "the velocity");
                } else {
                    Fail(line, fmt::format("unknown track setting '{}'", key));
                }
            }
            if (!hasProgram && !src.track.drums) Fail(line, "a track needs a program or 'drums'");
            trackVelocity_.push_back(velocity_);
            tracks.push_back(std::move(src));
        }
    }

    Tune Parse(std::string_view text) {
        Tune tune;
        std::vector<TrackSource> tracks;
        int line = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++line;
            auto w = Words(text.substr(start, end - start));
            start = end + 1;
            if (w.empty()) continue;
            if (w[0] == "tempo" || w[0] == "loop" || w[0] == "track") {
                Header(w, line, tune, tracks);
            } else {
                if (tracks.empty()) Fail(line, fmt::format("'{}' before the first track", w[0]));
                for (const auto& word : w) Tokenize(word, line, tracks.back().body);
            }
        }
        if (tracks.empty()) Fail(1, "a tune needs at least one track");
        int melodic = 0;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            velocity_ = trackVelocity_[i];
            Play(tracks[i]);
            if (tracks[i].track.notes.empty()) Fail(tracks[i].line, "the track has no notes");
            if (!tracks[i].track.drums && ++melodic > 15) Fail(tracks[i].line, "more than 15 tracks with a program");
            tune.length = std::max(tune.length, tracks[i].track.end);
            tune.tracks.push_back(std::move(tracks[i].track));
        }
        tune.loopStart = loopBeat_ * Tune::kTicksPerBeat;
        if (tune.loopStart >= tune.length && loopBeat_ > 0) Fail(loopLine_, "the loop starts after the tune ends");
        return tune;
    }

  private:
    std::string source_;
    int velocity_ = 96;
    std::vector<int> trackVelocity_;
    int loopBeat_ = 0;
    int loopLine_ = 0;
};

}  // namespace

TuneError::TuneError(std::string_view source, int line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: {}", source, line, what)), line_(line) {}

Tune ParseTune(std::string_view text, std::string_view source) {
    return Parser(source).Parse(text);
}

}  // namespace Engine
