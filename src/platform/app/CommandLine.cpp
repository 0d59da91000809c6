/*
 * Turns the arguments into launch options, or into an exit status and a message when the program
 * should end at once. CLI11 parses into local variables; the --set strings are then split here,
 * and the other options are copied over only when given.
 */
#include "platform/app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <limits>

namespace Engine {

CommandLineResult ParseCommandLine(int argc, const char* const* argv, bool acceptScript) {
    CommandLineResult result;
    CLI::App cli{acceptScript ? "Plays the game from a script of commands, without a window."
                              : "A fantasy role-playing game about the places you walk."};
    std::string dataDir;
    std::vector<std::string> sets;
    std::string script;
    cli.add_option("--data-dir", dataDir, "The folder of settings and saved games");
    cli.add_option("--set", sets, "Overrides a setting of settings.json for this run")->type_name("KEY=VALUE");
    int scenario = -1;
    // Stays null for the driver, which does not declare --scenario.
    CLI::Option* scenarioOption = nullptr;
    if (acceptScript)
        cli.add_option("script", script, "A file of commands; standard input when absent");
    else
        scenarioOption =
            cli.add_option("--scenario", scenario, "Runs one device test scenario and ends with its result")
                ->check(CLI::Range(0, std::numeric_limits<int>::max()))
                ->excludes("--data-dir");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp derives from ParseError, so it is caught first; otherwise --help would end
        // with status 2.
        result.exitStatus = 0;
        result.message = cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitStatus = 2;
        result.message = e.what();
        return result;
    }
    for (const std::string& s : sets) {
        // The first '=' splits: "a=b=c" gives key "a" and value "b=c", "a=" gives an empty value,
        // and "=b" is refused.
        std::size_t eq = s.find('=');
        if (eq == std::string::npos || eq == 0) {
            result.exitStatus = 2;
            result.message = "--set takes KEY=VALUE, not \"" + s + "\"";
            return result;
        }
        result.options.settings.emplace_back(s.substr(0, eq), s.substr(eq + 1));
    }
    if (!dataDir.empty()) result.options.dataDir = dataDir;
    if (!script.empty()) result.options.script = script;
    // The count tells whether the option was given.
    if (scenarioOption && scenarioOption->count() > 0) result.options.scenario = scenario;
    return result;
}

}  // namespace Engine
