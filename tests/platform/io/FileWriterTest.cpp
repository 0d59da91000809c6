/*
 * Exercises the queued file operations, which are asked for on one thread and waited for with
 * WaitForWrites. One test mixes writes and removals of two paths and compares the end state with
 * the last step asked; the other makes a write fail and watches the log. Results are read only
 * after the wait, since until then an operation may still be pending.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/FileWriter.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

using namespace Engine;

namespace {

TEST(FileWriter, WritesAndRemovalsOfAPathLandInTheOrderAsked) {
    TempFolder dir;
    const auto place = dir / "location";
    const auto other = dir / "lastlocation";
    struct Case {
        std::vector<std::string> steps;  // "-" removes, anything else is written
        // No value means the file must be gone at the end.
        std::optional<std::string> left;
    };
    const Case cases[] = {
        {{"1", "2", "3"}, "3"},
        {{"1", "-"}, std::nullopt},
        {{"1", "-", "3"}, "3"},
        {{"-", "-"}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The folder is shared by all cases, so a file left by the one before would hide a lost
        // write.
        Files::Remove(place);
        for (const std::string& step : c.steps) {
            if (step == "-")
                Files::RemoveLater(place);
            else
                Files::ReplaceLater(place, step);
            // A second path is written between the steps: for "1", "-" it must end as "other -",
            // whatever happens to the first.
            Files::ReplaceLater(other, "other " + step);
        }
        Files::WaitForWrites();
        if (c.left)
            EXPECT_EQ(Files::Read(place), *c.left) << c.steps.size();
        else
            EXPECT_FALSE(Files::Exists(place)) << c.steps.size();
        EXPECT_EQ(Files::Read(other), "other " + c.steps.back());
    }
    // Only the files themselves: no temporary is left behind.
    std::size_t entries = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.Path())) ++entries;
    EXPECT_EQ(entries, 1u + (Files::Exists(place) ? 1u : 0u));
}

TEST(FileWriter, AWriteThatFailsIsLoggedOnTheAskingThread) {
    TempFolder dir;
    std::vector<std::string> warnings;
    const auto asker = std::this_thread::get_id();
    bool elsewhere = false;
    // The listener holds references to the locals above, so it must be removed before they go out
    // of scope.
    int token = Log::AddListener([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Warning) return;
        warnings.emplace_back(line);
        elsewhere = elsewhere || std::this_thread::get_id() != asker;
    });
    Files::ReplaceLater(dir / "missing folder" / "location", "x");
    // Queued behind the failing write, to show that one failure doesn't stop those after it.
    Files::ReplaceLater(dir / "location", "kept");
    Files::WaitForWrites();
    Log::RemoveListener(token);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("missing folder"), std::string::npos) << warnings[0];
    EXPECT_FALSE(elsewhere);
    EXPECT_EQ(Files::Read(dir / "location"), "kept");
}

}  // namespace
