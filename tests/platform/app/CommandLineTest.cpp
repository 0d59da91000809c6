/*
 * Feeds argument lists to ParseCommandLine and checks the options read from them, or the exit
 * status and message that end the run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/CommandLine.h"

namespace Engine {
namespace {

CommandLineResult Parse(std::vector<const char*> args, bool script = false) {
    // The first argument is the program's own name, so the parser expects real arguments from the
    // second on.
    args.insert(args.begin(), "hollowmere");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), script);
}

TEST(CommandLine, ReadsDataFolderSettingsAndScript) {
    // A setting is split at its first equals sign: "server.host=a=b" gives the value "a=b".
    CommandLineResult r = Parse({"--data-dir", "/tmp/d", "--set", "map.tiles=none", "--set", "server.host=a=b"});
    ASSERT_FALSE(r.exitStatus) << r.message;
    EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/d"));
    using KV = std::pair<std::string, std::string>;
    EXPECT_EQ(r.options.settings, (std::vector<KV>{{"map.tiles", "none"}, {"server.host", "a=b"}}));
    EXPECT_FALSE(r.options.script);

    r = Parse({"play.txt", "--set", "developer=true"}, true);
    ASSERT_FALSE(r.exitStatus) << r.message;
    EXPECT_EQ(r.options.script, std::filesystem::path("play.txt"));
    EXPECT_FALSE(r.options.dataDir);
}

TEST(CommandLine, MistakesEndTheRunWithOneLine) {
    // A bare file name is a mistake here because Parse leaves scripts off by default; with scripts
    // on it is the script's path.
    for (auto args : std::vector<std::vector<const char*>>{
             {"--set", "novalue"}, {"--set", "=x"}, {"--frobnicate"}, {"script.txt"}, {"--data-dir"}}) {
        CommandLineResult r = Parse(args);
        ASSERT_TRUE(r.exitStatus) << args[0];
        EXPECT_NE(*r.exitStatus, 0) << args[0];
        EXPECT_FALSE(r.message.empty());
    }
    CommandLineResult help = Parse({"--help"});
    // Help sets an exit status too, but zero: the run ends without an error.
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.message.find("--data-dir"), std::string::npos);
}

}  // namespace
}  // namespace Engine
