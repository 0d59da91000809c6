/*
 * Checks how a logged exception becomes a prepared mailto address, and when it must not. The
 * fixture fixes the clock and the report address, and each test wakes a reporter, logs through
 * Engine::Log and reads what MailComposer recorded. The on/off switch lives in two places: a
 * settings file, which is read on waking, and the static IsEnabled, which SetUp clears because it
 * would outlast a test. Tests therefore write the file before they call Wake.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/config/GameSettings.h"
#include "app/db/TempDataFolder.h"
#include "online/ErrorReporter.h"
#include "online/MailComposer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Toggle.h"

using Quarn::ErrorReporter;
using Quarn::MailComposer;

namespace {

// Turns a mailto address's escaped body back into text, to read what the player would see.
std::string Unescape(std::string_view text) {
    // An escape is decoded only when both its digits are there: "%0A" becomes the single byte 10,
    // a line feed, while a "%" too near the end is copied as it stands. The two characters after a
    // "%" must be hexadecimal, or std::stoi throws and the test fails.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

class ErrorReporterTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        // The clock must be virtual and set to a fixed second, since the tests compare the date in
        // the mail body as exact text.
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(1700000000);  // 2023-11-14 22:13:20 UTC
        auto& settings = Engine::Settings::Get();
        // The settings object is shared by the whole process, so an earlier test may already have
        // declared the address. It must be declared by the time the override below names it.
        if (!settings.IsDeclared(GameSettings::ReportAddress)) GameSettings::Declare(settings);
        settings.Override("report.address=reports@example.org");
        MailComposer::ClearRecorded();
        ErrorReporter::IsEnabled = false;
    }
    void TearDown() override { Engine::World::Get().Reset(); }

    ErrorReporter& Wake() {
        auto& object = Engine::Object::Create("ErrorReporter");
        return object.AddComponent<ErrorReporter>();
    }
};

TEST_F(ErrorReporterTest, TheSettingFileSwitchesReportsOnOnlyWhenItBeginsWithOne) {
    // Only the first character decides: "1 and more" is on, while " 1" is off because it starts
    // with a space. A missing file also means off.
    struct Case {
        std::optional<std::string> file;
        bool on;
    } cases[] = {{std::nullopt, false}, {"1", true}, {"1 and more", true}, {"0", false}, {"", false}, {" 1", false}};
    for (const auto& c : cases) {
        // Each case starts without the file, so the missing-file case cannot read what another
        // case left.
        Engine::Files::Remove(ErrorReporter::ConfigPath());
        if (c.file) Engine::Files::Replace(ErrorReporter::ConfigPath(), *c.file);
        EXPECT_EQ(ErrorReporter::ReadConfig(), c.on) << c.file.value_or("(missing)");
    }
    ErrorReporter::SetConfig(true);
    // The path is spelled out here instead of asking ConfigPath, which pins the file's name and
    // place as well as its exact content, with no line break after the digit.
    EXPECT_EQ(Engine::Files::Read(Engine::Paths::DataDir() / "error_report.conf"), "1");
    ErrorReporter::SetConfig(false);
    EXPECT_EQ(Engine::Files::Read(Engine::Paths::DataDir() / "error_report.conf"), "0");
}

TEST_F(ErrorReporterTest, ReportsSwitchedOnShowTheTitleToggleOnWithoutFiringIt) {
    auto& toggleObject = Engine::Build::Toggle("ErrorReportToggle", "Reports").Make();
    auto& toggle = *toggleObject.GetComponent<Engine::Ui::Toggle>();
    int fired = 0;
    // The listener is attached before the reporter wakes, so an event fired while the toggle is
    // being set would be counted.
    toggle.ValueChanged.Add([&](bool) { ++fired; });
    ErrorReporter::SetConfig(true);
    Wake();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(fired, 0);
}

TEST_F(ErrorReporterTest, TheReportsTimeIsInUTCWhateverTheDevicesZone) {
    const char* zone = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::optional<std::string> before = zone ? std::optional<std::string>(zone) : std::nullopt;
    // POSIX counts zones westward, so "JST-9" is nine hours ahead of UTC. A local time in the body
    // would read 2023-11-15 07:13:20 and fail the check below.
    setenv("TZ", "JST-9", 1);
    tzset();
    ErrorReporter::SetConfig(true);
    Wake();
    Engine::Log::Exception("button OnClick", std::runtime_error("no such item"));
    // The zone is restored before the first ASSERT, which returns from the test on failure and
    // would leave the changed zone to later tests.
    if (before)
        setenv("TZ", before->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    ASSERT_EQ(MailComposer::Recorded().size(), 1u);
    const std::string body = Unescape(MailComposer::Recorded()[0]);
    EXPECT_NE(body.find("DATE TIME(UTC):2023-11-14 22:13:20\n"), std::string::npos) << body;
}

TEST_F(ErrorReporterTest, EachLoggedExceptionPreparesOneMailEndingWithWhereItWasCaught) {
    ErrorReporter::SetConfig(true);
    Wake();
    Wake();  // a second reporter must not double the mails
    EXPECT_TRUE(ErrorReporter::IsEnabled);

    Engine::Log::Exception("button OnClick", std::runtime_error("no such item"));
    // Errors and warnings reach the same log but must add no mail, so the count below stays at
    // one.
    Engine::Log::Error("a plain error");
    Engine::Log::Warning("a warning");

    ASSERT_EQ(MailComposer::Recorded().size(), 1u);
    const std::string& url = MailComposer::Recorded()[0];
    std::string prefix = "mailto:reports@example.org?subject=";
    // Calling rfind with position 0 tests only the start of the text, so it works as a starts-with
    // check.
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    auto bodyAt = url.find("&body=");
    ASSERT_NE(bodyAt, std::string::npos);
    // The 6 skips the length of "&body=".
    std::string escapedBody = url.substr(bodyAt + 6);
    // Nothing of the body may reach the address unescaped.
    EXPECT_EQ(escapedBody.find_first_of(" \n&?=#/:"), std::string::npos);
    std::string body = Unescape(escapedBody);
    EXPECT_EQ(body.rfind("I would appreciate it if you could tell me", 0), 0u) << body;
    EXPECT_NE(body.find("DATE TIME(UTC):2023-11-14 22:13:20\n"), std::string::npos) << body;
    EXPECT_NE(body.find("Log Type:Exception\nLogString:button OnClick: no such item\n"), std::string::npos) << body;
    EXPECT_TRUE(body.ends_with("StackTrace:\n\nbutton OnClick\n")) << body;

    // A later exception gets its own mail: the reporter is not limited to one report per run.
    Engine::Log::Exception("routine", std::runtime_error("again"));
    EXPECT_EQ(MailComposer::Recorded().size(), 2u);
}

TEST_F(ErrorReporterTest, TheSubjectIsEscapedSoItCannotAddFieldsToTheAddress) {
    // Unescaped, the "&", "?" and "=" would be read as address syntax and add a cc field. They
    // become %26, %3F and %3D, and the "@" becomes %40.
    ErrorReporter::Subject = "Bug & crash?cc=all@example.org";
    std::string url = ErrorReporter::MailtoUrl("x");
    EXPECT_EQ(url, "mailto:reports@example.org?subject=Bug%20%26%20crash%3Fcc%3Dall%40example.org&body=x");
}

TEST_F(ErrorReporterTest, WithReportsOffOrNoAddressNothingIsPrepared) {
    Wake();
    EXPECT_FALSE(ErrorReporter::IsEnabled);
    Engine::Log::Exception("main loop", std::runtime_error("boom"));
    EXPECT_TRUE(MailComposer::Recorded().empty());

    // The switch is set directly this time, so the address is all that can hold the mail back.
    ErrorReporter::IsEnabled = true;
    Engine::Settings::Get().Override("report.address=");
    Engine::Log::Exception("main loop", std::runtime_error("boom"));
    EXPECT_TRUE(MailComposer::Recorded().empty());
}

}  // namespace
