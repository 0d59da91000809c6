#include <gtest/gtest.h>

#include <stdexcept>

#include "app/time/GameTime.h"
#include "devtools/DebugUI.h"
#include "devtools/GameTimeWindow.h"

using Quarn::Dev::DebugGenSettings;
using Quarn::Dev::DebugUI;

TEST(DebugUITest, MaxItemGenTakesOnlyWholeNumbers) {
    DebugGenSettings::maxItemGen = 10;
    DebugUI::ChangeMaxItemGen("25");
    EXPECT_EQ(DebugGenSettings::maxItemGen, 25);
    DebugUI::ChangeMaxItemGen("-3");
    EXPECT_EQ(DebugGenSettings::maxItemGen, -3);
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
        GameTime::gOffsetSec = 0;
        c.press();
        EXPECT_EQ(GameTime::gOffsetSec, c.seconds);
    }
    GameTime::gOffsetSec = 0;
}
