/*
 * Checks the YAML list of resource paths and hands each accepted name to the shared name table as
 * a reference. An icon entry also gets a copy of a picture that is already in the output folder,
 * so the icons must be written first. A fault in one entry or section is reported and passed over,
 * while a file that does not parse or has no map at its root ends the step.
 */
#include "ResourcePathsStep.h"

#include "platform/io/Files.h"

namespace Content {
namespace {

// A stored path stays inside the content folder: plain names joined by "/".
bool IsPlainPath(const std::string& path) {
    // A trailing slash would leave the name empty: "Icons/" plus the extension would give
    // "Icons/.svg".
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == "." || part.empty()) return false;
    // Where a backslash is an ordinary character, the loop above sees "..\x" as one name, so the
    // whole string is searched.
    return path.find('\\') == std::string::npos;
}

}  // namespace

void ResourcePathsStep::Run(BuildContext& context) {
    const auto file = context.ContentDir() / "resource_paths.yaml";
    if (!Engine::Files::Exists(file)) return;
    // Keeps the last step from copying the file too; Run writes it itself once the root has proved
    // to be a map.
    context.Consume(file);
    const std::string shown = context.Shown(file);
    YAML::Node root;
    try {
        root = YAML::LoadFile(file.string());
    } catch (const YAML::Exception& e) {
        context.Problems().Problem({shown, e.mark.line + 1, ""}, e.what());
        return;
    }
    if (!root.IsMap()) {
        context.Problems().Problem({shown, 0, ""}, "expected the sections 'models' and 'icons'");
        return;
    }
    std::set<std::string> seen;
    for (const auto& section : root) {
        const std::string kind = section.first.Scalar();
        const int sectionLine = section.first.Mark().line + 1;
        if (kind != "models" && kind != "icons") {
            context.Problems().Problem({shown, sectionLine, kind}, "unknown section (models, icons)");
            continue;
        }
        if (!section.second.IsMap()) {
            context.Problems().Problem({shown, sectionLine, kind}, "expected path: name entries");
            continue;
        }
        for (const auto& entry : section.second) {
            const std::string path = entry.first.Scalar();
            const Place where{shown, entry.first.Mark().line + 1, path};
            if (!IsPlainPath(path)) {
                context.Problems().Problem(where, "not a plain path under the content folder");
                continue;
            }
            // The set spans both sections, so a path under "models" and again under "icons" is a
            // duplicate too.
            if (!seen.insert(path).second) {
                context.Problems().Problem(where, "given twice");
                continue;
            }
            if (!entry.second.IsScalar()) {
                context.Problems().Problem(
                    where, kind == "models" ? "expected the name of a model" : "expected the name of an icon");
                continue;
            }
            const std::string name = entry.second.Scalar();
            if (kind == "models") {
                context.Names().Refer("model", name, where);
                continue;
            }
            context.Names().Refer("icon", name, where);
            const auto picture = context.OutputDir() / "Icons" / (name + ".svg");
            if (Engine::Files::Exists(picture)) context.Write(path + ".svg", Engine::Files::Read(picture));
        }
    }
    context.Write("resource_paths.yaml", Engine::Files::Read(file));
}

}  // namespace Content
