/*
 * Checks event schedules from JSON text to running events, and the treasure hunter contest that
 * depends on them. The plain schedule tests hand a root, a moment and an app version straight to
 * the filter, so they need neither a clock nor a held schedule. The fixture tests go through the
 * schedule that GameEvent holds and the virtual clock, and there each accepted schedule replaces
 * the one before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/net/EasyWebRequester.h"
#include "story/events/EventTest.h"
#include "story/events/TreasureHunterEvent.h"

namespace {

using EventTesting::EventTest;
using EventTesting::Schedule;
using testing::ElementsAre;
using Root = GameEvent::GameEventDateInfoRoot;

TEST(GameEventSchedule, AnEntryRunsFromItsStartToItsEndBothIncluded) {
    const Root root{{{"Xmas2019", 1000, 2000, ""}}};
    // The entry spans 1000 to 2000, and both bounds are tested with their outer neighbours: 999
    // and 2001 give an empty list, 1000 and 2000 give one name.
    for (auto [now, on] : {std::pair{999, false}, {1000, true}, {1500, true}, {2000, true}, {2001, false}})
        EXPECT_EQ(GameEvent::ActiveEventsAt(root, now, "0.1.0").size(), on ? 1u : 0u) << now;
}

TEST(GameEventSchedule, AnEntryRunsFromTheVersionItRequiresOn) {
    struct Case {
        const char* app;
        const char* required;
        bool on;
    };
    // The version parts must be compared as numbers: as text, "1.9.9" sorts after "1.10.0" and the
    // third case would wrongly run. An empty requirement lets even 0.1.0 in, while one that is no
    // version, such as "next", keeps the entry off.
    for (auto [app, required, on] : {Case{"1.10.0", "1.10.0", true},
                                     {"1.10.1", "1.10.0", true},
                                     {"1.9.9", "1.10.0", false},
                                     {"2.0.0", "1.10.0", true},
                                     {"0.1.0", "", true},
                                     {"1.10.0", "next", false}}) {
        const Root root{{{"TreasureHunterContest2019", 0, 10, required}}};
        EXPECT_EQ(GameEvent::ActiveEventsAt(root, 5, app).size(), on ? 1u : 0u) << app << " for " << required;
    }
}

TEST(GameEventSchedule, RunningEventsKeepTheScheduleOrderAndAnEntryListedTwiceRunsThroughEither) {
    // At 5 the first two entries run, in that order. By 60 the first has ended at 10 and the third
    // has begun at 50, so DuvevaDerovaz2020 now comes after Xmas2019, at its later place in the
    // schedule.
    const Root root{{{"DuvevaDerovaz2020", 0, 10, ""},
                     {"Xmas2019", 0, 100, ""},
                     {"DuvevaDerovaz2020", 50, 100, ""},
                     {"TreasureHunterContest2019", 200, 300, ""}}};
    EXPECT_THAT(GameEvent::ActiveEventsAt(root, 5, "0.1.0"), ElementsAre("DuvevaDerovaz2020", "Xmas2019"));
    EXPECT_THAT(GameEvent::ActiveEventsAt(root, 60, "0.1.0"), ElementsAre("Xmas2019", "DuvevaDerovaz2020"));
}

TEST(GameEventSchedule, OnlyAWholeScheduleIsRead) {
    // One bad entry spoils the whole text. The sixth text lacks requierVersion, the seventh gives
    // the start as a string, and the eighth holds a number where an entry should stand.
    for (const char* text : {"", "not json", "[]", R"({"infoArray": {}})", R"({"events": []})",
                             R"({"infoArray":[{"eventName":"Xmas2019","startUnixTime":0,"endUnixTime":9}]})",
                             R"({"infoArray":[{"eventName":"Xmas2019","startUnixTime":"0","endUnixTime":9,)"
                             R"("requierVersion":""}]})",
                             R"({"infoArray":[7]})"})
        EXPECT_FALSE(GameEvent::ParseSchedule(text)) << text;
    // The dumped sample must pass the same strict reading, which ties the field names written to
    // the field names read.
    auto read = GameEvent::ParseSchedule(GameEvent::TestDumpEventDateInfo());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->infoArray.size(), 1u);
    EXPECT_EQ(read->infoArray[0].eventName, "TreasureHunterContest2019");
    EXPECT_EQ(read->infoArray[0].startUnixTime, 1000);
    EXPECT_EQ(read->infoArray[0].endUnixTime, 2000);
    EXPECT_EQ(read->infoArray[0].requierVersion, "1.8.3");
}

TEST_F(EventTest, WithoutAScheduleNoEventRunsAndABrokenOneChangesNothing) {
    EXPECT_FALSE(GameEvent::IsReady());
    EXPECT_FALSE(GameEvent::GetActiveEvents());
    EXPECT_FALSE(GameEvent::TakeSchedule("{\"infoArray\": [oops"));
    EXPECT_FALSE(GameEvent::IsReady()) << "a malformed first schedule leaves every event off";
    EXPECT_FALSE(GameEvent::IsOnEvent("Xmas2019"));

    ASSERT_TRUE(GameEvent::TakeSchedule(Schedule("Xmas2019", kNow - 10, kNow + 10)));
    EXPECT_TRUE(GameEvent::IsOnEvent("Xmas2019"));
    EXPECT_FALSE(GameEvent::TakeSchedule(""));
    EXPECT_FALSE(GameEvent::TakeSchedule("<html>busy</html>"));
    EXPECT_TRUE(GameEvent::IsOnEvent("Xmas2019")) << "the schedule held stays";

    // One second past the entry's end of kNow + 10, so it is over although no new schedule came.
    Engine::Clock::SetUnixTime(kNow + 11);
    EXPECT_FALSE(GameEvent::IsOnEvent("Xmas2019")) << "every question reads the clock again";
    EXPECT_TRUE(GameEvent::IsReady());

    // Being ready means that a schedule was taken, not that something runs: an empty infoArray
    // counts as taken.
    ASSERT_TRUE(GameEvent::TakeSchedule(R"({"infoArray": []})"));
    EXPECT_TRUE(GameEvent::IsReady());
    EXPECT_FALSE(GameEvent::GetActiveEvents()) << "an empty schedule gives no list";
}

TEST_F(EventTest, OnlyTheRaidShowsTheMapsEventButton) {
    GameEvent::TakeSchedule(Schedule("Xmas2019", 0, kNow + 10));
    EXPECT_FALSE(GameEvent::ExistMapCanvasEventButtonEvent());
    GameEvent::TakeSchedule(Schedule("DuvevaDerovaz2020", 0, kNow + 10));
    EXPECT_TRUE(GameEvent::ExistMapCanvasEventButtonEvent());
    // The right name is not enough: this entry ended a second ago, so the button must be gone.
    GameEvent::TakeSchedule(Schedule("DuvevaDerovaz2020", 0, kNow - 1));
    EXPECT_FALSE(GameEvent::ExistMapCanvasEventButtonEvent());
}

TEST_F(EventTest, TheScheduleIsAskedForOnceARunUnlessAskedAgain) {
    // No step of this test runs a frame, so earlier requests are still counted: a second request
    // raises the total to two.
    auto requests = [] { return Engine::World::Get().FindObjectsOfType<EasyWebRequester>(true).size(); };
    GameEvent::SetURL("http://127.0.0.1:9/event/v2.html");
    // True asks only while no schedule is held; false asks in any case.
    GameEvent::QueryEventInfo(true);
    EXPECT_EQ(requests(), 1u) << "no schedule yet: asked";
    // This entry ended long ago, yet the schedule counts as read: holding one matters, not whether
    // an event runs.
    GameEvent::TakeSchedule(Schedule("Xmas2019", 0, 1));
    GameEvent::QueryEventInfo(true);
    EXPECT_EQ(requests(), 1u) << "read already: not asked again";
    GameEvent::QueryEventInfo(false);
    EXPECT_EQ(requests(), 2u);
    auto* last = Engine::World::Get().FindObjectsOfType<EasyWebRequester>(true).back();
    EXPECT_EQ(last->Url(), "http://127.0.0.1:9/event/v2.html");
    EXPECT_EQ(last->RetryCount(), 5);
}

using Contest = Quarn::GameEvent::TreasureHunterEvent;

TEST_F(EventTest, ContestUnlocksAddUpByDayAndSendTheBestDay) {
    Contest::UpdateUnlockCorrectNum(5);
    EXPECT_TRUE(sender_->sent.empty()) << "no contest runs";
    EXPECT_EQ(Contest::GetHighScore(), 0);

    // The contest ends three days ahead (86400 seconds each), so it runs throughout the rest of
    // the test.
    GameEvent::TakeSchedule(Schedule("TreasureHunterContest2019", 0, kNow + 86400 * 3));
    // An earlier day's better score.
    Flag::UpdateOrInsertValue(Contest::DayKey(2026, 2, 9), 9);
    // 3 and 4 add up to 7 under today's key, still below the 9 stored for the day before. Each
    // update sends a message, even when the best score has not changed.
    Contest::UpdateUnlockCorrectNum(3);
    Contest::UpdateUnlockCorrectNum(4);
    EXPECT_EQ(Flag::TryGetValue(Contest::TodayKey(), 0), 7);
    EXPECT_EQ(Contest::GetTodayScore(), 7);
    EXPECT_THAT(sender_->Messages(), ElementsAre("Thunter,9,Mira", "Thunter,9,Mira")) << "the best day, not today";

    // 7 + 3 = 10 passes the earlier day's 9, so today becomes the best day and its score is sent.
    Contest::UpdateUnlockCorrectNum(3);
    EXPECT_EQ(sender_->Messages().back(), "Thunter,10,Mira");
    EXPECT_EQ(Contest::GetHighScore(), 10);
}

// Scores are stored under these keys, so a changed spelling would no longer find the old ones.
// June 3 gives "6,3", not "06,03".
TEST(ContestDays, AreNamedWithoutLeadingZeros) {
    EXPECT_EQ(Contest::DayKey(2019, 6, 3), "Event,TreasureHunterContest2019,2019,6,3");
    EXPECT_EQ(Contest::DayKey(2019, 12, 24), "Event,TreasureHunterContest2019,2019,12,24");
}

}  // namespace
