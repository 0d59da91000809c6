/*
 * Finds the tune files anywhere in the content folder, parses each one only to prove that it is
 * valid, and writes the unchanged text to the same relative path.
 */
#include "TunesStep.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/audio/Tune.h"
#include "platform/io/Files.h"

namespace Content {

void TunesStep::Run(BuildContext& context) {
    std::vector<std::filesystem::path> files;
    for (auto& item : std::filesystem::recursive_directory_iterator(context.ContentDir()))
        if (item.is_regular_file() && item.path().extension() == ".tune") files.push_back(item.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Claimed before parsing, so that the last step does not copy a tune that was refused
        // here.
        context.Consume(file);
        std::string shown = context.Shown(file);
        std::string text = Engine::Files::Read(file);
        try {
            Engine::ParseTune(text, shown);
        } catch (const Engine::TuneError& e) {
            // The parser's message starts with the file and the line, which the report gives itself.
            std::string message = e.what();
            std::string prefix = fmt::format("{}:{}: ", shown, e.Line());
            // With the prefix "BGM/a.tune:7: " removed, the place is not printed twice; a message
            // that starts differently is kept whole.
            if (message.starts_with(prefix)) message.erase(0, prefix.size());
            context.Problems().Problem({shown, e.Line(), ""}, message);
            continue;
        }
        context.Write(file.lexically_relative(context.ContentDir()), text);
    }
}

}  // namespace Content
