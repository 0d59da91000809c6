#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"

namespace Engine {

// What a particle system emits and how its particles live. Sizes in metres, speeds in metres a second.
struct ParticleSettings {
    float rate = 0.0f;            // particles a second while playing
    float lifetime = 1.0f;        // seconds
    float lifetimeJitter = 0.0f;  // up to this much longer or shorter
    float speed = 2.0f;
    float speedJitter = 0.0f;
    float spread = 25.0f;  // degrees from the owner's up within which particles leave
    glm::vec3 gravity{0.0f, -2.0f, 0.0f};
    float startSize = 0.3f;
    float endSize = 0.0f;
    glm::vec4 startColor{1.0f, 0.9f, 0.6f, 1.0f};
    glm::vec4 endColor{1.0f, 0.5f, 0.2f, 0.0f};
    bool worldSpace = true;  // false: particles move with the owner
    bool additive = false;   // glows: light adds up where particles overlap
    int maxParticles = 256;
    bool loop = true;             // false: emits for one lifetime after Play, then stops
    bool onTop = false;           // drawn over the scene, never hidden behind it (a hit's burst inside its target)
    glm::vec3 emitterSize{0.0f};  // particles leave from anywhere in this box around the owner; zero: its centre
};

struct Particle {
    glm::vec3 position{0.0f};  // world or owner space, as the settings say
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

// Sparks, smoke and glitter. Deterministic: it draws from its own random stream, seeded per system, so that the
// game's shared generator is untouched and a replay gives the same particles. Without SetSeed the seed comes from
// the order of creation, so that two campfires do not flicker alike and a replay still matches.
class ParticleSystem : public Component {
  public:
    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }
    void SetSeed(std::int32_t seed) {
        random_.InitState(seed);
        seeded_ = true;
    }

    void Play();
    void Stop();  // no more emission; living particles fade out
    void Clear();
    bool IsPlaying() const { return playing_; }
    void Emit(int count);
    // Advances the particles; Update calls it with the frame time.
    void Simulate(float seconds);

    const std::vector<Particle>& Particles() const { return particles_; }
    // Where a particle is drawn, and its size and colour at its age.
    glm::vec3 WorldPosition(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    glm::vec4 ColorOf(const Particle& p) const;

    static const std::vector<ParticleSystem*>& Enabled();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    ParticleSettings settings_;
    std::vector<Particle> particles_;
    Random random_{0x5eed};
    float pending_ = 0.0f;  // fraction of a particle owed to the rate
    float playTime_ = 0.0f;
    bool playing_ = true;
    bool seeded_ = false;
};

}  // namespace Engine
