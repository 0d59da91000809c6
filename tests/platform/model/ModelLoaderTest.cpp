/*
 * Feeds YAML text straight to ParseModelDef, with a palette built in memory, so no model file is
 * read. Good text is checked field by field, including defaults and the reordering of parts.
 * Broken text goes through ErrorOf, which turns the thrown ModelError into a string that the
 * table-driven tests compare with the expected message and line.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/model/ModelLoader.h"

using namespace Engine;

namespace {

// Covers both colour sources: body takes "moss" from the model's own colors, arm takes "sand" from
// the palette. The first key leaves out ease and the second leaves out position, so the test can
// see what the loader makes of absent fields.
const char* kGood = R"(
palette: warm
colors:
  moss: "#363"
parts:
  - name: body
    shape: box
    size: [1, 2, 3]
    position: [0, 1, 0]
    color: moss
  - name: arm
    parent: body
    shape: cylinder
    radius: 0.1
    height: 0.5
    segments: 6
    offset: [0, -0.25, 0]
    rotation: [0, 0, 90]
    scale: 2
    color: sand
points:
  - name: hand
    parent: arm
    position: [0, -0.5, 0]
states:
  - name: wave
    length: 1.5
    loop: false
    keys:
      arm:
        - {time: 0, rotation: [0, 0, 0]}
        - {time: 0.5, rotation: [0, 0, 45], ease: linear}
)";

Palettes WarmPalette() {
    return {{"warm", ParsePalette("colors:\n  sand: \"#ff8000\"\n", "palettes/warm.yaml")}};
}

// Text that parses when it should not gives "(no error)", which matches no expected message, so
// the calling test fails. Exceptions of other types are not caught and reach the test framework.
std::string ErrorOf(const std::string& text) {
    try {
        ParseModelDef(text, "broken.yaml", WarmPalette());
    } catch (const ModelError& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(ModelLoader, ReadsEveryFieldOfAGoodModel) {
    ModelDef m = ParseModelDef(kGood, "imp.yaml", WarmPalette());
    // The name comes from the file name less its extension, as the YAML itself has no name field
    // at the top.
    EXPECT_EQ(m.name, "imp");
    ASSERT_EQ(m.parts.size(), 2u);
    const ModelPart& arm = m.parts[1];
    // A parent is an index into parts, here body at 0. Point parents and track parts below use the
    // same indices, with arm at 1.
    EXPECT_EQ(arm.parent, 0);
    EXPECT_EQ(arm.shape.kind, ModelShapeKind::Cylinder);
    EXPECT_EQ(arm.shape.segments, 6);
    EXPECT_FLOAT_EQ(arm.shape.offset.y, -0.25f);
    EXPECT_FLOAT_EQ(arm.rest.rotation.z, 90.0f);
    // One number in the YAML is spread over all three axes.
    EXPECT_EQ(arm.rest.scale, glm::vec3(2.0f));
    EXPECT_FLOAT_EQ(arm.color.r, 1.0f);  // from the palette
    // The green byte of "#ff8000" is 0x80, which is 128 of 255.
    EXPECT_NEAR(arm.color.g, 128.0f / 255.0f, 1e-6f);
    // Each digit of the short form is doubled: "#363" reads as "#336633", so green is 0x66.
    EXPECT_NEAR(m.parts[0].color.g, 0x66 / 255.0f, 1e-6f);  // from the model's own colours
    ASSERT_EQ(m.points.size(), 1u);
    EXPECT_EQ(m.points[0].parent, 1);
    const ModelState* wave = m.State("wave");
    ASSERT_NE(wave, nullptr);
    EXPECT_FALSE(wave->loop);
    EXPECT_FLOAT_EQ(wave->length, 1.5f);
    ASSERT_EQ(wave->tracks.size(), 1u);
    EXPECT_EQ(wave->tracks[0].part, 1);
    // A key that names no ease gets Smooth.
    EXPECT_EQ(wave->tracks[0].keys[0].ease, ModelEase::Smooth);
    EXPECT_EQ(wave->tracks[0].keys[1].ease, ModelEase::Linear);
    // A field the key does not give stays empty instead of becoming zero, so a key that only
    // rotates is not taken for a position of (0, 0, 0).
    EXPECT_FALSE(wave->tracks[0].keys[1].position.has_value());
}

TEST(ModelLoader, PutsParentsBeforeTheirChildren) {
    // Written child first, the reverse of what the loader must return: hand, arm, body come out as
    // body 0, arm 1, hand 2. Each parent then has a lower index than its child, so one forward
    // pass over parts meets every parent first.
    ModelDef m = ParseModelDef(R"(
parts:
  - {name: hand, parent: arm}
  - {name: arm, parent: body}
  - {name: body}
states:
  - name: s
    length: 1
    keys:
      hand: [{time: 0, position: [0, 1, 0]}]
)",
                               "order.yaml");
    ASSERT_EQ(m.parts.size(), 3u);
    EXPECT_EQ(m.parts[0].name, "body");
    EXPECT_EQ(m.parts[1].name, "arm");
    EXPECT_EQ(m.parts[2].name, "hand");
    EXPECT_EQ(m.parts[1].parent, 0);
    EXPECT_EQ(m.parts[2].parent, 1);
    // Hand was written at index 0 and ends at 2. A track that kept the written index would move
    // body instead.
    EXPECT_EQ(m.states[0].tracks[0].part, 2) << "keys follow the part to its new place";
}

// Each broken snippet must fail with a message naming the file, the entry and what is wrong.
TEST(ModelLoader, BrokenContentNamesFileAndEntry) {
    // A complete, valid shape, so that the extra field is the only thing wrong in the case using
    // it. Being a std::string, it also lets the literals around it be joined with +.
    const std::string box = "shape: box, size: [1, 1, 1], color: \"#ffffff\"";
    struct Case {
        std::string text;
        std::string message;
    };
    // Some cases turn on YAML's own rules. An unquoted #ffffff after a space starts a comment, so
    // that color is left empty. The value .nan is a YAML float, yet must be refused as a number.
    // The last case is a syntax error, so only the file and line are expected, not the wording
    // that follows.
    const Case cases[] = {
        {"parts: [{name: a, " + box + ", colour: red}]", "part 'a': unknown field 'colour'"},
        {"parts: [{name: a}]\nwobble: 1", "unknown field 'wobble'"},
        {"parts: [{name: a}, {name: a}]", "parts[1]: name 'a' is used twice"},
        {"parts: [{name: a}]\npoints: [{name: a}]", "points[0]: name 'a' is used twice"},
        {"parts: [{name: a, parent: ghost}]", "part 'a': no part named 'ghost'"},
        {"parts: [{name: a, parent: b}, {name: b, parent: a}]", "part 'a': its parents lead back to itself"},
        {"parts: [{name: a, parent: a}]", "part 'a': its parents lead back to itself"},
        {"parts: [{name: a, shape: box, size: [1, x, 1], color: \"#ffffff\"}]", "part 'a': 'size' must be a number"},
        {"parts: [{name: a, shape: box, size: [1, 1], color: \"#ffffff\"}]", "part 'a': 'size' must be three numbers"},
        {"parts: [{name: a, shape: box, size: [1, -1, 1], color: \"#ffffff\"}]",
         "part 'a': every side of 'size' must be more than 0"},
        {"parts: [{name: a, shape: sphere, radius: .nan, color: \"#ffffff\"}]", "part 'a': 'radius' must be a number"},
        {"parts: [{name: a, shape: cylinder, radius: 1, height: 1, segments: 2.5, color: \"#ffffff\"}]",
         "part 'a': 'segments' must be a whole number"},
        {"parts: [{name: a, shape: cylinder, radius: 1, height: 1, segments: 400, color: \"#ffffff\"}]",
         "part 'a': 'segments' must lie from 3 to 48"},
        {"parts: [{name: a, shape: blob, color: \"#ffffff\"}]", "part 'a': unknown shape 'blob'"},
        {"parts: [{name: a, shape: sphere, color: \"#ffffff\"}]", "part 'a': a sphere needs 'radius'"},
        {"parts: [{name: a, shape: sphere, radius: 1, size: [1, 1, 1], color: \"#ffffff\"}]",
         "part 'a': unknown field 'size'"},
        {"parts: [{name: a, shape: sphere, radius: 1}]", "part 'a': a part with a shape needs a 'color'"},
        {"parts: [{name: a, shape: sphere, radius: 1, color: mauve}]", "part 'a': no colour named 'mauve'"},
        {"parts:\n  - name: a\n    shape: sphere\n    radius: 1\n    color: #ffffff\n",
         "part 'a': 'color' must be a colour name"},
        {"palette: cold\nparts: [{name: a}]", "no palette named 'cold'"},
        {"colors: {red: \"#ff00\"}\nparts: [{name: a}]", "colour 'red': must be \"#rrggbb\""},
        {"parts: [{name: a, shape: extrude, depth: 1, outline: [[0, 0], [1, 1], [1, 0], [0, 1]], "
         "color: \"#ffffff\"}]",
         "part 'a': 'outline' crosses itself"},
        {"parts: [{name: a}]\nstates: [{name: s, length: 1, keys: {ghost: [{time: 0, scale: 1}]}}]",
         "state 's': keys: no part named 'ghost'"},
        {"parts: [{name: a}]\nstates: [{name: s, length: 1}, {name: s, length: 2}]",
         "state 's': the name is used twice"},
        {"parts: [{name: a}]\nstates: [{name: s, length: 0}]", "state 's': 'length' must be more than 0"},
        {"parts: [{name: a}]\nstates: [{name: s, length: 1, keys: {a: [{time: 1.5, scale: 1}]}}]",
         "state 's' keys 'a'[0]: 'time' must lie from 0 to 1"},
        {"parts: [{name: a}]\nstates: [{name: s, length: 1, keys: {a: [{time: 0.5, scale: 1}, {time: 0.5, scale: "
         "2}]}}]",
         "state 's' keys 'a'[1]: times must rise"},
        {"parts: [{name: a}]\nstates: [{name: s, length: 1, keys: {a: [{time: 0}]}}]",
         "state 's' keys 'a'[0]: a key needs a 'position', 'rotation' or 'scale'"},
        {"parts: [{name: a}]\nstates: [{name: s, length: 1, keys: {a: [{time: 0, scale: 1, ease: bouncy}]}}]",
         "state 's' keys 'a'[0]: 'ease' must be linear or smooth"},
        {"parts: [{name: a}]\nstates: [{name: s, length: 1, loop: maybe}]", "state 's': 'loop' must be true or false"},
        {"parts:\n  - name: a\n    name: b\n", "part 'a': field 'name' appears twice"},
        {"parts: [{name: a}\n", "broken.yaml:2: "},
    };
    for (const auto& c : cases) {
        std::string got = ErrorOf(c.text);
        // Searching backwards from position 0 can match only at the very start, so this tests that
        // the message begins with the file name.
        EXPECT_EQ(got.rfind("broken.yaml:", 0), 0u) << got;
        // The expected text is a fragment; the line number before it is left to the next test.
        EXPECT_NE(got.find(c.message), std::string::npos) << "for:\n" << c.text << "\ngot: " << got;
    }
}

// The line in a message is that of the value at fault, or else of the entry that holds it.
TEST(ModelLoader, MessagesGiveTheLine) {
    const std::string head = "parts:\n  - name: body\n  - name: arm\n    parent: body\n";
    struct Case {
        std::string tail;
        std::string message;
    };
    const Case cases[] = {
        {"    colour: red\n", "broken.yaml:5: part 'arm': unknown field 'colour'"},
        {"    position: [0, x, 0]\n", "broken.yaml:5: part 'arm': 'position' must be a number"},
        {"  - name: leg\n    parent: tail\n", "broken.yaml:5: part 'leg': no part named 'tail'"},
        {"states:\n  - name: s\n    length: 1\n    keys:\n      arm:\n        - {time: 0, scale: 1}\n"
         "        - {time: 2, scale: 1}\n",
         "broken.yaml:11: state 's' keys 'arm'[1]: 'time' must lie from 0 to 1"},
    };
    // Compares the whole message, so a wrong line number or any extra text fails.
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(head + c.tail), c.message) << head + c.tail;
}
