#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "start/Game.h"
#include "tools/driver/ScriptRunner.h"

// Plays the game without a window: one command a line from a script or standard input, one JSON answer a line on
// standard output, the log on standard error.
int main(int argc, char** argv) {
    Engine::CommandLineResult cli = Engine::ParseCommandLine(argc, argv, true);
    if (cli.exitStatus) {
        std::fputs((cli.message + "\n").c_str(), *cli.exitStatus == 0 ? stdout : stderr);
        return *cli.exitStatus;
    }
    // No window shows and no sound plays unless asked for.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    std::ifstream file;
    if (cli.options.script) {
        file.open(*cli.options.script);
        if (!file) {
            std::fprintf(stderr, "cannot read the script %s\n", cli.options.script->c_str());
            return 2;
        }
    }
    std::istream& in = cli.options.script ? static_cast<std::istream&>(file) : std::cin;

    Driver::ScriptRunner runner(cli.options, Hollowmere::MakeGame());
    std::string line;
    while (std::getline(in, line)) {
        if (auto answer = runner.Execute(line)) {
            std::fputs((*answer + "\n").c_str(), stdout);
            std::fflush(stdout);
        }
    }
    runner.Finish();
    int status = runner.ExitStatus();
    if (runner.UnexpectedMissingCount() > 0)
        Engine::Log::Error("driver: {} resources or terms were missing", runner.UnexpectedMissingCount());
    return status;
}
