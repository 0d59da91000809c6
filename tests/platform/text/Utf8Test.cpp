/*
 * Pins down how the UTF-8 helpers treat good and broken bytes. Decoding does not fail on malformed
 * input but puts U+FFFD in its place, and Length and IsValid have to agree with what Decode finds.
 * Named cases cover the kinds of damage one by one, then random bytes check the same rules
 * together.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/text/Utf8.h"

using namespace Engine;

namespace {

constexpr char32_t R = Utf8::kReplacement;

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
        bool valid;
    };
    // Each malformed byte gets a replacement of its own: E6 97 followed by "A" gives R, R, A, so
    // the good letter after the damage is kept. The literals are split before "A" and "b" because
    // a hex escape takes in all the hex digits that follow it.
    const Case cases[] = {
        {"empty", "", U"", true},
        {"ascii", "abc", U"abc", true},
        {"two bytes", "\xC3\xA9", U"\u00E9", true},
        {"kana and kanji", "\xE3\x81\x82\xE6\xBC\xA2", U"\u3042\u6F22", true},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600", true},
        {"a real U+FFFD", "\xEF\xBF\xBD", U"\uFFFD", true},
        {"lone continuation", "\x80", {R}, false},
        {"lead byte cut off", "\xE6\x97", {R, R}, false},
        {"cut off before ascii",
         "\xE6\x97"
         "A",
         {R, R, U'A'},
         false},
        {"overlong slash", "\xC0\xAF", {R, R}, false},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}, false},
        {"surrogate", "\xED\xA0\x80", {R, R, R}, false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, false},
        {"never a lead byte",
         "a\xFF"
         "b",
         {U'a', R, U'b'},
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.bytes), c.decoded) << c.name;
        EXPECT_EQ(Utf8::IsValid(c.bytes), c.valid) << c.name;
        EXPECT_EQ(Utf8::Length(c.bytes), c.decoded.size()) << c.name;
        // Malformed input cannot make the round trip, since its replacements encode as EF BF BD
        // and not as the bytes they stand for.
        if (c.valid) {
            EXPECT_EQ(Utf8::Encode(c.decoded), c.bytes) << c.name;
        }
    }
}

TEST(Utf8, EncodesOnlyScalarValues) {
    EXPECT_EQ(Utf8::Encode(U"\u3042"), "\xE3\x81\x82");
    // A surrogate and a value past U+10FFFF; each comes out as one encoded U+FFFD, three bytes
    // long.
    std::u32string bad = {0xD800, 0x110000};
    EXPECT_EQ(Utf8::Encode(bad), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, TruncatesAtCodePointBoundaries) {
    const std::string nihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // three kanji, three bytes each
    // Eight bytes would end inside the third kanji, so the cut falls back to the end of the
    // second, at six.
    EXPECT_EQ(Utf8::TruncateBytes(nihongo, 8), nihongo.substr(0, 6));
    EXPECT_EQ(Utf8::TruncateBytes(nihongo, 2), "");
    EXPECT_EQ(Utf8::TruncateBytes(nihongo, 100), nihongo);
    EXPECT_EQ(Utf8::TruncateBytes("a\xE6\x97\xA5", 3), "a");
    EXPECT_EQ(Utf8::TruncateCodePoints(nihongo, 2), nihongo.substr(0, 6));
    // A malformed byte counts as one code point and is returned as it was, not replaced.
    EXPECT_EQ(Utf8::TruncateCodePoints("\xFF\xE6\x97\xA5", 1), "\xFF");
    EXPECT_EQ(Utf8::TruncateCodePoints("ab", 5), "ab");
}

// Random bytes stand for whatever a server or a damaged file may send.
TEST(Utf8, RandomBytesNeverStallOrEscape) {
    // The fixed seed makes a failing string come up again on the next run.
    Random random(2024);
    for (int n = 0; n < 2000; ++n) {
        std::string bytes;
        int length = random.Range(0, 24);
        for (int i = 0; i < length; ++i) bytes.push_back(static_cast<char>(random.Range(0, 256)));
        std::u32string decoded = Utf8::Decode(bytes);
        ASSERT_LE(decoded.size(), bytes.size());
        EXPECT_EQ(Utf8::Length(bytes), decoded.size());
        std::string clean = Utf8::Sanitize(bytes);
        EXPECT_TRUE(Utf8::IsValid(clean));
        // Sanitizing may lengthen the text, as one bad byte becomes three, but must not change
        // what it decodes to.
        EXPECT_EQ(Utf8::Decode(clean), decoded);
        for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
            std::string_view head = Utf8::TruncateBytes(clean, cut);
            ASSERT_LE(head.size(), cut);
            EXPECT_TRUE(Utf8::IsValid(head));
        }
    }
}

}  // namespace
