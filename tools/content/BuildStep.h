#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ContentCheck.h"

namespace Content {

// What a build step works with: the folders, the problems found so far, the names content declares, and the outputs
// written. Outputs go through Write, so that a file whose bytes did not change keeps its time (nothing downstream
// rebuilds) and a file that an earlier build wrote but no step wrote this time is removed from the output folder.
class BuildContext {
  public:
    BuildContext(std::filesystem::path contentDir, std::filesystem::path outputDir, std::filesystem::path packagesDir);

    const std::filesystem::path& ContentDir() const { return contentDir_; }
    const std::filesystem::path& OutputDir() const { return outputDir_; }
    // Where the third-party data packages are installed (each package in a folder of its name).
    const std::filesystem::path& PackagesDir() const { return packagesDir_; }

    Report& Problems() { return report_; }
    NameTable& Names() { return names_; }

    // A content file as named in messages: "content/icons.yaml".
    std::string Shown(const std::filesystem::path& file) const;

    // Writes an output at a path relative to the output folder; skips the write when the bytes are unchanged.
    void Write(const std::filesystem::path& relative, std::string_view bytes);
    // For an output that a library writes itself (a database): the full path, kept at the stale-file sweep.
    std::filesystem::path Claim(const std::filesystem::path& relative);
    // Marks a content file as turned into outputs by a step, so that the copying step leaves it alone.
    void Consume(const std::filesystem::path& file) { consumed_.insert(file.lexically_normal()); }
    bool IsConsumed(const std::filesystem::path& file) const { return consumed_.contains(file.lexically_normal()); }

    // Removes the outputs of earlier builds that no step claimed in this one.
    void RemoveStale();

  private:
    std::filesystem::path contentDir_;
    std::filesystem::path outputDir_;
    std::filesystem::path packagesDir_;
    Report report_;
    NameTable names_;
    std::set<std::filesystem::path> written_;
    std::set<std::filesystem::path> consumed_;
};

// One kind of content turned into what the game loads. Steps run in the order registered, each over the whole tree.
class BuildStep {
  public:
    virtual ~BuildStep() = default;
    virtual std::string_view Name() const = 0;
    virtual void Run(BuildContext& context) = 0;
};

using Steps = std::vector<std::unique_ptr<BuildStep>>;

// Every step of the build, in order. A new kind of content adds its step here.
Steps AllSteps();

// Runs the steps, checks the references between them and sweeps stale outputs; the report holds every problem.
Report Build(const std::filesystem::path& contentDir, const std::filesystem::path& outputDir,
             const std::filesystem::path& packagesDir, const Steps& steps);

}  // namespace Content
