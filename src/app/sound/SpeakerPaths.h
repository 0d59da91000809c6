/*
 * Gives each tune and effect one name in code, bound to its resource path. Speaker inherits the
 * struct, so callers can write Speaker::PotionSE; there is no state and nothing to set up. The
 * paths carry no file extension; for music, the speaker's lookup tries the known ones. Three tunes
 * also act as keys: the spring farm, sleep and game over paths select a volume correction in
 * Speaker::GetCorrectedVolume. Compare these constants as text, for example through
 * std::string_view, because == on two const char* compares addresses.
 */
#pragma once

// The resource paths of every tune (under "BGM/") and sound effect (under "Sounds/SE/") the game plays by name.
// Callers hand these to the speaker rather than writing paths of their own; a test holds them to the content.
struct SpeakerPaths {
    // ---- music, by what it is played for ----
    // Enemies of rarity 1 and 5.
    static constexpr const char* pathBattleBGM1 = "BGM/battle_normal";
    // Crowned enemies (rarity 2).
    static constexpr const char* pathBattleBGM2 = "BGM/battle_crown";
    // Dungeon masters (rarity 100) and any rarity without a tune.
    static constexpr const char* pathBossBattleBGM1 = "BGM/boss_battle_master";
    // Unique bosses (rarity 0).
    static constexpr const char* pathBossBattleBGM2 = "BGM/boss_battle_unique";
    // The raid dragon (rarity 1000).
    static constexpr const char* pathBossBattleBGM3 = "BGM/boss_battle_raid";
    // An ancient dragon changing its mode.
    static constexpr const char* pathReDisasterBGM1 = "BGM/disaster";
    // The first dungeon and forest dungeons.
    static constexpr const char* pathDungeonDeepWood2 = "BGM/dungeon_deepwood";
    // Cave dungeons.
    static constexpr const char* pathDungeonCave = "BGM/dungeon_cave";
    // Snow dungeons.
    static constexpr const char* pathDungeonSnow = "BGM/dungeon_snow";
    // Castle dungeons.
    static constexpr const char* pathDungeonBGM1 = "BGM/dungeon_castle";
    // World-map areas without a tune of their own.
    static constexpr const char* pathFieldeBGM1 = "BGM/field";
    // The farm in spring.
    static constexpr const char* pathFarmSpringBGM = "BGM/farm_spring";
    // The farm in summer.
    static constexpr const char* pathFarmSummerBGM = "BGM/farm_summer";
    // The farm in fall.
    static constexpr const char* pathFarmFallBGM = "BGM/farm_fall";
    // The farm in winter.
    static constexpr const char* pathFarmWinterBGM = "BGM/farm_winter";
    // Mountain areas.
    static constexpr const char* pathMountainBGM1 = "BGM/mountain";
    // Ancient ruins.
    static constexpr const char* pathAncientRuinBGM1 = "BGM/ancient_ruin";
    // Swamps.
    static constexpr const char* pathSwampBGM1 = "BGM/swamp";
    // Snowfields.
    static constexpr const char* pathSnowFieldBGM = "BGM/snowfield";
    // Villages.
    static constexpr const char* pathTownBGM1 = "BGM/town";
    // The house.
    static constexpr const char* pathHometownBGM1 = "BGM/hometown";
    // Sleeping, once.
    static constexpr const char* pathSleepBGM1 = "BGM/sleep";
    // The game over, once.
    static constexpr const char* pathGameOverBGM1 = "BGM/game_over";
    // A level up, once.
    static constexpr const char* pathFanfareBGM1 = "BGM/fanfare_level_up";
    // A grander fanfare, once.
    static constexpr const char* pathFanfareBGM2 = "BGM/fanfare_2";
    // The farm during the Christmas event.
    static constexpr const char* pathXmasBGM = "BGM/xmas";

