#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quarn::Field::Scene {

// The templates of field objects written as content: every file of content/field_templates/ maps template paths
// ("Prefabs/Field/Chest/WoodChest") to object descriptions in the scene format, without a place. Each is registered
// under its path, so that rows and scene files build it like any other template.
class FieldTemplateFiles {
  public:
    static std::filesystem::path Folder();
    // Registers the templates of every file in the folder; gives the problems found, each naming file and line. A
    // template is checked again each time it is built, so its problems show in the field that uses it as well.
    static std::vector<std::string> LoadFolder(const std::filesystem::path& folder);
    // Builds each registered template of the folder once, off the scene, and gives every problem (the content
    // check).
    static std::vector<std::string> CheckFolder(const std::filesystem::path& folder);
};

}  // namespace Quarn::Field::Scene
