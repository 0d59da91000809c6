#include <gtest/gtest.h>

#include <stdexcept>

#include "devtools/DebugUI.h"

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
