#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/io/DataFolder.h"
#include "platform/io/TempFolder.h"

using namespace Engine;

namespace {

TEST(DataFolderLock, RefusesASecondHolderUntilTheFirstLetsGo) {
    TempFolder dir;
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
