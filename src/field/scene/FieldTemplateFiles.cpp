/*
 * Turns YAML files of object descriptions into templates registered with the engine under their
 * own paths. Register reads one file, checks its shape and hands the template system a builder for
 * each valid entry; BuildTemplate does the work later, when a template is built, and leaves the
 * fields to SceneObjects. LoadFolder stops at registering, so faults inside a description reach
 * the log at build time. CheckFolder also builds the entries at once on throwaway roots and
 * returns those faults.
 */
#include "field/scene/FieldTemplateFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "field/scene/SceneObjects.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Paths.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

namespace Quarn::Field::Scene {
namespace {

// Escapes a key for a JSON pointer, where a bare slash starts a new level: Prefabs/Field becomes
// Prefabs~1Field and is looked up as one key.
std::string Escape(const std::string& key) {
    std::string out;
    for (char c : key) out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
    return out;
}

std::vector<std::filesystem::path> Files(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of throwing. Directory
    // order is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Builds one template into the root the template system made, from its description, and reports its problems.
void BuildTemplate(const std::shared_ptr<const Engine::YamlDocument>& doc, const std::string& pointer,
                   Engine::Object& root, std::vector<std::string>& problems) {
    const auto& spec = doc->Root().at(nlohmann::ordered_json::json_pointer(pointer));
    SceneObjects objects(*doc, problems);
    if (!spec.is_object()) {
        objects.Problem(pointer, "a template is a mapping of fields");
        return;
    }
    // Apply accepts these as known fields, so a template that has them is reported here.
    for (const char* key : {"at", "rot", "yaw", "repeat", "name"})
        if (spec.contains(key)) objects.Problem(pointer + "/" + key, fmt::format("a template has no '{}'", key));
    const std::string model = spec.value("model", std::string{});
    const std::string base = spec.value("template", std::string{});
    // A template wins over a model; the model Chest is looked up as Models/Chest.
    const std::string from = !base.empty() ? base : model.empty() ? std::string{} : "Models/" + model;
    if (!from.empty()) {
        if (Engine::Templates::Has(from))
            Engine::Templates::BuildInto(from, root);
        else
            objects.Problem(pointer, fmt::format("there is no {} '{}'", base.empty() ? "model" : "template", from));
    }
    // True says the root already has its place, so Apply leaves position, turn and scale alone.
    objects.Apply(pointer, root, true);
}

std::vector<std::pair<std::string, std::string>> Register(const std::filesystem::path& file,
                                                          std::vector<std::string>& problems) {
    std::vector<std::pair<std::string, std::string>> paths;
    std::shared_ptr<const Engine::YamlDocument> doc;
    try {
        doc = std::make_shared<const Engine::YamlDocument>(Engine::YamlDocument::ReadFile(file));
    } catch (const std::exception& e) {
        problems.push_back(e.what());
        return paths;
    }
    if (!doc->Root().is_object()) {
        problems.push_back(fmt::format("{}: a template file maps template paths to objects", file.string()));
        return paths;
    }
    for (const auto& [path, spec] : doc->Root().items()) {
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix. A bad entry is skipped and the rest still register.
        if (path.rfind("Prefabs/", 0) != 0) {
            problems.push_back(
                fmt::format("{}: '{}': a template path starts with Prefabs/", doc->Where("/" + path), path));
            continue;
        }
        const std::string pointer = "/" + Escape(path);
        // The builder can run long after this call has returned, so it shares ownership of the
        // document and collects problems in a list of its own.
        Engine::Templates::Register(path, [doc, pointer](Engine::Object& root) {
            std::vector<std::string> found;
            BuildTemplate(doc, pointer, root, found);
            for (const std::string& problem : found) Engine::Log::Error("field template: {}", problem);
        });
        paths.emplace_back(path, pointer);
    }
    return paths;
}

}  // namespace

std::filesystem::path FieldTemplateFiles::Folder() {
    return Engine::Paths::ContentRoot() / "field_templates";
}

std::vector<std::string> FieldTemplateFiles::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    for (const auto& file : Files(folder)) Register(file, problems);
    return problems;
}

std::vector<std::string> FieldTemplateFiles::CheckFolder(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    for (const auto& file : Files(folder)) {
        std::shared_ptr<const Engine::YamlDocument> doc;
        for (const auto& [path, pointer] : Register(file, problems)) {
            // Register does not hand out its document, so the file is read again, once, and not at
            // all when nothing was registered.
            if (!doc) doc = std::make_shared<const Engine::YamlDocument>(Engine::YamlDocument::ReadFile(file));
            Engine::Object& root = Engine::Object::Create(path);
            {
                // The inner braces end the batch before the root is destroyed.
                Engine::World::Batch batch;
                BuildTemplate(doc, pointer, root, problems);
            }
            Engine::Object::DestroyImmediate(root);
        }
    }
    return problems;
}

}  // namespace Quarn::Field::Scene
