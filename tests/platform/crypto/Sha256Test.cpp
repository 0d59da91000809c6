/*
 * Checks SHA-256 against published digests, both as hex and as 32 raw bytes, and that input is
 * read by its length.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Sha256.h"

using namespace Engine::Crypto;

TEST(Sha256, MatchesThePublishedDigests) {
    // The examples of FIPS 180-2, and the empty text.
    for (auto [text, hex] : {
             std::pair{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
             {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
             {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
         })
        EXPECT_EQ(Sha256Hex(text), hex) << text;
    std::string raw = Sha256("abc");
    ASSERT_EQ(raw.size(), 32u);
    // The first and last bytes match the two ends of the hex digest of "abc". Without the cast, a
    // signed char would make 0xba negative.
    EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0xbau);
    EXPECT_EQ(static_cast<unsigned char>(raw[31]), 0xadu);
    EXPECT_NE(Sha256Hex(std::string("a\0b", 3)), Sha256Hex("a")) << "bytes after a zero count";
}
