/*
 * These tests check a component that writes logged errors to a text file. The first group calls
 * its static formatting functions with a fixed time and needs no scene. The second group runs the
 * live component in a temporary data folder: Make puts a dumper in the world, calls to Engine::Log
 * feed it, and Written and Entries read its file back. The fixture resets the world and sets a
 * virtual clock before each test, so dumpers and times do not carry over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/db/TempDataFolder.h"
#include "devtools/ErrorTextDumper.h"
#include "platform/core/Clock.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"

using Quarn::Dev::ErrorTextDumper;

namespace {

// Each part after the year is a single digit, so the expected texts also prove the zero padding,
// as in 03-04 and 050607.
constexpr Engine::LocalDateTime kAt{.year = 2026, .month = 3, .day = 4, .hour = 5, .minute = 6, .second = 7};

TEST(ErrorTextDumperFormat, AnEntryHoldsTheTimeTheConditionTheTrimmedTraceAndTheType) {
    EXPECT_EQ(ErrorTextDumper::FormatEntry(kAt, "no such item", "\n  at Loot.Get\n ", "Exception"),
              "[2026-03-04 05:06:07]\ncondition : no such item\nstackTrace : at Loot.Get\ntype : Exception\n");
    // An empty trace keeps its label and the space after it, so an entry has the same four lines
    // with or without a trace.
    EXPECT_EQ(ErrorTextDumper::FormatEntry(kAt, "db locked", "", "Error"),
              "[2026-03-04 05:06:07]\ncondition : db locked\nstackTrace : \ntype : Error\n");
}

TEST(ErrorTextDumperFormat, TheFileNameTakesTheTimeBeforeItsExtensionWhenAsked) {
    struct Case {
        const char* name;
        bool addDateTime;
        const char* file;
    } cases[] = {
        {"error_report.txt", true, "error_report_20260304050607.txt"},
        {"error_report.txt", false, "error_report.txt"},
        {"errors", true, "errors_20260304050607"},
        {"dump.log.txt", true, "dump.log_20260304050607.txt"},
    };
    // The stamp goes before the last extension, so dump.log.txt keeps its inner dot, and a name
    // without an extension gets the stamp at its end.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorTextDumper::ReportPath("/data", c.name, c.addDateTime, kAt),
                  std::filesystem::path("/data") / c.file)
            << c.name;
}

class ErrorTextDumperTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Clock::SetUnixTime(1800000000);
    }
    void TearDown() override { Engine::World::Get().Reset(); }

    static ErrorTextDumper& Make() { return Engine::Object::Create("ErrorTextDumper").AddComponent<ErrorTextDumper>(); }
    // A file not yet created reads as empty text, so callers can compare before the first entry.
    static std::string Written(const ErrorTextDumper& dumper) {
        return Engine::Files::Exists(dumper.ReportFile()) ? Engine::Files::Read(dumper.ReportFile()) : "";
    }
    // Counts the type line that FormatEntry puts in once per entry. Each search starts one past
    // the last hit, or it would find the same one forever. A logged message holding that same line
    // start would be counted too.
    static int Entries(const std::string& text) {
        int n = 0;
        for (std::size_t at = text.find("\ntype : "); at != std::string::npos; at = text.find("\ntype : ", at + 1)) ++n;
        return n;
    }
};

TEST_F(ErrorTextDumperTest, SavingAppendsAndAFileThatCannotBeWrittenGivesFalse) {
    const auto file = Engine::Paths::DataDir() / "dump.txt";
    EXPECT_TRUE(ErrorTextDumper::SaveText("one\n", file));
    EXPECT_TRUE(ErrorTextDumper::SaveText("two\n", file));
    EXPECT_EQ(Engine::Files::Read(file), "one\ntwo\n");

    // The missing folder is not created on the way; the caller learns of the loss from the return
    // value.
    EXPECT_FALSE(ErrorTextDumper::SaveText("lost", Engine::Paths::DataDir() / "no_such_folder" / "dump.txt"));
    EXPECT_FALSE(ErrorTextDumper::SaveText("lost", Engine::Paths::DataDir())) << "a folder is no file";
}

TEST_F(ErrorTextDumperTest, WhileEnabledOnlyTheChosenTypesReachTheFileInTheDataFolder) {
    ErrorTextDumper& dumper = Make();
    // No frame has run yet: the dumper is the instance, and listens, as soon as it is added.
    EXPECT_EQ(ErrorTextDumper::Instance(), &dumper);
    EXPECT_EQ(dumper.ReportFile().parent_path(), Engine::Paths::DataDir());
    // The rest of the name is left unchecked, since it carries the time.
    EXPECT_EQ(dumper.ReportFile().filename().string().rfind("error_report_", 0), 0u) << dumper.ReportFile();

    Engine::Log::Exception("button OnClick", std::runtime_error("no such item"));
    Engine::Log::Error("a plain error");
    Engine::Log::Warning("a warning");
    Engine::Log::Info("a line");
    std::string text = Written(dumper);
    // Four calls, two entries: the warning and the plain line are left out.
    EXPECT_EQ(Entries(text), 2) << text;
    EXPECT_NE(text.find("condition : button OnClick: no such item\nstackTrace : \ntype : Exception\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("condition : a plain error\nstackTrace : \ntype : Error\n"), std::string::npos) << text;

    // The flags are looked at for each logged message, so a change counts from the next call
    // without enabling the dumper again.
    dumper.typeError = false;
    Engine::Log::Error("not chosen");
    dumper.typeException = false;
    Engine::Log::Exception("routine", std::runtime_error("not chosen either"));
    EXPECT_EQ(Written(dumper), text);

    // Switched back on first, so that being disabled is the one reason left for the next exception
    // to be missing.
    dumper.typeException = true;
    dumper.SetEnabled(false);
    Engine::Log::Exception("routine", std::runtime_error("while disabled"));
    EXPECT_EQ(Written(dumper), text) << "a disabled dumper does not listen";
    dumper.SetEnabled(true);
    Engine::Log::Exception("routine", std::runtime_error("enabled again"));
    // Two entries from before plus this one; nothing logged while disabled is made up for later.
    EXPECT_EQ(Entries(Written(dumper)), 3);
}

TEST_F(ErrorTextDumperTest, OneDumperListensAndOutlivesTheScene) {
    // Handles turn false once their object is gone, which a plain reference could not show.
    Engine::Handle<ErrorTextDumper> first(Make());
    Engine::Handle<ErrorTextDumper> second(Make());
    Engine::World::Get().Frame(1.0 / 30);
    ASSERT_TRUE(first);
    EXPECT_FALSE(second) << "a second dumper removes itself when it starts";
    Engine::Log::Error("once");
    // Two entries here would mean that the second dumper was still listening.
    EXPECT_EQ(Entries(Written(*first)), 1);

    Engine::World::Get().RegisterScene("Next", [](Engine::Scene&) {});
    Engine::World::Get().LoadScene("Next");
    Engine::World::Get().Frame(1.0 / 30);
    Engine::World::Get().Frame(1.0 / 30);
    ASSERT_TRUE(first);
    EXPECT_EQ(ErrorTextDumper::Instance(), first.Get());
    Engine::Log::Error("after the scene change");
    // The earlier entry is still counted, so the dumper goes on with the same file after the scene
    // change.
    EXPECT_EQ(Entries(Written(*first)), 2);
}

}  // namespace
