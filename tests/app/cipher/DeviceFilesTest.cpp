/*
 * Exercises the device id and the nickname that Utility keeps as small files, rid and nickname, in
 * the data folder. Each test gets its own temporary folder, set as the data folder before the body
 * runs, so both begin with neither file present. The tests look past the returned values at the
 * files themselves and, for the id, at the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/cipher/DeviceFiles.h"
#include "app/random/RandomFunctions.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

namespace {

class DeviceFilesTest : public testing::Test {
  protected:
    void SetUp() override { Engine::Paths::SetDataDir(dir_.Path()); }
    TempFolder dir_;
};

TEST_F(DeviceFilesTest, TheRandomIdIsMadeOncePrivatelyAndNeverLogged) {
    std::string logged;
    int token = Engine::Log::AddListener([&logged](Engine::Log::Level, std::string_view line) { logged += line; });
    // Taken before the id is made, so the comparison below shows whether making it drew from the
    // shared generator.
    auto global = Engine::Random::Global().GetState();

    EXPECT_EQ(Utility::GetRandID(), std::nullopt) << "no id: the first use of the game";
    Utility::TryGenRandID();
    auto id = Utility::GetRandID();
    ASSERT_TRUE(id);
    EXPECT_EQ(id->size(), 64u);
    EXPECT_EQ(id->find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat((dir_ / "rid").c_str(), &info), 0);
    // st_mode also carries the file type; the mask 0777 keeps the permission bits, and 0600 is
    // read and write for the owner.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Utility::TryGenRandID();
    EXPECT_EQ(Utility::GetRandID(), id) << "an existing id is never changed";
    EXPECT_EQ(Engine::Random::Global().GetState(), global) << "drawn from the system, not the shared generator";
    Engine::Log::RemoveListener(token);
    EXPECT_EQ(logged.find(*id), std::string::npos);

    Engine::Files::Remove(dir_ / "rid");
    Utility::TryGenRandID();
    EXPECT_NE(Utility::GetRandID(), id) << "a new installation gets a new id";
}

TEST_F(DeviceFilesTest, NicknameFallsBackToNoName) {
    EXPECT_EQ(Utility::GetNickname(), std::nullopt);
    Utility::SetNickname("Mira");
    EXPECT_EQ(Utility::GetNickname(), "Mira");
    Utility::SetNickname("");
    EXPECT_EQ(Utility::GetNickname(), "NoName");
    Utility::SetNickname(std::nullopt);
    EXPECT_EQ(Utility::GetNickname(), "NoName");
    EXPECT_EQ(Engine::Files::Read(dir_ / "nickname"), "NoName") << "no line end";
}

}  // namespace
