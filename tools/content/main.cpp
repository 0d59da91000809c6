// hollowmere-content CONTENT OUTPUT [PACKAGES]: builds what the game loads from the content folder. Prints one line
// for each problem, naming file, line and entry, and exits with status 1 when there was any.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "BuildStep.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: hollowmere-content CONTENT_FOLDER OUTPUT_FOLDER [PACKAGES_FOLDER]\n");
        return 2;
    }
    std::filesystem::path packages = argc == 4 ? argv[3] : "";
    try {
        Content::Report report = Content::Build(argv[1], argv[2], packages, Content::AllSteps());
        for (const auto& line : report.Lines()) std::fprintf(stderr, "%s\n", line.c_str());
        if (report.Failed()) {
            std::fprintf(stderr, "content: %zu problem%s\n", report.Lines().size(),
                         report.Lines().size() == 1 ? "" : "s");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content: %s\n", e.what());
        return 1;
    }
    return 0;
}
