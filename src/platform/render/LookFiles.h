#pragma once

#include <glm/glm.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"

namespace Engine {

// A fault in a look file: "file:line: entry: problem".
class LookError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The sky and light of one time of day, or of one kind of weather.
struct SkyLook {
    glm::vec3 horizon{1.0f};
    glm::vec3 zenith{1.0f};
    float fogStart = 40.0f;
    float fogEnd = 160.0f;
    glm::vec3 sunColor{1.0f};
    float sunIntensity = 1.0f;
    float sunElevation = 45.0f;  // degrees above the horizon
    float sunAzimuth = 180.0f;   // degrees clockwise from north (+z)
    glm::vec3 skyAmbient{0.5f};
    glm::vec3 groundAmbient{0.3f};
    glm::vec3 shadowColor{0.0f};
    float shadowOpacity = 0.4f;

    // The unit direction the sunlight travels in: from the sun down to the ground.
    glm::vec3 SunDirection() const;
    // Sets the sky, fog distances and shadows; leaves the fog colour, which the hour decides, alone.
    void ApplyTo(Atmosphere& atmosphere) const;
    // Sets the light's colour, intensity and ambient, and turns its owner to shine along SunDirection().
    void ApplyTo(Light& light) const;
};

// A particle effect as a look file gives it: the settings, and the box it emits from around what it hangs on.
struct ParticleLook {
    std::string hangOn;  // "avatar", "camera", "seed" or "effect" (a spawned effect of its own)
    glm::vec3 boxCenter{0.0f};
    glm::vec3 boxSize{0.0f};
    ParticleSettings settings;
    int burst = 0;         // particles let out at once when it starts
    float emitFor = 0.0f;  // seconds of emission at the rate; 0: until it is stopped
};

// Each reads a whole file of named entries; `fileName` only labels the messages. Throw LookError.
std::map<std::string, SkyLook, std::less<>> ReadSkyLooks(std::string_view fileName, std::string_view text);
std::map<std::string, ParticleLook, std::less<>> ReadParticleLooks(std::string_view fileName, std::string_view text);

}  // namespace Engine
