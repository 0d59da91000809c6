/*
 * Exercises Encode and Decode together with the setting and the key file that supply their key. A
 * test either overrides cipher.key or leaves it out, in which case the first Encode makes a key
 * file in the data folder. Settings are shared by the whole process, so the fixture resets them on
 * both sides of a test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/cipher/CipherKey.h"
#include "app/cipher/TextCipher.h"
#include "platform/core/Paths.h"
#include "platform/crypto/Aes256Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"

namespace {

// 70 characters: the key "abc...345", the vector "ABC...NOP", and a tail that takes no part.
const std::string kKeySource = "abcdefghijklmnopqrstuvwxyz012345ABCDEFGHIJKLMNOPtail-takes-no-part-at-";

class TextCipherTest : public testing::Test {
  protected:
    // Reset comes first to drop what an earlier test left. The two declarations must then run
    // before a test body, because an override of an undeclared name throws.
    void SetUp() override {
        Engine::Paths::SetDataDir(dir_.Path());
        auto& settings = Engine::Settings::Get();
        settings.Reset();
        Engine::DeclarePlatformSettings(settings);
        Quarn::Cipher::DeclareSettings(settings);
    }
    void TearDown() override { Engine::Settings::Get().Reset(); }
    TempFolder dir_;
};

TEST_F(TextCipherTest, RoundTripsAndPadsAWholeBlock) {
    Engine::Settings::Get().Override("cipher.key=" + kKeySource);
    for (std::string text : {"", "lat=37.7664,lon=-122.4481", "exactly16bytes!!", "ホロウメアの冒険者 ★"})
        EXPECT_EQ(Utility::Decode(Utility::Encode(text)), text);
    EXPECT_EQ(Utility::Encode("").size(), 24u) << "one block of padding";
    // The text fills its block exactly, so padding adds another: 16 bytes become 32. Base64 writes
    // three bytes as four characters and rounds up, so 32 bytes give 11 groups, or 44 characters.
    EXPECT_EQ(Utility::Encode("exactly16bytes!!").size(), 44u) << "32 bytes";
    EXPECT_EQ(Utility::Encode("same"), Utility::Encode("same")) << "the vector is fixed";

    // The key is the source's first 32 bytes and the vector the next 16.
    std::string expected = Engine::Crypto::Base64Encode(
        Engine::Crypto::EncryptAes256Cbc(kKeySource.substr(0, 32), kKeySource.substr(32, 16), "mail body"));
    EXPECT_EQ(Utility::Encode("mail body"), expected);
}

TEST_F(TextCipherTest, DamagedCipherTextsAreRefused) {
    Engine::Settings::Get().Override("cipher.key=" + kKeySource);
    EXPECT_THROW(Utility::Decode("not base64!"), Engine::Crypto::Base64Error);
    // Valid Base64, but fifteen bytes are no whole number of 16-byte blocks, so the refusal comes
    // from the decryption and not from the decoding.
    EXPECT_THROW(Utility::Decode(Engine::Crypto::Base64Encode("fifteen bytes..")), Engine::Crypto::DecryptError);
    // Twenty bytes end in twelve bytes of padding 0x0c; flipping the first block's last byte flips the text's last.
    std::string cipher = Engine::Crypto::Base64Decode(Utility::Encode("twenty bytes of text"));
    ASSERT_EQ(cipher.size(), 32u);
    // In CBC mode a changed bit in one block changes the same bit in the next block's text. The
    // last padding byte becomes 0x0c ^ 0x55 = 0x59, or 89, which is no possible padding length for
    // a 16-byte block.
    cipher[15] = static_cast<char>(cipher[15] ^ 0x55);
    EXPECT_THROW(Utility::Decode(Engine::Crypto::Base64Encode(cipher)), Engine::Crypto::DecryptError);
}

TEST_F(TextCipherTest, TheKeySourceSettingIsSeventyPrintableCharacters) {
    auto& settings = Engine::Settings::Get();
    EXPECT_THROW(settings.Override("cipher.key=short"), Engine::SettingsError);
    // 69 letters and a space have the right length, so this refusal shows that the characters are
    // checked as well as the count.
    EXPECT_THROW(settings.Override("cipher.key=" + std::string(69, 'a') + " "), Engine::SettingsError);
    ASSERT_EQ(kKeySource.size(), 70u);
    EXPECT_NO_THROW(settings.Override("cipher.key=" + kKeySource));
}

TEST_F(TextCipherTest, TheBuiltInServerGetsAPrivateKeyMadeOnce) {
    // No cipher.key is set and the server is left at its default, so this call makes the key file
    // as a side effect.
    std::string text = Utility::Encode("hello");
    auto file = dir_ / Quarn::Cipher::kKeyFileName;
    ASSERT_TRUE(Engine::Files::Exists(file));
    std::string kept = Engine::Files::Read(file);
    EXPECT_EQ(kept.size(), 70u);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "readable by the player alone";
    EXPECT_EQ(Utility::Decode(text), "hello");
    EXPECT_EQ(Quarn::Cipher::KeySource(), kept) << "made once, then kept";
    EXPECT_NE(kept, kKeySource);
}

TEST_F(TextCipherTest, ARealServerWithoutAKeyIsAnErrorAndWritesNothing) {
    Engine::Settings::Get().Override("server.host=game.example.org");
    EXPECT_THROW(Utility::Encode("hello"), std::runtime_error);
    EXPECT_FALSE(Engine::Files::Exists(dir_ / Quarn::Cipher::kKeyFileName));
}

}  // namespace
