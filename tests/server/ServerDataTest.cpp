/*
 * Checks that ServerData finds files inside its folder and tells a missing one from a refused
 * path. The fixture builds a small data folder with a file beside it and two links that lead out.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/io/Files.h"
#include "server/ServerData.h"

using namespace Server;
namespace fs = std::filesystem;

namespace {

class ServerDataTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hm-server-data-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        Engine::Files::CreateFolder(base_ / "data" / "en" / "info");
        Engine::Files::Replace(base_ / "data" / "en" / "info" / "notice.html", "notice");
        Engine::Files::Replace(base_ / "secret.txt", "secret");
        fs::create_symlink(base_ / "secret.txt", base_ / "data" / "leak.txt");
        // This link leads to a whole folder outside, so a path can leave through its middle part
        // and not just its last name.
        fs::create_symlink(base_, base_ / "data" / "up");
    }
    // remove_all deletes links without following them, so "up", which points back at base_, causes
    // no endless walk.
    void TearDown() override { fs::remove_all(base_); }
    fs::path base_;
};

}  // namespace

TEST_F(ServerDataTest, FindsFilesInsideOnly) {
    ServerData data(base_ / "data");
    EXPECT_EQ(data.Find("en/info/notice.html").lookup, ServerData::Lookup::Found);
    EXPECT_EQ(data.Read("en/info/notice.html"), "notice");
    // A folder is no file and counts as missing too.
    for (const char* missing : {"en/info/other.html", "en/info", "fr/info/notice.html"})
        EXPECT_EQ(data.Find(missing).lookup, ServerData::Lookup::Missing) << missing;
    // The form of a path is judged before its target: "en/./info/notice.html" would lead to an
    // existing file and is refused all the same, as are doubled slashes, backslashes and the empty
    // path.
    for (const char* refused : {"../secret.txt", "en/../../secret.txt", "en/./info/notice.html", "/etc/passwd",
                                "en//info/notice.html", "en\\info\\notice.html", "", "leak.txt", "up/secret.txt"})
        EXPECT_EQ(data.Find(refused).lookup, ServerData::Lookup::Refused) << refused;
    EXPECT_EQ(data.Read("leak.txt"), std::nullopt);
}
