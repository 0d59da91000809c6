#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/io/YamlDocument.h"

namespace Engine {
class Object;
}

namespace Quarn::Field::Scene {

// Builds scene objects from their descriptions in a scene or template file (docs/content.md, "Field scenes").
// Problems are gathered, each naming the file, the line and the object, and building goes on past them, so that one
// load names every fault.
class SceneObjects {
  public:
    SceneObjects(const Engine::YamlDocument& doc, std::vector<std::string>& problems)
        : doc_(doc), problems_(problems) {}

    // Every object of the list at the pointer ("/objects"), under parent (the scene's root when none).
    void BuildList(std::string_view pointer, Engine::Object* parent);
    // One object; nothing when it could not be made.
    Engine::Object* Build(std::string_view pointer, Engine::Object* parent);
    // Applies the description at the pointer to an object that already exists (a template's root): everything but
    // the way it is made (model, template) and its place.
    void Apply(std::string_view pointer, Engine::Object& object, bool placed);

    void Problem(std::string_view pointer, std::string_view message);

  private:
    Engine::Object* Make(std::string_view pointer, const std::string& name, Engine::Object* parent);

    const Engine::YamlDocument& doc_;
    std::vector<std::string>& problems_;
};

}  // namespace Quarn::Field::Scene
