#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace Engine {
class Object;
class ParticleSystem;
}  // namespace Engine

namespace Quarn::VisualEffect {

// The plain spawners of the battle's effects, for the driver, the enemy behaviours and the bosses. Each makes the
// effect's template (a path of EffectPaths, or any template) and says who removes it. Every one gives nothing, and
// logs the missing template, when the path has none. Hit bursts and missiles remove themselves; breaths and blizzard
// cores belong to the caller, who stops or removes them.
class EffectSpawner {
  public:
    static constexpr double kMagicCircleSeconds = 7.0;

    // A top-level copy at `position`, unrotated, at `scale`. A burst effect removes itself when its last particle
    // has died.
    static Engine::Object* Spawn(std::string_view path, const glm::vec3& position, float scale = 1.0f);
    // A copy under `parent` at a local position, unrotated against the parent, at the parent's scale.
    static Engine::Object* SpawnUnder(std::string_view path, Engine::Object& parent,
                                      const glm::vec3& localPosition = glm::vec3(0.0f));

    // The magic circle under `target`, 0.1 above its feet, at the target's own local scale; gone after 7 s.
    static Engine::Object* PlayMagickCircleEffect(Engine::Object& target);
    // The blizzard core, top-level at the target's position plus (1, 1, 1). The caller removes it.
    static Engine::Object* BlizzardCoreEffect(Engine::Object& target);
    // A missile (by default the water ball) from `from` to `to` in `seconds`, at `scale`; it is removed when it
    // arrives. Aim it at the battle camera with CameraManager::Instance()->BattleCamera().
    static Engine::Object* LaunchMissile(const glm::vec3& from, const glm::vec3& to, float seconds, float scale = 1.0f,
                                         std::string_view path = "Prefabs/Effect/LiquidMissileWater");
    // A breath (by default fire) made under `mouth`, pointing along the mouth's forward axis, not yet running: start
    // it with StartBreath and end it with StopBreath, which lets the last flames die out and then removes it.
    static Engine::Object* AttachBreath(Engine::Object& mouth, std::string_view path = "Prefabs/Effect/Breath/Fire");
    static void StartBreath(Engine::Object& breath);
    static void StopBreath(Engine::Object& breath);
};

}  // namespace Quarn::VisualEffect
