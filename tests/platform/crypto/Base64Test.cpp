/*
 * Checks Base64 in both directions with one table, then the line breaks the decoder skips and the
 * texts it refuses with Base64Error.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"

using namespace Engine::Crypto;

TEST(Base64, StandardVectorsAndRefusals) {
    for (auto [plain, text] : {std::pair{"", ""},
                               {"f", "Zg=="},
                               {"fo", "Zm8="},
                               {"foo", "Zm9v"},
                               {"foob", "Zm9vYg=="},
                               {"fooba", "Zm9vYmE="},
                               {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64Encode(plain), text);
        EXPECT_EQ(Base64Decode(text), plain);
    }
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), "foobar");
    // The bits of fb ff split into 62, 63 and 60, which reaches the last two signs of the
    // alphabet, '+' and '/'.
    EXPECT_EQ(Base64Encode(std::string("\xfb\xff", 2)), "+/8=");
    // In order: a short group, a foreign sign, padding inside a group, padding alone, data after
    // padding, and the URL-safe signs.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Z=9v", "====", "Zg==Zm9v", "Zm9v-_8="})
        EXPECT_THROW(Base64Decode(bad), Base64Error) << bad;
}
