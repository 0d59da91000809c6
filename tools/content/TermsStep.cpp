/*
 * Walks the terms folder in sorted order and declares each term it reads in the name table, under
 * a kind that depends on the language.
 */
#include "TermsStep.h"

#include <algorithm>

#include "platform/text/TermFile.h"

namespace Content {

std::string TermKind(Engine::Language language) {
    return std::string(Engine::EnumName(language)) + " term";
}

void TermsStep::Run(BuildContext& context) {
    const auto folder = context.ContentDir() / "terms";
    if (!std::filesystem::is_directory(folder)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        if (item.is_regular_file() && (item.path().extension() == ".yaml" || item.path().extension() == ".yml"))
            files.push_back(item.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string category = Engine::TermFile::CategoryOf(file.lexically_relative(folder));
        const Place where{context.Shown(file), 0, ""};
        // The callback receives no line number, so a problem can name only the file. The term's
        // text, the third argument, is not needed for declaring it.
        Engine::TermFile::Read(file, category, [&](Engine::Language language, std::string term, std::string) {
            context.Names().Declare(context.Problems(), TermKind(language), term, where);
        });
    }
}

}  // namespace Content
