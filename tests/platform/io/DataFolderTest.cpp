/*
 * Checks that holding the data folder's lock keeps out a second holder and sweeps up stale
 * temporaries, and that the default folder is worked out from the environment. The lock tests work
 * in a TempFolder of their own, while the last test changes the environment variables of the whole
 * process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/io/DataFolder.h"
#include "platform/io/TempFolder.h"

using namespace Engine;

namespace {

TEST(DataFolderLock, TakingItClearsTemporariesOfInterruptedSaves) {
    TempFolder dir;
    // Only the first name has the full shape, a dot, the file name, number-number and .tmp;
    // ".a.12-x.tmp" fails on the x and must survive.
    for (const char* name : {".StartUpCount.json.4242-0.tmp", ".tmp", ".notes.tmp", "keep.json", ".a.12-x.tmp"})
        Files::Replace(dir / name, "x");
    DataFolderLock lock(dir.Path());
    std::vector<std::string> left;
    for (auto& item : std::filesystem::directory_iterator(dir.Path())) left.push_back(item.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".a.12-x.tmp", ".lock", ".notes.tmp", ".tmp", "keep.json"}));
}

TEST(DataFolderLock, RefusesASecondHolderUntilTheFirstLetsGo) {
    TempFolder dir;
    // Neither level exists yet, so taking the lock has to create both.
    auto data = dir / "new" / "data";
    {
        DataFolderLock first(data);
        EXPECT_TRUE(std::filesystem::is_directory(data));
        try {
            DataFolderLock second(data);
            FAIL() << "two holders of one data folder";
        } catch (const Files::FileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "another copy of the game is already using the data folder " + data.string());
        }
    }
    EXPECT_NO_THROW(DataFolderLock again(data));
}

TEST(DataFolder, DefaultFollowsXdgDataHome) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/srv/share", 1);
    EXPECT_EQ(DefaultDataFolder(), "/srv/share/hollowmere");
    setenv("XDG_DATA_HOME", "relative/share", 1);  // ignored, as the standard says
    EXPECT_EQ(DefaultDataFolder(), "/home/player/.local/share/hollowmere");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataFolder(), "/home/player/.local/share/hollowmere");
}

}  // namespace
