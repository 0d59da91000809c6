#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "field/FieldDB.h"
#include "platform/io/YamlDocument.h"

namespace Engine {
class Object;
}

namespace Quarn::Field::Scene {

// How the play camera looks at the avatar in a field.
struct FieldCamera {
    float distance = 14.0f;
    float pitch = 48.0f;
    float yaw = 180.0f;
    float minDistance = 6.0f;
    float maxDistance = 30.0f;
    float minPitch = 20.0f;
    float maxPitch = 75.0f;
};

// What a field scene file holds besides its objects.
struct FieldSceneSettings {
    FieldDB::FieldParam record;
    // farm: the farm's light manager drives the lights by the hour; fixed: they shine as the look gives them.
    std::string lightManager = "fixed";
    FieldCamera camera;
    glm::vec3 playerStart{0.0f};
    float playerYaw = 0.0f;
};

// A field scene's description: content/scenes/<Name>.yaml, and every file of content/scenes/<Name>/ after it in
// name order, whose objects join the scene's (docs/content.md, "Field scenes").
class FieldSceneFile {
  public:
    // Throws SceneError for a file that is missing or does not parse.
    static FieldSceneFile Load(const std::filesystem::path& scenesFolder, const std::string& name);
    // content/scenes of the built content.
    static std::filesystem::path Folder();
    // The scenes described in the folder: every <Name>.yaml at its top, in name order.
    static std::vector<std::string> Names(const std::filesystem::path& scenesFolder);

    const std::string& Name() const { return name_; }
    const std::vector<Engine::YamlDocument>& Documents() const { return docs_; }

    // Reads the record, the look, the camera and the player's start, and sets the sky, fog and shadows; every
    // problem is added to `problems`.
    FieldSceneSettings ReadSettings(std::vector<std::string>& problems) const;
    // The lights of the look, as children of `group`: the sun first, then the fills.
    void BuildLights(Engine::Object& group, std::vector<std::string>& problems) const;
    // Every object of every file of the scene, in file order.
    void BuildObjects(std::vector<std::string>& problems) const;

  private:
    std::string name_;
    std::vector<Engine::YamlDocument> docs_;
};

}  // namespace Quarn::Field::Scene
