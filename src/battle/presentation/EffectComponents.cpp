/*
 * Drives spawned effects frame by frame: floating numbers, the heal's turning, missiles, glows
 * that follow a mesh, and particle effects. Each component works on its own object, and all but
 * the mesh follower also see to that object's removal, by a timer or, for particles, once the last
 * one has died. ParticleEffect expects its systems to be added and its scale set before Start.
 */
#include "battle/presentation/EffectComponents.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

// ---- DamageText ----

void DamageText::Start() {
    Engine::Object::Destroy(Owner(), lifetime);
    StartRoutine(Freeze());
}

Engine::Routine DamageText::Freeze() {
    co_await Engine::Seconds(freazeTime);
    isFreaze = true;
}

void DamageText::Update() {
    if (isFreaze) return;
    // Scaled by the frame time, the climb is about 100 × 0.5 = 50 units at any frame rate.
    Owner().Translate(glm::vec3(0, kUpSpeed * static_cast<float>(Engine::Clock::DeltaTime()), 0));
}

// ---- HealParticleRotation ----

void HealParticleRotation::Start() {
    if (Engine::Object* first = Owner().Child(0)) child_ = Engine::Handle<Engine::Object>(*first);
    Engine::Object::Destroy(Owner(), kLifeSeconds);
}

void HealParticleRotation::Update() {
    Engine::Object* child = child_.Get();
    if (!child) return;
    const float step = kDegreesPerSecond * static_cast<float>(Engine::Clock::DeltaTime());
    angle_ += step;
    // Multiplying on the right turns the child about its own z axis, whatever its tilt. A frame of
    // 1/60 s adds 3 degrees.
    child->SetLocalRotation(child->LocalRotation() * glm::angleAxis(glm::radians(step), glm::vec3(0, 0, 1)));
}

// ---- MeshEffectFollow ----

void MeshEffectFollow::SetTarget(Engine::Object* target) {
    target_ = Engine::Handle<Engine::Object>(target);
}

void MeshEffectFollow::Refresh() {
    Engine::Object* target = target_.Get();
    if (!target) return;
    Engine::Object& self = Owner();
    self.SetPosition(target->Position());
    self.SetRotation(target->Rotation());
    const glm::vec3 parentScale = self.Parent() ? self.Parent()->LossyScale() : glm::vec3(1.0f);
    // Dividing by the parent's scale makes the world scale match the target's: a target at 2 under
    // a parent at 4 needs a local 0.5. The lower bound keeps a parent scaled to zero from causing
    // a division by zero.
    self.SetLocalScale(target->LossyScale() / glm::max(parentScale, glm::vec3(1e-6f)));
}

// ---- MissileEffectCtrl ----

void MissileEffectCtrl::LaunchAction(const glm::vec3& startPos, const glm::vec3& endPos, float time) {
    Engine::Object& self = Owner();
    self.SetPosition(startPos);
    // A missile under a parent flies in its parent's frame.
    const glm::vec3 to = self.Parent() ? self.Parent()->InverseTransformPoint(endPos) : endPos;
    Engine::Tweens::Move(self, to, time);
    Engine::Object::Destroy(self, time);
}

// ---- ParticleEffect ----

namespace Quarn::VisualEffect {

void ParticleEffect::Add(Engine::ParticleSystem& particles, int burst, float emitFor) {
    systems_.push_back({Engine::Handle<Engine::ParticleSystem>(&particles), burst, emitFor});
}

bool ParticleEffect::EndsByItself() const {
    if (!removesItself_) return false;
    return std::all_of(systems_.begin(), systems_.end(), [](const System& s) {
        // A system ends by itself if its emission is timed, if it has gone, or if it has no rate
        // and so only bursts.
        return s.emitFor > 0.0f || !s.particles || s.particles->Settings().rate <= 0.0f;
    });
}

void ParticleEffect::StopAll() {
    stopping_ = true;
    // Update skips effects that are not playing, so one stopped before its first Play must be
    // marked as playing to be removed.
    playing_ = true;
    for (System& s : systems_)
        if (s.particles) s.particles->Stop();
}

void ParticleEffect::Start() {
    // Only x is read, so the scale is taken as uniform. The settings are multiplied in place,
    // which is right only because Start runs once; Play can then be repeated freely.
    const float scale = Owner().LossyScale().x;
    for (System& s : systems_) {
        Engine::ParticleSystem* p = s.particles.Get();
        if (!p) continue;
        Engine::ParticleSettings& settings = p->Settings();
        settings.speed *= scale;
        settings.speedJitter *= scale;
        settings.gravity *= scale;
        settings.startSize *= scale;
        settings.endSize *= scale;
    }
    if (autoPlay_) Play();
}

void ParticleEffect::Play() {
    age_ = 0.0f;
    playing_ = true;
    stopping_ = false;
    for (System& s : systems_) {
        Engine::ParticleSystem* p = s.particles.Get();
        if (!p) continue;
        if (p->Settings().rate > 0.0f) p->Play();
        if (s.burst > 0) p->Emit(s.burst);
    }
}

void ParticleEffect::Update() {
    if (!playing_) return;
    age_ += static_cast<float>(Engine::Clock::DeltaTime());
    bool alive = false;
    for (System& s : systems_) {
        Engine::ParticleSystem* p = s.particles.Get();
        if (!p) continue;
        if (p->IsPlaying() && (stopping_ || (s.emitFor > 0.0f && age_ >= s.emitFor))) p->Stop();
        // Particles already in the air keep the effect alive after its emitters stop.
        alive = alive || p->IsPlaying() || !p->Particles().empty();
    }
    // A stopped effect may go even if a system of its would emit without end. The queue check
    // avoids a second removal when one is already pending.
    if (!alive && ((stopping_ && removesItself_) || EndsByItself()) && !Owner().IsDestroyQueued())
        Engine::Object::Destroy(Owner());
}

}  // namespace Quarn::VisualEffect
