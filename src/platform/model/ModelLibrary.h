#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model/Model.h"

namespace Engine {

// Every model the game knows, each also registered as the template "Models/<name>".
class ModelLibrary {
  public:
    // Reads the palettes in `folder`/palettes and then every model file (*.yaml) in `folder`, in name order. Each
    // broken file gives one message naming it and its entry, is logged, and is left out; the rest still load.
    static std::vector<std::string> LoadFolder(const std::filesystem::path& folder);
    // Adds or replaces a model and its template.
    static void Add(std::shared_ptr<const Model> model);
    // Registers the template `path` as the model `name` too, for the paths that stored items name.
    static bool AddPath(std::string_view path, std::string_view name);
    // Reads the section "models" (path: model name) of a resource-path file and registers each; returns the
    // problems (a model that is not there, a file that does not parse), each also logged.
    static std::vector<std::string> LoadPaths(const std::filesystem::path& file);

    static std::shared_ptr<const Model> Find(std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

}  // namespace Engine
