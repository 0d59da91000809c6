#include <cstdio>

#include "platform/app/App.h"
#include "platform/app/CommandLine.h"
#include "start/Game.h"

int main(int argc, char** argv) {
    Engine::CommandLineResult cli = Engine::ParseCommandLine(argc, argv, false);
    if (cli.exitStatus) {
        std::fputs((cli.message + "\n").c_str(), *cli.exitStatus == 0 ? stdout : stderr);
        return *cli.exitStatus;
    }
    Engine::AppConfig config;
    config.launch = cli.options;
    Engine::App app(config, Hollowmere::MakeGame());
    std::string error;
    if (!app.Start(error)) {
        std::fprintf(stderr, "hollowmere: %s\n", error.c_str());
        return 1;
    }
    return app.Run();
}
