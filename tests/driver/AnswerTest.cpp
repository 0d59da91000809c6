/*
 * Pins the one-line JSON answers and the frame time summary, whose Take also empties the collected
 * samples.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/driver/Answer.h"
#include "tools/driver/FrameStats.h"

namespace Driver {
namespace {

TEST(Answer, IsOneLineOfJsonWithOkFirst) {
    EXPECT_EQ(OkAnswer(), R"({"ok":true})");
    // ordered_json keeps the order written here; a plain json object would sort the keys and put
    // frames before scene.
    nlohmann::ordered_json fields = {{"scene", "Title"}, {"frames", 3}, {"text", "line\nbreak"}};
    EXPECT_EQ(OkAnswer(fields), R"({"ok":true,"scene":"Title","frames":3,"text":"line\nbreak"})");
    EXPECT_EQ(ErrorAnswer("nothing shows \"Start\""), R"({"ok":false,"error":"nothing shows \"Start\""})");
    // Broken UTF-8 from a term must not end the run.
    EXPECT_EQ(ErrorAnswer("bad \xff byte"), "{\"ok\":false,\"error\":\"bad \xef\xbf\xbd byte\"}");
}

TEST(FrameStats, SummarisesByNearestRankAndStartsAfresh) {
    FrameStats stats;
    for (int i = 100; i >= 1; --i) stats.Add(i);  // 1 to 100 ms, in any order
    FrameStats::Summary s = stats.Take();
    EXPECT_EQ(s.frames, 100);
    // Of the 100 sorted values the median is rank 0.5 * 100 = 50 and p99 is rank 0.99 * 100 = 99,
    // with no averaging of neighbours.
    EXPECT_EQ(s.medianMs, 50);
    EXPECT_EQ(s.p99Ms, 99);
    EXPECT_EQ(s.maxMs, 100);

    EXPECT_EQ(stats.Take().frames, 0) << "since the last summary";
    stats.Add(7);
    s = stats.Take();
    EXPECT_EQ(s.medianMs, 7);
    EXPECT_EQ(s.p99Ms, 7);
    EXPECT_GT(ResidentMegabytes(), 1.0);
}

}  // namespace
}  // namespace Driver
