/*
 * Keeps the loaded models by name and registers a template for each, so that objects can be built
 * from them. LoadFolder reads palettes and then models, passing each model to Add; LoadPaths then
 * gives models further template paths through AddPath. Both loaders gather errors, log them at the
 * end and return them, so one bad model file doesn't stop the others.
 */
#include "platform/model/ModelLibrary.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/model/ModelLoader.h"

namespace Engine {
namespace {

// The transparent std::less<> lets Find look up a string_view without building a string.
std::map<std::string, std::shared_ptr<const Model>, std::less<>>& Library() {
    static std::map<std::string, std::shared_ptr<const Model>, std::less<>> library;
    return library;
}

std::vector<std::filesystem::path> YamlFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error code turns a missing folder into an empty list, so palettes are optional.
    // Subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    // Directory order is unspecified; sorting fixes which file wins when two models share a name,
    // namely the later one.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<std::string> ModelLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::string> errors;
    if (!std::filesystem::is_directory(folder)) {
        errors.push_back(folder.filename().string() + ": no such folder of models");
        Log::Error("{}", errors.back());
        return errors;
    }
    // Palettes come first because parsing a model needs them all. Each is keyed by its file name
    // without the extension: palettes/forest.yaml becomes "forest".
    Palettes palettes;
    for (const auto& file : YamlFiles(folder / "palettes")) {
        std::string label = "palettes/" + file.filename().string();
        try {
            palettes.emplace(file.stem().string(), ParsePalette(ReadModelFile(file), label));
        } catch (const ModelError& e) {
            errors.emplace_back(e.what());
        }
    }
    for (const auto& file : YamlFiles(folder)) {
        try {
            Add(std::make_shared<const Model>(ParseModelDef(ReadModelFile(file), file.filename().string(), palettes)));
        } catch (const ModelError& e) {
            errors.emplace_back(e.what());
        }
    }
    for (const auto& error : errors) Log::Error("{}", error);
    return errors;
}

void ModelLibrary::Add(std::shared_ptr<const Model> model) {
    const std::string name = model->Def().name;
    // The lambda holds its own share of the model, so the template still works after the library
    // drops or replaces it. It must copy the pointer before the move below empties it.
    Templates::Register("Models/" + name, [model](Object& root) { model->Build(root); });
    Library()[name] = std::move(model);
}

bool ModelLibrary::AddPath(std::string_view path, std::string_view name) {
    // The path is bound to the model found now, so models must be loaded first, and a later Add
    // under the same name leaves this path on the old one.
    std::shared_ptr<const Model> model = Find(name);
    if (!model) return false;
    Templates::Register(std::string(path), [model](Object& root) { model->Build(root); });
    return true;
}

std::vector<std::string> ModelLibrary::LoadPaths(const std::filesystem::path& file) {
    std::vector<std::string> errors;
    try {
        YAML::Node models = YAML::LoadFile(file.string())["models"];
        for (const auto& entry : models) {
            const std::string path = entry.first.as<std::string>();
            const std::string name = entry.second.as<std::string>();
            // An unknown model costs only its own entry, while a YAML exception ends the loop and
            // keeps the paths registered before it.
            if (!AddPath(path, name))
                errors.push_back(fmt::format("{}: {}: no model named '{}'", file.filename().string(), path, name));
        }
    } catch (const YAML::Exception& e) {
        errors.push_back(fmt::format("{}: {}", file.filename().string(), e.what()));
    }
    for (const auto& error : errors) Log::Error("{}", error);
    return errors;
}

std::shared_ptr<const Model> ModelLibrary::Find(std::string_view name) {
    auto it = Library().find(name);
    return it == Library().end() ? nullptr : it->second;
}

std::vector<std::string> ModelLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, model] : Library()) names.push_back(name);
    return names;
}

void ModelLibrary::Clear() {
    // Templates already registered hold their own references and go on building their models.
    Library().clear();
}

}  // namespace Engine
