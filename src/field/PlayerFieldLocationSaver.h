#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <string>

namespace Quarn::Field {

// The player's saved place in a field, the file "location" of the data folder, from which the next start resumes.
// It is written at a field's load end and every 20 s while the avatar walks there, and deleted by the three exits
// that leave a field for good (the farm's back button, the escape dialog, the forced retreat).
class PlayerFieldLocationSaver {
  public:
    struct PlayerLocaionInfo {
        glm::vec3 position{0.0f};
        std::string fieldName;
    };

    static std::filesystem::path SavePath();
    static bool ExistLocationData();
    // The whole file is replaced.
    static void Save(const glm::vec3& pos, const std::string& fieldName);
    // Throws "no data" without the file, and std::runtime_error for a file that cannot be read as a place.
    static PlayerLocaionInfo Load();
    static void Delete();
};

}  // namespace Quarn::Field
