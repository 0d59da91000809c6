/*
 * Checks the item limit's text input, the buttons that shift the game clock and the frame-rate
 * counter, all without a world or fixture. The limit and the clock offset are static values shared
 * by the whole process, so their tests set a known start and put the usual value back at the end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/time/GameTime.h"
#include "devtools/DebugUI.h"
#include "devtools/FPSCount.h"
#include "devtools/GameTimeWindow.h"

using Quarn::Dev::DebugGenSettings;
using Quarn::Dev::DebugUI;

TEST(DebugUITest, MaxItemGenTakesOnlyWholeNumbers) {
    DebugGenSettings::maxItemGen = 10;
    DebugUI::ChangeMaxItemGen("25");
    EXPECT_EQ(DebugGenSettings::maxItemGen, 25);
    DebugUI::ChangeMaxItemGen("-3");
    EXPECT_EQ(DebugGenSettings::maxItemGen, -3);
    // The last text is a number too large for 32 bits. Each failure must leave the -3 set above
    // untouched, so parsing has to finish before the assignment.
    for (const char* text : {"", "abc", "12x", "99999999999"}) {
        EXPECT_ANY_THROW(DebugUI::ChangeMaxItemGen(text)) << text;
        EXPECT_EQ(DebugGenSettings::maxItemGen, -3) << text;
    }
    DebugGenSettings::maxItemGen = 10;
}

TEST(DebugUITest, ClockButtonsMoveTheGameClockOffset) {
    struct Case {
        void (*press)();
        std::int64_t seconds;
    };
    const Case cases[] = {
        {[] { Quarn::Dev::GameTimeWindow().TenDayButton(); }, 108000},
        {[] { Quarn::Dev::GameTimeWindow().OneDayButton(); }, 3600},
        {[] { Quarn::Dev::GameTimeWindow().OnForwardButton(); }, 360},
        {[] { Quarn::Dev::GameTimeWindow().OnBackButton(); }, -360},
        {[] { DebugUI().OneHourButton(); }, 150},
        {[] { DebugUI().OneMonthButton(); }, 108000},
    };
    for (const Case& c : cases) {
        // Starting from 0 for each case makes the result the shift of a single press.
        GameTime::gOffsetSec = 0;
        c.press();
        EXPECT_EQ(GameTime::gOffsetSec, c.seconds);
    }
    GameTime::gOffsetSec = 0;
}

TEST(FPSCountTest, ShowsTheMeanFrameRateOncePerPeriod) {
    Quarn::Dev::FPSCount counter;
    // Frames of 0.25 s and 0.5 s: rates 4 and 2. The period ends with the frame that takes the timer to 0.
    EXPECT_FALSE(counter.Tick(0.25f, 1.0f));
    EXPECT_FALSE(counter.Tick(0.25f, 1.0f));
    // A frame of no length is left out of the mean, which divides by three frames and not four;
    // its rate would be a division by zero.
    EXPECT_FALSE(counter.Tick(0.0f, 1.0f));
    EXPECT_TRUE(counter.Tick(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(counter.fps, (4.0f + 4.0f + 2.0f) / 3.0f);
    EXPECT_EQ(counter.fpsMsg, "FPS: 3.33");
    EXPECT_EQ(counter.frameCount, 0);
    EXPECT_FLOAT_EQ(counter.timer, counter.redrawFreq);
    // The next period starts afresh, and a halved time scale halves the rate.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(counter.Tick(0.1f, 0.5f)) << i;
    // Nine frames of 0.1 s leave about 0.1 s, and the extra 0.0001 carries the timer past 0
    // despite float rounding. The time scale lowers the rate, 0.5 / 0.1 = 5, but does not stretch
    // the period.
    EXPECT_TRUE(counter.Tick(0.1001f, 0.5f));
    EXPECT_NEAR(counter.fps, 5.0f, 0.01f);
}
