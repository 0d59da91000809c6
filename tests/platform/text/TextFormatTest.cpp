/*
 * Checks which value FormatText puts where, how D, F and N write numbers, and what becomes of a
 * placeholder it cannot fill. The tables call FormatText while they are being built, so the loops
 * after them only compare. The log listener and the global locale reach beyond a single test, so
 * the tests that set them undo it at the end.
 */
#include <gtest/gtest.h>

#include <locale>

#include "platform/core/Log.h"
#include "platform/text/TextFormat.h"

using namespace Engine;

namespace {

TEST(TextFormat, FillsPlaceholders) {
    struct Case {
        std::string got, expected;
    };
    // D counts digits without the sign and is a least width: -5 with D3 gives -005, and 123 with
    // D2 stays 123.
    const Case cases[] = {
        {FormatText("{0} LV.{1}", "Slime", 3), "Slime LV.3"},
        {FormatText("{1}, {0}, {1}", "a", "b"), "b, a, b"},
        {FormatText("{0:D2}:{1:D2}", 5, 17), "05:17"},
        {FormatText("{0:D3}", -5), "-005"},
        {FormatText("{0:D2}", 123), "123"},
        {FormatText("{0:d2}", 4u), "04"},
        {FormatText("{0:F2}", 3.14159), "3.14"},
        {FormatText("{0:F2}", 2), "2.00"},
        {FormatText("{0:F0}", 2.5), "3"},  // halves round away from zero
        {FormatText("{0:F1}", -0.25), "-0.3"},
        {FormatText("{0:F2}", 1.005), "1.00"},  // 1.005 is stored a little below itself
        {FormatText("{0:F}", 1.5f), "1.50"},
        {FormatText("{0:N0}", 1234567), "1,234,567"},
        {FormatText("{0:N2}", -1234.5), "-1,234.50"},
        {FormatText("{0:N0}", 999), "999"},
        {FormatText("{0}", 0.1), "0.1"},
        {FormatText("{0}", 1.5f), "1.5"},
        {FormatText("{0}", 2.0), "2"},
        {FormatText("{0}", true), "True"},
        {FormatText("{{{0}}} and }}{{", 7), "{7} and }{"},
        {FormatText("no placeholders"), "no placeholders"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(TextFormat, LeavesBadPlaceholdersAsWrittenAndLogsOnce) {
    int warnings = 0;
    // Must listen before the table below is built, since the warnings come while its rows are
    // formatted.
    int token = Log::AddListener([&](Log::Level level, std::string_view) {
        if (level == Log::Level::Warning) ++warnings;
    });
    struct Case {
        std::string got, expected;
    };
    const Case cases[] = {
        {FormatText("{0} and {2}", "x"), "x and {2}"},
        {FormatText("{0}"), "{0}"},
        {FormatText("{0:D2}", 1.5), "{0:D2}"},
        {FormatText("{0:Q}", 1), "{0:Q}"},
        {FormatText("{x} {-1}", 1), "{x} {-1}"},
        {FormatText("open {0", 1), "open {0"},
        {FormatText("a}b", 1), "a}b"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    // One for each pattern, not each placeholder: {x} {-1} has two bad ones and counts once.
    EXPECT_EQ(warnings, 7);
    FormatText("{0} and {2}", "again");
    EXPECT_EQ(warnings, 7) << "a pattern's fault is logged the first time only";
    // The listener writes to a local variable, so it must be gone before the test returns.
    Log::RemoveListener(token);
}

// A player's locale must never change what a number looks like.
TEST(TextFormat, IgnoresTheGlobalLocale) {
    struct Continental : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Continental));
    // Following the locale would give 1,25 12.345 0,5 instead. EXPECT goes on after a failure, so
    // the previous locale is still put back.
    EXPECT_EQ(FormatText("{0:F2} {1:N0} {2}", 1.25, 12345, 0.5), "1.25 12,345 0.5");
    std::locale::global(previous);
}

}  // namespace