    // ---- sound effects ----
    static constexpr const char* encountSE = "Sounds/SE/encount";
    static constexpr const char* warpSE = "Sounds/SE/warp";
    static constexpr const char* gasSE = "Sounds/SE/gas";
    // A separate file from statusUPSE further down; the two names differ by the final digit alone,
    // so check which one a call means.
    static constexpr const char* statusUPSE2 = "Sounds/SE/status_up2";
    static constexpr const char* successUnlockSE = "Sounds/SE/unlock_success";
    static constexpr const char* failUnlockSE = "Sounds/SE/unlock_fail";
    static constexpr const char* runAwaySE = "Sounds/SE/run_away";
    static constexpr const char* walkSE = "Sounds/SE/walk";
    static constexpr const char* damageSE1 = "Sounds/SE/damage1";
    static constexpr const char* damageSE2 = "Sounds/SE/damage2";
    // Both forms of SEPlayer::PlayOpenInventory use it at 1.0; the form that takes a speaker skips
    // the volume factor.
    static constexpr const char* openInventorySE = "Sounds/SE/open_inventory";
    // Played by SEPlayer::PlayEquipWeapon at 1.0 before the factor.
    static constexpr const char* equipWeaponSE = "Sounds/SE/equip_weapon";
    // The general click: SEPlayer::PlaySelect, Speaker::PlayItemFilterSE and the details of items
    // without a sound of their own share it, so a new file here is heard in all three places.
    static constexpr const char* itemFilterSE = "Sounds/SE/item_filter";
    // The refusal, played by SEPlayer::PlayCannotSound at 0.4.
    static constexpr const char* ngSE1 = "Sounds/SE/ng1";
    // The cancel sound of SEPlayer::PlayCancel, not a variant picked in place of ngSE1.
    static constexpr const char* ngSE2 = "Sounds/SE/ng2";
    static constexpr const char* decisionSE2 = "Sounds/SE/decision2";
    static constexpr const char* useSeedSE = "Sounds/SE/use_seed";
    static constexpr const char* blowSE = "Sounds/SE/blow";
    static constexpr const char* slashSE = "Sounds/SE/slash";
    static constexpr const char* thrustSE = "Sounds/SE/thrust";
    // The three fire effects are separate files, and a caller picks one by name.
    static constexpr const char* fireSE = "Sounds/SE/fire";
    static constexpr const char* fireSE2 = "Sounds/SE/fire2";
    static constexpr const char* fireSE3 = "Sounds/SE/fire3";
    static constexpr const char* waterSE = "Sounds/SE/water";
    static constexpr const char* windSE = "Sounds/SE/wind";
    static constexpr const char* electroSE = "Sounds/SE/electro";
    static constexpr const char* lightSE = "Sounds/SE/light";
    static constexpr const char* darkSE = "Sounds/SE/dark";
    static constexpr const char* healSE = "Sounds/SE/heal";
    static constexpr const char* cureSE = "Sounds/SE/cure";
    static constexpr const char* levelUpSE = "Sounds/SE/level_up";
    static constexpr const char* notifySE = "Sounds/SE/notify";
    static constexpr const char* throwAwaySE = "Sounds/SE/throw_away";
    static constexpr const char* pickUpSE = "Sounds/SE/pick_up";
    static constexpr const char* statusUPSE = "Sounds/SE/status_up";
    static constexpr const char* matureSE = "Sounds/SE/mature";
    // Stands for the details of a magick_map item, at 0.4.
    static constexpr const char* pageSE = "Sounds/SE/page";
    static constexpr const char* impactSE = "Sounds/SE/impact";
    // The constant says "Magick" but the path says "magic". The path has to match the content's
    // file name, so the two spellings must not be evened out on one side. The same holds for the
    // other Magick names below.
    static constexpr const char* unlockMagickSE = "Sounds/SE/unlock_magic";
    static constexpr const char* cutTreeSE = "Sounds/SE/cut_tree";
    // Doubles as the craft button's sound in SEPlayer::PlayOnCraftButton, at 0.4.
    static constexpr const char* pickStoneSE = "Sounds/SE/pick_stone";
    static constexpr const char* skillPointGetSE = "Sounds/SE/skill_point_get";
    static constexpr const char* learnSkillSE = "Sounds/SE/learn_skill";
    static constexpr const char* magickDrainSE = "Sounds/SE/magic_drain";
    // Used by SEPlayer::PlayRegister at 0.4.
    static constexpr const char* registerSE = "Sounds/SE/register";
    static constexpr const char* magicShieldSE = "Sounds/SE/magic_shield";
    static constexpr const char* magicStatusUPSE = "Sounds/SE/magic_status_up";
    static constexpr const char* manaResolveSE = "Sounds/SE/mana_resolve";
    static constexpr const char* manaCombineSE = "Sounds/SE/mana_combine";
    static constexpr const char* StoneOnWaterSE = "Sounds/SE/stone_on_water";
    static constexpr const char* EnemyNoticeSE = "Sounds/SE/enemy_notice";
    static constexpr const char* HeartbeatSE = "Sounds/SE/heartbeat";
    // The jingle for rarity 100 in Speaker::PlayGetItem. It is fixed here, while the jingles for
    // rarities up to 5 are strings that the speaker's template fills in.
    static constexpr const char* ArtifactSE = "Sounds/SE/artifact";
    static constexpr const char* ArtifactCubeSE = "Sounds/SE/artifact_cube";
    static constexpr const char* InsertUpgraderSE = "Sounds/SE/insert_upgrader";
    static constexpr const char* MagickWindSE = "Sounds/SE/magic_wind";
    static constexpr const char* MagickIceSE = "Sounds/SE/magic_ice";
    static constexpr const char* WolfHowlSE = "Sounds/SE/wolf_howl";
    static constexpr const char* GameStartSE = "Sounds/SE/game_start";
    static constexpr const char* clickSE1 = "Sounds/SE/click1";
    // Also the second selection sound, SEPlayer::PlaySelect2, at 0.4.
    static constexpr const char* OpenConfig = "Sounds/SE/open_config";
    // Forms a pair with ItemDeselect; SEPlayer plays both at 1.0 on the speaker it is given.
    static constexpr const char* ItemSelect = "Sounds/SE/item_select";
    static constexpr const char* ItemDeselect = "Sounds/SE/item_deselect";
    static constexpr const char* NumPlus = "Sounds/SE/num_plus";
    // Not for amounts alone: SEPlayer::PlaySelectFieldObject plays it too, there through the
    // volume factor.
    static constexpr const char* NumMinus = "Sounds/SE/num_minus";
    // Not what Speaker::PlayChestOpenSound plays; that takes the speaker's chestOpen string,
    // "Sounds/SE/chest_open" from the template.
    static constexpr const char* RareChestOpen = "Sounds/SE/rare_chest_open";
    static constexpr const char* IceBarrelSE = "Sounds/SE/ice_barrel";
    static constexpr const char* PutObjectSE = "Sounds/SE/put_object";
    // Shared by putting down and using a magick item, so the two cannot be told apart by ear.
    static constexpr const char* MagickItemSE1 = "Sounds/SE/magic_item1";
    static constexpr const char* SkillUIClassChangeSE = "Sounds/SE/skill_class_change";
    // Played at 1.0 by both forms of SEPlayer::PlayGuard, of which the one without a speaker
    // argument applies the factor.
    static constexpr const char* GuardSE = "Sounds/SE/guard";
    // Played at 0.5, the one sound SEPlayer gives that volume.
    static constexpr const char* SkillMenuSE = "Sounds/SE/skill_menu";
    // Has two volumes in SEPlayer: 0.4 for a potion's details, 0.8 before the factor in
    // PlayPotion.
    static constexpr const char* PotionSE = "Sounds/SE/potion";
    static constexpr const char* CelebrationSE = "Sounds/SE/celebration";
};
