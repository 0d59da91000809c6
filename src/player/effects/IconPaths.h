/*
 * Maps readable names to the sprite paths that effects return as their icons. All entries are
 * compile-time constants pointing at string literals, so they need no instance and stay valid for
 * the whole run. The paths carry no file extension.
 */
#pragma once

namespace Quarn::PlayerEffect {

// Icons of the status effects, as sprite resource paths.
struct IconPaths {
    // Default icon that AbstractPlayerEffect copies into its own string on construction.
    static constexpr const char* GeneralIcon = "Icons/S_chilly_kick";
    static constexpr const char* FightSpiritIcon = "Icons/FightAura";
    static constexpr const char* SealSkillIcon = "Icons/SkillSealIcon";
    static constexpr const char* ArtifactEffectIcon = "Icons/SpellBook08_75";
    static constexpr const char* PoisonPotion = "Icons/Assassinskill_46";
    static constexpr const char* Drink = "Icons/drunkenness";
    static constexpr const char* Basket = "Icons/SGI_56";
    static constexpr const char* Stun = "Icons/skill_3";
    // Differs from SpecialAttackUp and Frozen only in the number at the end, so check the digits
    // when editing.
    static constexpr const char* Rot = "Icons/SpellBook01_75";
    // Separate from Frozen below, which has a different picture.
    static constexpr const char* Freeze = "Icons/SpellBook03_95";
    static constexpr const char* FootSpeed = "Icons/SpellBookPage09_39";
    static constexpr const char* BrokenBone = "Icons/yellow_05";
    static constexpr const char* Hunger = "Icons/SpellBookPage09_77";
    static constexpr const char* Perception = "Icons/Druideskill_48";
    static constexpr const char* SpecialAttackUp = "Icons/SpellBook01_77";
    static constexpr const char* Scales = "Icons/SGI_137";
    static constexpr const char* Zazen = "Icons/Skill_203";
    static constexpr const char* Warp = "Icons/violet_18";
    static constexpr const char* Muscle = "Icons/skill_163";
    // Shares its path with Continue, so replacing the sprite itself changes both icons, while
    // editing one constant changes just that one.
    static constexpr const char* Fortitude = "Icons/Skill_472";
    static constexpr const char* Shield = "Icons/skill_168";
    static constexpr const char* Miracle = "Icons/SGI_addons_170";
    static constexpr const char* Shadow = "Icons/Assassinskill_11";
    static constexpr const char* RIP = "Icons/SpellBook07_41";
    static constexpr const char* Crown = "Icons/addon_31";
    static constexpr const char* Frozen = "Icons/SpellBook01_78";
    static constexpr const char* Continue = "Icons/Skill_472";
    static constexpr const char* Torch = "Icons/SpellBookPage09_112";
    static constexpr const char* Curse = "Icons/Priestskill_39";
};

}  // namespace Quarn::PlayerEffect
