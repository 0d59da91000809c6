#include <fmt/format.h>

#include <system_error>

#include "BuildStep.h"
#include "platform/io/Files.h"

namespace Content {

BuildContext::BuildContext(std::filesystem::path contentDir, std::filesystem::path outputDir,
                           std::filesystem::path packagesDir)
    : contentDir_(std::move(contentDir)), outputDir_(std::move(outputDir)), packagesDir_(std::move(packagesDir)) {}

std::string BuildContext::Shown(const std::filesystem::path& file) const {
    auto relative = file.lexically_relative(contentDir_);
    return (std::filesystem::path("content") / relative).generic_string();
}

std::filesystem::path BuildContext::Claim(const std::filesystem::path& relative) {
    written_.insert(relative.lexically_normal());
    auto full = outputDir_ / relative;
    Engine::Files::CreateFolder(full.parent_path());
    return full;
}

void BuildContext::Write(const std::filesystem::path& relative, std::string_view bytes) {
    auto full = Claim(relative);
    if (Engine::Files::Exists(full) && Engine::Files::Read(full) == bytes) return;
    Engine::Files::Replace(full, bytes);
}

void BuildContext::RemoveStale() {
    std::error_code ec;
    if (!std::filesystem::is_directory(outputDir_, ec)) return;
    std::vector<std::filesystem::path> stale;
    for (auto& item : std::filesystem::recursive_directory_iterator(outputDir_, ec)) {
        if (!item.is_regular_file()) continue;
        if (!written_.contains(item.path().lexically_relative(outputDir_))) stale.push_back(item.path());
    }
    for (auto& path : stale) std::filesystem::remove(path, ec);
}

Report Build(const std::filesystem::path& contentDir, const std::filesystem::path& outputDir,
             const std::filesystem::path& packagesDir, const Steps& steps) {
    BuildContext context(contentDir, outputDir, packagesDir);
    if (!std::filesystem::is_directory(contentDir)) {
        context.Problems().Problem({contentDir.string(), 0, ""}, "no such content folder");
        return context.Problems();
    }
    for (const auto& step : steps) {
        try {
            step->Run(context);
        } catch (const std::exception& e) {
            context.Problems().Problem({std::string(step->Name()), 0, ""}, e.what());
        }
    }
    context.Names().Resolve(context.Problems());
    // A failed build keeps its old outputs, so the game still loads the last good content.
    if (!context.Problems().Failed()) context.RemoveStale();
    return context.Problems();
}

}  // namespace Content
