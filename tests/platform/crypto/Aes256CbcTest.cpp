/*
 * Checks AES-256-CBC encryption and decryption against a published vector, by round trips, and
 * with input that has to be refused. The tests share one key and one IV, decoded from hex during
 * static initialisation and never changed, so they can run in any order. Two kinds of refusal are
 * told apart: DecryptError for ciphertext that does not decrypt, std::invalid_argument for a key
 * or IV of the wrong size.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/CryptoError.h"

using namespace Engine::Crypto;

namespace {

// Reads two digits per byte, so "0f10" gives the bytes 15 and 16. The bound i + 1 < size leaves
// out a last digit without a partner.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

const std::string kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string kIv = FromHex("000102030405060708090a0b0c0d0e0f");

}  // namespace

TEST(Aes256Cbc, MatchesThePublishedVector) {
    // The AES-256 CBC example of NIST SP 800-38A (F.2.5): four chained blocks; padding adds a fifth.
    std::string plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    std::string cipher = EncryptAes256Cbc(kKey, kIv, plain);
    ASSERT_EQ(cipher.size(), 80u);
    // The first block depends on the key, the IV and the cipher but not on earlier ciphertext; if
    // it matches and the next check fails, look at the chaining.
    EXPECT_EQ(cipher.substr(0, 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(cipher.substr(0, 64), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"));
    EXPECT_EQ(DecryptAes256Cbc(kKey, kIv, cipher), plain);
}

TEST(Aes256Cbc, RoundTripsEveryLengthWithOneToSixteenBytesOfPadding) {
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        std::string plain(length, '\0');
        // The cast keeps the low eight bits, so i = 37 (259) gives 3. Zero bytes occur too, which
        // a text cut at a zero would not survive.
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<char>(i * 7);
        std::string cipher = EncryptAes256Cbc(kKey, kIv, plain);
        // Whole blocks still gain a block: length 15 gives 16 bytes, length 16 gives 32.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(DecryptAes256Cbc(kKey, kIv, cipher), plain) << length;
    }
}

// Two whole blocks enciphered and cut before the padding block, so that the second block is the padding the
// decipher sees: each case chooses how that block ends.
TEST(Aes256Cbc, ChecksThePadding) {
    struct Case {
        std::string tail;
        std::size_t kept;  // plain bytes left; 0 for a refusal
    };
    // The zero byte uses the counted constructor because "\0" as a C string would be empty.
    // Refused are a count of 0, a count of 17 (over one block), and runs whose bytes differ from
    // the last one.
    for (const auto& [tail, kept] :
         {Case{"\x01", 31}, Case{"\x02\x02", 30}, Case{std::string(16, '\x10'), 16}, Case{std::string(1, '\0'), 0},
          Case{"\x11", 0}, Case{"\x01\x02", 0}, Case{"\x03\x04\x03", 0}}) {
        std::string plain = std::string(32 - tail.size(), 'p') + tail;
        // CBC decrypts a block from itself and the one before, so dropping the third block leaves
        // the first two readable.
        std::string cut = EncryptAes256Cbc(kKey, kIv, plain).substr(0, 32);
        if (kept == 0) {
            EXPECT_THROW(DecryptAes256Cbc(kKey, kIv, cut), DecryptError) << tail.size() << " bytes of tail";
        } else {
            EXPECT_EQ(DecryptAes256Cbc(kKey, kIv, cut), plain.substr(0, kept)) << tail.size() << " bytes of tail";
        }
    }
}

TEST(Aes256Cbc, RefusesPartBlocksAndWrongSizes) {
    std::string cipher = EncryptAes256Cbc(kKey, kIv, "some text");
    // Length 0 is refused as well, since even an empty text encrypts to one block.
    for (std::size_t length : {0u, 15u, 17u})
        EXPECT_THROW(DecryptAes256Cbc(kKey, kIv, std::string(length, 'c')), DecryptError) << length;
    EXPECT_THROW(DecryptAes256Cbc(kKey, kIv, cipher + "x"), DecryptError);
    EXPECT_THROW(EncryptAes256Cbc(kKey.substr(1), kIv, "x"), std::invalid_argument);
    EXPECT_THROW(DecryptAes256Cbc(kKey, kIv + "x", cipher), std::invalid_argument);
}
