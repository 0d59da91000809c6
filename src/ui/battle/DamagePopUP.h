#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {
class Camera;
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

// A number (or a word) over the enemy after a hit or a heal: it starts 350 to 450 canvas units above the enemy's
// screen point and up to 150 to either side, rises with the enemy for half a second, then hangs until it goes at
// 2 s. It follows what the battle camera sees, and goes at once when the enemy or the camera has gone.
class DamagePopUP final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/DamagePopUP";
    static constexpr float kUpSpeed = 200.0f;  // canvas units a second
    static constexpr double lifetime = 2.0;
    static constexpr double freazeTime = 0.5;
    static constexpr float kRise = 400.0f;
    static constexpr float kSpreadX = 150.0f;
    static constexpr float kSpreadY = 50.0f;

    static void RegisterTemplate();
    // 0xRRGGBBAA to a colour.
    static glm::vec4 ColourOf(std::uint32_t rgba);

    // `txt` in the colour `c` (0xRRGGBBAA) over `targetTF`, `initOffset` from the random start. Draws x and then y
    // of the start from the shared generator.
    void Init(const std::string& txt, std::uint32_t c, Engine::Object& targetTF, glm::vec2 initOffset);

    glm::vec2 initOffset{0.0f};
    bool isFreaze = false;
    glm::vec2 offsetVec{0.0f};
    Engine::Handle<Engine::Object> targetTF;
    Engine::Handle<Engine::Camera> battleCamera;

    Engine::Ui::Label* Text() const;
    Engine::Ui::Label* Shadow() const;

  protected:
    void LateUpdate() override;

  private:
    Engine::Routine Freeze();
    void Place();
};
