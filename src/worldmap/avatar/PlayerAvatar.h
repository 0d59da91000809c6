#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

// The player's figure on the world map, on the object "Avatar": it walks after the device's position, catching up
// the faster the further behind it is, jumps there when the position leaps, faces the way it goes (unless the compass
// turns it) and stands idle when the position rests. The player's reach, the walked distance and the camera all
// follow it.
class PlayerAvatar : public Engine::Component {
  public:
    static constexpr const char* kObjectName = "Avatar";
    static constexpr const char* kTag = "Player";
    static constexpr const char* kModelName = "Cha_Knight";
    static constexpr std::string_view kModelPath = "Models/knight";
    static constexpr float kModelScale = 1.5f;
    // Slower than this it stands.
    static constexpr float kWalkSpeed = 1.4f;
    static constexpr float kCatchUpPerSecond = 2.5f;
    static constexpr float kLeapDistance = 60.0f;
    static constexpr float kIdleAfterSec = 0.3f;
    static constexpr float kTurnDegreesPerSecond = 540.0f;

    // The avatar with its figure, its heading and its reach ring, at the device's position when there is one.
    static Engine::Object& Make();

    // Where the device's position lies in the world, on the ground.
    static std::optional<glm::vec3> TargetPosition();
    // One step towards the target over that many seconds; true while it walks.
    bool Follow(const glm::vec3& target, float seconds);
    bool IsWalking() const { return walking_; }

  protected:
    void Update() override;

  private:
    void Face(const glm::vec3& way, float seconds);
    void Play(std::string_view state);

    bool placed_ = false;
    bool walking_ = false;
    float stillFor_ = 0.0f;
};
