#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

using namespace Engine;

namespace {

std::size_t CountEntries(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(Files, ReplaceWritesAndOverwritesWithoutLeavingTemporaries) {
    TempFolder dir;
    auto path = dir / "nickname.txt";
    Files::Replace(path, "first");
    Files::Replace(path, std::string("sec\0nd", 6));
    EXPECT_EQ(Files::Read(path), std::string("sec\0nd", 6));
    EXPECT_EQ(CountEntries(dir.Path()), 1u);
}

TEST(Files, PrivateReplaceIsForTheOwnerAloneAlsoOverAPublicFile) {
    TempFolder dir;
    auto path = dir / "secret";
    Files::Replace(path, "readable by all");
    Files::ReplacePrivate(path, "key");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Files::Read(path), "key");
    EXPECT_EQ(CountEntries(dir.Path()), 1u);
}

// A save killed at any moment leaves the old file or the new one, whole. A writer process replaces the file over and
// over with one of two contents and is killed in the middle.
TEST(Files, KillDuringReplaceLeavesAWholeFile) {
    TempFolder dir;
    auto path = dir / "field_position.txt";
    const std::string first(1 << 20, 'a');
    const std::string second(1 << 20, 'b');
    Files::Replace(path, first);
    for (int round = 0; round < 5; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) Files::Replace(path, i % 2 ? first : second);
        }
        usleep(20000 + 7000 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        std::string left = Files::Read(path);
        EXPECT_TRUE(left == first || left == second) << "round " << round << ": " << left.size() << " bytes";
    }
}

// The disk fills up halfway through a save: the old file must survive whole and no temporary may be left behind.
TEST(Files, FullDiskKeepsTheOldFile) {
    TempFolder dir;
    auto path = dir / "status.json";
    Files::Replace(path, "old contents");
    // A file size limit makes write() fail as a full disk does, even for root.
    // Both go back as they were afterwards, for what runs after this test in the same process.
    auto* signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limit{4096, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    bool refused = false;
    try {
        Files::Replace(path, std::string(100000, 'x'));
    } catch (const Files::FileError& e) {
        refused = true;
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        EXPECT_EQ(e.Path(), path);
    }
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_TRUE(refused) << "a write past the limit was reported as done";
    EXPECT_EQ(Files::Read(path), "old contents");
    EXPECT_EQ(CountEntries(dir.Path()), 1u);
}

TEST(Files, UnusablePlacesGiveAnErrorNamingThePath) {
    TempFolder dir;
    Files::Replace(dir / "plain", "a file where a folder should be");
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        std::filesystem::path path;
        const char* why;
    };
    for (const Case& c :
         {Case{dir / "missing" / "save.json", "folder missing"}, Case{dir / "plain" / "save.json", "folder is a file"},
          Case{dir / "folder", "target is a folder"}}) {
        try {
            Files::Replace(c.path, "data");
            ADD_FAILURE() << c.why << ": no error";
        } catch (const Files::FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.path.string()), std::string::npos) << c.why << ": " << e.what();
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_EQ(CountEntries(dir.Path()), 2u) << "a temporary file was left behind";
    EXPECT_THROW(Files::Read(dir / "nothing"), Files::FileError);
    EXPECT_THROW(Files::Read(dir / "folder"), Files::FileError);
}

}  // namespace
