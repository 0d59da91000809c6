/*
 * Starts the game from the command line and returns its status to the shell. A plain launch runs
 * directly; a scenario first gets a scratch data folder, which is removed after the run.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/app/App.h"
#include "platform/app/CommandLine.h"
#include "start/Game.h"

namespace {

// A new empty folder for one test scenario, so that a scenario never writes into a player's saved game.
bool MakeScratchFolder(std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // mkdtemp replaces the six X's in place, so the pattern must be writable and afterwards holds
    // the real path.
    std::string pattern = (base / "hollowmere-scenario-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a scratch data folder in " + base.string();
        return false;
    }
    folder = pattern;
    return true;
}

// The app lives only inside this call, so it is already destroyed when main removes the scratch
// folder.
int RunGame(Engine::AppConfig config) {
    Engine::App app(std::move(config), Hollowmere::MakeGame());
    std::string error;
    if (!app.Start(error)) {
        std::fprintf(stderr, "hollowmere: %s\n", error.c_str());
        return 1;
    }
    return app.Run();
}

}  // namespace

int main(int argc, char** argv) {
    Engine::CommandLineResult cli = Engine::ParseCommandLine(argc, argv, false);
    if (cli.exitStatus) {
        // Status 0 goes to standard output, any other status to standard error.
        std::fputs((cli.message + "\n").c_str(), *cli.exitStatus == 0 ? stdout : stderr);
        return *cli.exitStatus;
    }
    Engine::AppConfig config;
    config.launch = cli.options;
    if (!config.launch.scenario) return RunGame(std::move(config));

    std::filesystem::path scratch;
    std::string error;
    if (!MakeScratchFolder(scratch, error)) {
        std::fprintf(stderr, "hollowmere: %s\n", error.c_str());
        return 1;
    }
    config.launch.dataDir = scratch;
    int status = RunGame(std::move(config));
    // With an error code, a failed removal neither throws nor changes the status of the run.
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    return status;
}
