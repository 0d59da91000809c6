#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// What the game and the driver are started with:
//     hollowmere [--data-dir DIR | --scenario N] [--set KEY=VALUE]...
//     hollowmere-drive [--data-dir DIR] [--set KEY=VALUE]... [SCRIPT]
struct LaunchOptions {
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::pair<std::string, std::string>> settings;  // in the order given
    std::optional<std::filesystem::path> script;                // the driver only
    // The game only: the device test scenario to run, in a scratch data folder, before the game ends with its result.
    std::optional<int> scenario;
};

struct CommandLineResult {
    LaunchOptions options;
    // Set when the program should end at once: 0 after --help, non-zero after a mistake.
    std::optional<int> exitStatus;
    // The help text, or one line saying what was wrong.
    std::string message;
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv, bool acceptScript);

}  // namespace Engine
