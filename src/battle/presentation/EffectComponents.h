#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine {
class ParticleSystem;
}

// A number that rises along its own up axis for half a second, then hangs where it is until it goes at 2 s.
class DamageText final : public Engine::Component {
  public:
    static constexpr float kUpSpeed = 100.0f;  // units a second
    static constexpr double lifetime = 2.0;
    static constexpr double freazeTime = 0.5;

    bool isFreaze = false;

  protected:
    void Start() override;
    void Update() override;

  private:
    Engine::Routine Freeze();
};

// Turns the heal effect's spiral (its first child) half a turn a second about its forward axis; the effect goes
// after 4 s.
class HealParticleRotation final : public Engine::Component {
  public:
    static constexpr double kLifeSeconds = 4.0;
    static constexpr float kDegreesPerSecond = 180.0f;

  protected:
    void Start() override;
    void Update() override;

  private:
    Engine::Handle<Engine::Object> child_;
    float angle_ = 0.0f;
};

// Flies its effect in a straight line and removes it on arrival.
class MissileEffectCtrl final : public Engine::Component {
  public:
    // Puts the object at `startPos`, moves it to `endPos` over `time` seconds and removes it then.
    void LaunchAction(const glm::vec3& startPos, const glm::vec3& endPos, float time);
};

// Lays its object over another object's mesh every frame, so that a glow moves, turns and swells with the part it
// wraps (the small dragon's boost over its body). Without a target it stays where it is.
class MeshEffectFollow final : public Engine::Component {
  public:
    void SetTarget(Engine::Object* target);
    // Onto the target at once, before the next frame's own follow.
    void Refresh();

  protected:
    void LateUpdate() override { Refresh(); }

  private:
    Engine::Handle<Engine::Object> target_;
};

namespace Quarn::VisualEffect {

// Runs the particle systems of a spawned effect: sizes, speeds and gravity follow the effect's scale (a hit on the
// world map is 13 times larger than in a field), bursts leave at once, emission stops after its time, and an effect
// whose every system has stopped removes itself once its last particle has died. An effect with a system that
// emits until stopped stays until its owner or a timer removes it.
class ParticleEffect final : public Engine::Component {
  public:
    struct System {
        Engine::Handle<Engine::ParticleSystem> particles;
        int burst = 0;
        float emitFor = 0.0f;  // 0: until stopped
    };

    void Add(Engine::ParticleSystem& particles, int burst, float emitFor);
    // Off, the effect's life is kept by another (the heal's turning lasts its 4 s).
    void SetRemovesItself(bool on) { removesItself_ = on; }
    // Held back, the effect waits for Play instead of starting when it is made (a breath).
    void SetAutoPlay(bool on) { autoPlay_ = on; }
    // Starts (or restarts) every emitter: bursts leave, emission runs its time.
    void Play();
    bool Playing() const { return playing_; }
    // Stops every emitter; the living particles fade out and then the effect removes itself.
    void StopAll();
    // True when every system stops by itself, so that the effect removes itself.
    bool EndsByItself() const;
    float Age() const { return age_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    std::vector<System> systems_;
    float age_ = 0.0f;
    bool autoPlay_ = true;
    bool removesItself_ = true;
    bool playing_ = false;
    bool stopping_ = false;
};

}  // namespace Quarn::VisualEffect
