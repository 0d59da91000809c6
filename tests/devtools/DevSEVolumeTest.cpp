/*
 * Checks the two static helpers behind the sound volume screen: stepping through a list index and
 * listing a folder's playable sounds by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "devtools/DevSEVolume.h"
#include "platform/io/TempFolder.h"

using Quarn::Dev::DevSEVolume;

TEST(DevSEVolume, IndexButtonsWrapPastEitherEnd) {
    // One step below 0 must give the last index, 4 of 5, where a plain remainder would give -1.
    // With a count of 0 the index stays 0 and nothing is divided by it.
    for (auto [index, step, count, next] : {std::tuple{0, -1, 5, 4},
                                            {4, 1, 5, 0},
                                            {2, 1, 5, 3},
                                            {3, -1, 5, 2},
                                            {0, 1, 1, 0},
                                            {0, -1, 1, 0},
                                            {0, -1, 0, 0},
                                            {0, 1, 0, 0}})
        EXPECT_EQ(DevSEVolume::StepIndex(index, step, count), next) << index << " " << step << " of " << count;
}

TEST(DevSEVolume, NamesAreThePlayableFilesWithoutTheirExtensionEachOnce) {
    TempFolder folder;
    for (const char* file : {"walk.wav", "ng1.ogg", "ng1.wav", "walk.json", "notes.txt", "Special & Powerup (31).wav"})
        std::ofstream(folder / file) << "x";
    // A folder is not a sound, even with a playable extension.
    std::filesystem::create_directory(folder / "nested.wav");
    // ng1 exists as .ogg and .wav but appears once. The order is by character code, so the capital
    // S comes before the small letters.
    EXPECT_EQ(DevSEVolume::ResourceNames(folder.Path(), {".wav", ".ogg"}),
              (std::vector<std::string>{"Special & Powerup (31)", "ng1", "walk"}));
    EXPECT_TRUE(DevSEVolume::ResourceNames(folder / "missing", {".wav"}).empty());
}
