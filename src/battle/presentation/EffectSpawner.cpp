/*
 * Creates effects from their registered templates, either free in the world or under a parent, and
 * hands the caller the new object, or null when the template yields none. Position and scale are
 * set right after creation, before the particle effect starts and reads its scale. Breaths are
 * attached once, then started and stopped through their ParticleEffect.
 */
#include "battle/presentation/EffectSpawner.h"

#include "battle/presentation/EffectComponents.h"
#include "battle/presentation/EffectPaths.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace Quarn::VisualEffect {

Engine::Object* EffectSpawner::Spawn(std::string_view path, const glm::vec3& position, float scale) {
    Engine::Object* effect = Engine::Templates::Instantiate(path, position, glm::quat(1, 0, 0, 0));
    if (effect) effect->SetLocalScale(scale);
    return effect;
}

Engine::Object* EffectSpawner::SpawnUnder(std::string_view path, Engine::Object& parent,
                                          const glm::vec3& localPosition) {
    Engine::Object* effect = Engine::Templates::Instantiate(path, &parent);
    if (!effect) return nullptr;
    effect->SetLocalPosition(localPosition);
    // Identity in the parent's frame, so the effect turns with its parent. The scale stays as the
    // template made it.
    effect->SetLocalRotation(glm::quat(1, 0, 0, 0));
    return effect;
}

Engine::Object* EffectSpawner::PlayMagickCircleEffect(Engine::Object& target) {
    Engine::Object* circle = SpawnUnder(EffectPaths::MagicCircle, target, {0, 0.1f, 0});
    if (!circle) return nullptr;
    circle->SetLocalScale(target.LocalScale());
    Engine::Object::Destroy(*circle, kMagicCircleSeconds);
    return circle;
}

Engine::Object* EffectSpawner::BlizzardCoreEffect(Engine::Object& target) {
    // Placed in the world, not under the target, so it does not follow if the target moves.
    return Spawn(EffectPaths::BlizzardCore, target.Position() + glm::vec3(1, 1, 1));
}

Engine::Object* EffectSpawner::LaunchMissile(const glm::vec3& from, const glm::vec3& to, float seconds, float scale,
                                             std::string_view path) {
    Engine::Object* missile = Spawn(path, from, scale);
    if (!missile) return nullptr;
    MissileEffectCtrl* ctrl = missile->GetComponent<MissileEffectCtrl>();
    if (!ctrl) ctrl = &missile->AddComponent<MissileEffectCtrl>();
    // The missile removes itself after `seconds`, so the returned pointer must not be kept past
    // that.
    ctrl->LaunchAction(from, to, seconds);
    return missile;
}

Engine::Object* EffectSpawner::AttachBreath(Engine::Object& mouth, std::string_view path) {
    Engine::Object* breath = Engine::Templates::Instantiate(path, &mouth);
    if (!breath) return nullptr;
    breath->SetLocalPosition(glm::vec3(0.0f));
    // The particles leave along the holder's up; turned a quarter, that is the mouth's forward.
    breath->SetLocalEulerAngles({90, 0, 0});
    // Start reads this flag, so it must be cleared before Start runs, or the breath would stream
    // at once.
    if (auto* effect = breath->GetComponent<ParticleEffect>()) effect->SetAutoPlay(false);
    return breath;
}

void EffectSpawner::StartBreath(Engine::Object& breath) {
    if (auto* effect = breath.GetComponent<ParticleEffect>()) effect->Play();
}

// With a ParticleEffect the breath fades out and then removes itself, so a later one has to be
// attached anew; without one there is nothing to fade and the object goes directly.
void EffectSpawner::StopBreath(Engine::Object& breath) {
    if (auto* effect = breath.GetComponent<ParticleEffect>())
        effect->StopAll();
    else
        Engine::Object::Destroy(breath);
}

}  // namespace Quarn::VisualEffect
