/*
 * Checks a cipher that turns text into base64 and back, against known cipher texts, expected
 * lengths and malformed input. A cipher is built from a string that needs at least 48 characters:
 * 32 of key, then 16 of vector.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "server/TextCipher.h"

using namespace Server;

namespace {

// Key, initialisation vector, then bytes that take no part.
const std::string kKeySource =
    "0123456789abcdef0123456789abcdef"
    "fedcba9876543210"
    "zyxwvutsrqponmlkjihgfe";

}  // namespace

// Reference cipher texts made with the openssl command line from the same key and vector.
TEST(TextCipher, MatchesReferenceCipherTexts) {
    TextCipher cipher(kKeySource);
    for (auto [plain, expected] : {std::pair<std::string, std::string>{"hello", "Q2nyUtEfyLk1S2lwg4e9gQ=="},
                                   {"", "BJiXSBVu/WANms7iJn3Mww=="},
                                   {"ようこそ", "VSplIe79nWEucQGZsOGOhg=="}}) {
        EXPECT_EQ(cipher.Encode(plain), expected) << plain;
        EXPECT_EQ(cipher.Decode(expected), plain) << plain;
    }
}

TEST(TextCipher, WholeBlockGainsAPaddingBlock) {
    TextCipher cipher(kKeySource);
    // Padding is added even to empty text: 0 bytes become one block of 16, which is 24 base64
    // characters, and 16 bytes become two blocks, 32 bytes and so 44 characters.
    EXPECT_EQ(cipher.Encode("").size(), 24u);
    EXPECT_EQ(cipher.Encode("0123456789abcdef").size(), 44u);
    std::string long_text(1000, 'x');
    EXPECT_EQ(cipher.Decode(cipher.Encode(long_text)), long_text);
}

TEST(TextCipher, RefusesWhatIsNoCipherText) {
    TextCipher cipher(kKeySource);
    std::string good = cipher.Encode("hello");
    // The last entry is well-formed base64 of a whole block, but made with another key and vector,
    // so its form alone does not rule it out.
    for (std::string bad : {std::string(""), std::string("abc"), std::string("Q2ny*tEfyLk1S2lwg4e9gQ=="),
                            std::string("Q2nyUtEfyLk1S2lw=4e9gQ=="), std::string("QUJD"),  // three bytes
                            TextCipher(std::string(48, 'k')).Encode("hello")}) {
        EXPECT_THROW(cipher.Decode(bad), CipherError) << bad;
    }
    EXPECT_THROW(TextCipher(std::string(47, 'k')), std::invalid_argument);
}
