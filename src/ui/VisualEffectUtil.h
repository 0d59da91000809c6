#pragma once

namespace Engine {
class Object;
}

namespace Quarn::VisualEffect {

// Effects that several systems show on the player or an enemy. The battle's own spawners (bursts, missiles,
// breaths) are EffectSpawner in battle/presentation; these choose where the player is.
class VisualEffectUtil {
  public:
    static constexpr const char* MagickCirclePath = "Prefabs/Effect/RitualCircle";

    // The heal spiral on the player and, when asked, the heal sound at 0.4: in a field on the field player, in a
    // battle on the world map just in front of the battle camera, else on the player's model. It goes by itself.
    static Engine::Object* PlayerHealEffect(bool playSE);
    // The magic circle under `taretTrans` at its scale; gone after 7 s.
    static Engine::Object* PlayMagickCircleEffect(Engine::Object& taretTrans);
    // The blizzard core beside `taretTrans`; the caller removes it.
    static Engine::Object* BlizzardCoreEffect(Engine::Object& taretTrans);
};

}  // namespace Quarn::VisualEffect
