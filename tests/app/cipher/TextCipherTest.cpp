#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/cipher/Base64.h"
#include "app/cipher/CipherKey.h"
#include "app/cipher/TextCipher.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/io/TempFolder.h"

namespace {

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// 70 characters: the key "abc...345", the vector "ABC...NOP", and a tail that takes no part.
const std::string kKeySource = "abcdefghijklmnopqrstuvwxyz012345ABCDEFGHIJKLMNOPtail-takes-no-part-at-";

class TextCipherTest : public testing::Test {
  protected:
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

TEST(Base64, StandardVectorsAndRefusals) {
    for (auto [plain, text] : {std::pair{"", ""},
                               {"f", "Zg=="},
                               {"fo", "Zm8="},
                               {"foo", "Zm9v"},
                               {"foob", "Zm9vYg=="},
                               {"fooba", "Zm9vYmE="},
                               {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Quarn::Base64::Encode(plain), text);
        EXPECT_EQ(Quarn::Base64::Decode(text), plain);
    }
    EXPECT_EQ(Quarn::Base64::Decode("Zm9v\r\nYmFy"), "foobar");
    EXPECT_EQ(Quarn::Base64::Encode(std::string("\xfb\xff", 2)), "+/8=");
    for (const char* bad : {"Zm9", "Zm9v!A==", "Z=9v", "===="})
        EXPECT_THROW(Quarn::Base64::Decode(bad), Quarn::Base64::FormatError) << bad;
}

TEST(Aes256Cbc, MatchesThePublishedVector) {
    // The first block of the AES-256 CBC example of NIST SP 800-38A (F.2.5); padding adds one more block.
    std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    std::string cipher = Quarn::Cipher::EncryptAes256Cbc(key, iv, plain);
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(cipher.substr(0, 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(Quarn::Cipher::DecryptAes256Cbc(key, iv, cipher), plain);
}

TEST_F(TextCipherTest, RoundTripsAndPadsAWholeBlock) {
    Engine::Settings::Get().Override("cipher.key=" + kKeySource);
    for (std::string text : {"", "lat=37.7664,lon=-122.4481", "exactly16bytes!!", "ホロウメアの冒険者 ★"})
        EXPECT_EQ(Utility::Decode(Utility::Encode(text)), text);
    EXPECT_EQ(Utility::Encode("").size(), 24u) << "one block of padding";
    EXPECT_EQ(Utility::Encode("exactly16bytes!!").size(), 44u) << "32 bytes";
    EXPECT_EQ(Utility::Encode("same"), Utility::Encode("same")) << "the vector is fixed";

    // The key is the source's first 32 bytes and the vector the next 16.
    std::string expected = Quarn::Base64::Encode(
        Quarn::Cipher::EncryptAes256Cbc(kKeySource.substr(0, 32), kKeySource.substr(32, 16), "mail body"));
    EXPECT_EQ(Utility::Encode("mail body"), expected);
}

TEST_F(TextCipherTest, DamagedCipherTextsAreRefused) {
    Engine::Settings::Get().Override("cipher.key=" + kKeySource);
    EXPECT_THROW(Utility::Decode("not base64!"), Quarn::Base64::FormatError);
    EXPECT_THROW(Utility::Decode(Quarn::Base64::Encode("fifteen bytes..")), Utility::DecryptionError);
    // Twenty bytes end in twelve bytes of padding 0x0c; flipping the first block's last byte flips the text's last.
    std::string cipher = Quarn::Base64::Decode(Utility::Encode("twenty bytes of text"));
    ASSERT_EQ(cipher.size(), 32u);
    cipher[15] = static_cast<char>(cipher[15] ^ 0x55);
    EXPECT_THROW(Utility::Decode(Quarn::Base64::Encode(cipher)), Utility::DecryptionError);
}

TEST_F(TextCipherTest, TheKeySourceSettingIsSeventyPrintableCharacters) {
    auto& settings = Engine::Settings::Get();
    EXPECT_THROW(settings.Override("cipher.key=short"), Engine::SettingsError);
    EXPECT_THROW(settings.Override("cipher.key=" + std::string(69, 'a') + " "), Engine::SettingsError);
    ASSERT_EQ(kKeySource.size(), 70u);
    EXPECT_NO_THROW(settings.Override("cipher.key=" + kKeySource));
}

TEST_F(TextCipherTest, TheBuiltInServerGetsAPrivateKeyMadeOnce) {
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
