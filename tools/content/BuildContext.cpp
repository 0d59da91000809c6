#include <fmt/format.h>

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

namespace {
// The outputs of the last build, one relative path a line. Other tools write into the same output folder, so only
// files that this builder wrote itself are ever swept.
constexpr const char* kManifest = ".content-files";
}  // namespace

void BuildContext::RemoveStale() {
    auto manifest = outputDir_ / kManifest;
    if (Engine::Files::Exists(manifest)) {
        std::string listed = Engine::Files::Read(manifest);
        std::size_t start = 0;
        while (start < listed.size()) {
            auto end = listed.find('\n', start);
            if (end == std::string::npos) end = listed.size();
            std::filesystem::path relative = listed.substr(start, end - start);
            start = end + 1;
            // Never anything outside the output folder, whatever the file says.
            auto normal = relative.lexically_normal();
            if (normal.empty() || normal.is_absolute() || *normal.begin() == "..") continue;
            if (!written_.contains(normal)) Engine::Files::Remove(outputDir_ / normal);
        }
    }
    std::string list;
    for (const auto& path : written_) list += path.generic_string() + "\n";
    Engine::Files::CreateFolder(outputDir_);
    Engine::Files::Replace(manifest, list);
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
