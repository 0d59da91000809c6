#pragma once

namespace Quarn::VisualEffect {

// The template paths of the effects that the battle, the player's effects and the fields spawn. Each is made from the
// looks of content/effects/ (see docs/content.md, "Effects").
struct EffectPaths {
    // The player's hits, by the attribute that chose them; the default one stands for every other attribute.
    static constexpr const char* HitFire = "Prefabs/Effect/Hit/Fire";
    static constexpr const char* HitWind = "Prefabs/Effect/Hit/Wind";
    static constexpr const char* HitElectro = "Prefabs/Effect/Hit/Electro";
    static constexpr const char* HitWater = "Prefabs/Effect/Hit/Water";
    static constexpr const char* HitSlash = "Prefabs/Effect/Hit/Slash";
    static constexpr const char* HitBlow = "Prefabs/Effect/Hit/Blow";
    static constexpr const char* HitThrust = "Prefabs/Effect/Hit/Thrust";
    static constexpr const char* HitDefault = "Prefabs/Effect/Hit/Dummy";

    // The green rising spiral of a heal; removes itself after 4 s.
    static constexpr const char* Heal = "Prefabs/Effect/HealEffect";
    // The ring of runes an enemy draws under itself.
    static constexpr const char* MagicCircle = "Prefabs/Effect/RitualCircle";
    // The ice storm's heart: snow and frost that swirl until its owner removes it.
    static constexpr const char* BlizzardCore = "Prefabs/Effect/blizzard_core";
    // A ball of water that flies at the battle camera.
    static constexpr const char* WaterMissile = "Prefabs/Effect/LiquidMissileWater";
    // Breaths: a stream of particles from a mouth, running while started.
    static constexpr const char* FireBreath = "Prefabs/Effect/Breath/Fire";
    static constexpr const char* IceBreath = "Prefabs/Effect/Breath/Ice";
    // Flames licking the player while burning.
    static constexpr const char* FireZone = "Prefabs/Effect/FireZone";
    // A burst of ice shards, and the frost that hangs over a frozen player.
    static constexpr const char* IceBlast = "Prefabs/Effect/IceBlast";
    static constexpr const char* IceSealed = "Prefabs/Effect/IceSealed";
    // The player's battle skills: the fire of a raised fighting spirit, and the light of the holy shield. Each
    // stays until its skill's effect ends.
    static constexpr const char* FightSpirit = "Prefabs/Particle/VolcanoExplode";
    static constexpr const char* HolyShield = "Prefabs/Particle/MagicRing2";
    // The small dragon's boost: a golden shell over its body and motes that rise from it, until the boost ends.
    static constexpr const char* DragonBoost = "Prefabs/Effect/Effect16";
    // Where a tap on a field landed: a gold ring that opens and fades, and a few motes.
    static constexpr const char* FieldTap = "Prefabs/Effect/FieldTapEffect";
    // Fertilizer sprinkled over a crop on the farm.
    static constexpr const char* Fertilizer = "Prefabs/Effect/FertilizerEffect";
    // The cloud of a smoke screen thrown in a field, hiding the player from the enemies close by.
    static constexpr const char* SmokeScreen = "Prefabs/Effect/SmokeScreen";
    // A map chest springing open: gold that leaps out of it. The loot manager places it by this path.
    static constexpr const char* ChestOpen = "Prefabs/Effect/ChestOpen";
};

}  // namespace Quarn::VisualEffect
