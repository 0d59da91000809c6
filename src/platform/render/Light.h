#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace Engine {

// A directional light shining along its owner's +z. The first enabled one is the sun, and brings the ambient light
// from a sky above and the ground below; up to three more fill in from their own directions. Without one a neutral
// default lights the world.
class Light : public Component {
  public:
    const glm::vec3& Color() const { return color_; }
    void SetColor(const glm::vec3& color) { color_ = color; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    // How strongly the light shines at intensity 1: the game speaks of intensities, the scene decides what they mean.
    float Gain() const { return gain_; }
    void SetGain(float gain) { gain_ = gain; }
    glm::vec3 Radiance() const { return color_ * (intensity_ * gain_); }
    const glm::vec3& SkyAmbient() const { return skyAmbient_; }
    const glm::vec3& GroundAmbient() const { return groundAmbient_; }
    void SetAmbient(const glm::vec3& sky, const glm::vec3& ground) {
        skyAmbient_ = sky;
        groundAmbient_ = ground;
    }
    // The unit direction the light travels in.
    glm::vec3 Direction() const;
    // An important light fills in ahead of the others, so that it shines whatever else the scene has lit; it is
    // never the sun.
    bool Important() const { return important_; }
    void SetImportant(bool on) { important_ = on; }

    static Light* Current();
    // The enabled lights: the sun (the first made that is not important), then the important ones, then the rest,
    // each in the order they were made.
    static std::vector<Light*> All();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    glm::vec3 color_{1.0f, 0.93f, 0.8f};
    float intensity_ = 0.9f;
    float gain_ = 1.0f;
    bool important_ = false;
    glm::vec3 skyAmbient_{0.52f, 0.55f, 0.62f};
    glm::vec3 groundAmbient_{0.38f, 0.32f, 0.26f};
};

// Sky, fog and ground shadows of the world, set by the game as the hours pass.
struct Atmosphere {
    glm::vec3 horizon{0.98f, 0.86f, 0.68f};
    glm::vec3 zenith{0.42f, 0.62f, 0.86f};
    glm::vec3 fogColor{0.96f, 0.86f, 0.72f};
    float fogStart = 40.0f;  // metres from the camera
    float fogEnd = 160.0f;
    bool fog = true;
    glm::vec3 shadowColor{0.16f, 0.1f, 0.08f};
    float shadowOpacity = 0.45f;
    float groundHeight = 0.0f;  // where the soft shadows lie
    glm::vec3 skyTint{0.5f};    // multiplies the sky twice over: 0.5 grey leaves it as it is
    float skyRotation = 0.0f;   // degrees the sky has turned about the up axis

    static Atmosphere& Current();
};

}  // namespace Engine
