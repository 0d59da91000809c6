#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "start/Game.h"
#include "tools/bot/Adventurer.h"
#include "tools/bot/RunNote.h"
#include "tools/driver/ScriptRunner.h"

// Plays a new player from the first start towards a level, with a person's inputs only, in virtual time, and
// prints what it reached on the way. The same seed plays the same game.
int main(int argc, char** argv) {
    int targetLevel = 5;
    long long seed = 0;
    double maxHours = 6;
    bool trace = false;
    std::vector<const char*> driverArgs{argv[0]};
    bool dataDirGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--to-level" && hasValue) {
            targetLevel = std::atoi(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            seed = std::atoll(argv[++i]);
        } else if (arg == "--hours" && hasValue) {
            maxHours = std::atof(argv[++i]);
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--help") {
            std::puts(
                "hollowmere-bot [--to-level N] [--seed N] [--hours H] [--trace] [--data-dir DIR] [--set KEY=VALUE]...");
            return 0;
        } else {
            dataDirGiven = dataDirGiven || arg == "--data-dir" || arg.starts_with("--data-dir=");
            driverArgs.push_back(argv[i]);
        }
    }
    // A new player every time: without a data folder of its own, the bot plays in a fresh one and never in the
    // player's saved game.
    std::string freshDir = (std::filesystem::temp_directory_path() / "hollowmere-bot-XXXXXX").string();
    if (!dataDirGiven) {
        if (!mkdtemp(freshDir.data())) {
            std::perror("hollowmere-bot: a fresh data folder");
            return 1;
        }
        std::printf("data folder %s\n", freshDir.c_str());
        driverArgs.push_back("--data-dir");
        driverArgs.push_back(freshDir.c_str());
    }
    Engine::CommandLineResult cli =
        Engine::ParseCommandLine(static_cast<int>(driverArgs.size()), driverArgs.data(), false);
    if (cli.exitStatus) {
        std::fputs((cli.message + "\n").c_str(), *cli.exitStatus == 0 ? stdout : stderr);
        return *cli.exitStatus;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    Driver::ScriptRunner runner(cli.options, Hollowmere::MakeGame());
    Bot::Player player(runner);
    player.SetTrace(trace);
    Bot::Adventurer adventurer(player, targetLevel);
    const std::filesystem::path noteFile = Bot::RunNote::In(cli.options.dataDir.value_or(freshDir));
    if (const std::optional<Bot::RunNote> note = Bot::RunNote::Read(noteFile)) {
        // A run in this folder before: this one goes on a minute after it stopped, where it stopped, so that the
        // game's saved times (the house seed's, the bed's, the crops') lie behind its clock.
        constexpr long long kPause = 60;
        player.SetClock(note->clock + kPause, std::floor(note->seconds));
        player.SetPosition(note->latitude, note->longitude);
        adventurer.GoOn(*note);
        std::printf("goes on from the run before, stopped after %.0f s of game time\n", note->seconds);
    } else {
        // New Year's Day 2026 at 12:35, an hour later for each seed; the middle of the sample map.
        player.SetClock(1767268800 + 35 * 60 + seed * 3600);
        player.SetPosition(37.7664, -122.4481);
    }
    adventurer.KeepNote(noteFile);
    const double from = player.Seconds();
    const bool reached = adventurer.Play(from + maxHours * 3600.0);
    std::printf("game time %.0f s (%.1f h), %.0f s of them in this run\n", player.Seconds(), player.Seconds() / 3600.0,
                player.Seconds() - from);
    std::printf("frames that waited on the machine: %lld\n", runner.WaitingFrames());
    runner.Finish();
    return reached && !player.Failed() && runner.ExitStatus() == 0 ? 0 : 1;
}
