/*
 * Emits particles in a cone around the owner's up and moves, ages and removes them. Update passes
 * the frame time to Simulate, which first advances the living particles and then, while playing,
 * works out how many are due and hands that number to Emit. Size, colour and world position are
 * not stored but worked out from a particle when asked for.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"

namespace Engine {
namespace {

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::Enabled() {
    return Registry();
}

void ParticleSystem::Awake() {
    // Seeds add as unsigned and wrap.
    if (!seeded_) random_.InitState(static_cast<std::int32_t>(0x5eedu + static_cast<std::uint32_t>(CreationOrder())));
}

void ParticleSystem::OnEnable() {
    Registry().push_back(this);
}

void ParticleSystem::OnDisable() {
    auto& systems = Registry();
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
}

void ParticleSystem::Update() {
    Simulate(Clock::DeltaTime());
}

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    pending_ = 0.0f;
}

void ParticleSystem::Emit(int count) {
    const glm::mat3 basis = glm::mat3_cast(Owner().Rotation());
    const glm::vec3 origin = settings_.worldSpace ? Owner().Position() : glm::vec3(0.0f);
    // Particles beyond the maximum are dropped, not owed: Simulate has already taken them off
    // pending_.
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
        // A direction within the cone around up: one draw per statement, so the order is fixed.
        const float cosMax = std::cos(glm::radians(settings_.spread));
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap;
        // even angles would crowd around the axis. A spread of 25 degrees draws from about 0.906
        // to 1.
        const float cosTheta = random_.Range(cosMax, 1.0f);
        const float phi = random_.Range(0.0f, glm::two_pi<float>());
        const float speedJitter = random_.Range(-settings_.speedJitter, settings_.speedJitter);
        const float lifeJitter = random_.Range(-settings_.lifetimeJitter, settings_.lifetimeJitter);
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        glm::vec3 local(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
        glm::vec3 direction = settings_.worldSpace ? basis * local : local;
        Particle p;
        p.position = origin;
        // A zero box makes no draws, so giving the emitter a size shifts the random stream for all
        // that follows.
        if (settings_.emitterSize != glm::vec3(0.0f)) {
            const glm::vec3 half = settings_.emitterSize * 0.5f;
            const float x = random_.Range(-half.x, half.x);
            const float y = random_.Range(-half.y, half.y);
            const float z = random_.Range(-half.z, half.z);
            p.position += settings_.worldSpace ? basis * glm::vec3(x, y, z) : glm::vec3(x, y, z);
        }
        p.velocity = direction * (settings_.speed + speedJitter);
        // The floor keeps the lifetime above zero, as SizeOf and ColorOf divide by it.
        p.lifetime = std::max(0.05f, settings_.lifetime + lifeJitter);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += settings_.gravity * seconds;
        // Uses the velocity already changed by gravity in this step, so the path depends a little
        // on the step length.
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Stopping ends only the emission; the living particles have moved and aged above.
    if (!playing_) return;
    playTime_ += seconds;
    pending_ += settings_.rate * seconds;
    // Whole particles leave and the fraction waits: at a rate of 30 and steps of 0.05 s, 1.5 are
    // due, so 1 leaves and 0.5 stays; the next step emits 2.
    const int due = static_cast<int>(pending_);
    pending_ -= static_cast<float>(due);
    Emit(due);
    // Checked after Emit, so the step that reaches the lifetime still emits its share.
    if (!settings_.loop && playTime_ >= settings_.lifetime) playing_ = false;
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings_.worldSpace ? p.position : Owner().TransformPoint(p.position);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return settings_.startSize + (settings_.endSize - settings_.startSize) * t;
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return settings_.startColor + (settings_.endColor - settings_.startColor) * t;
}

}  // namespace Engine
