#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/Enum.h"

// The game's global constants and the enumerations that several parts of it share. Enumerations are stored by member
// name in databases and item dictionaries, and as numbers in record JSON, so members never move or change names.
class G {
  public:
    ENGINE_NESTED_ENUM(ItemType, int, none, weapon, seed, hp_potion, food, lockpick, material, money, rare_stone,
                       recipe_book, amnesia_potion, perception_potion, manastone, watch, crop, fertilizer, crop_checker,
                       event_item, magick_map, light, smoke, training_potion, gold_generator, flag_artifact,
                       revive_potion, whetstone, dungeon_escape, magick_device, device_upgrader, item_pack,
                       artifact_cube, potion, storage, decoration, device, melody_apple, equipment_flagment, ring,
                       treasure_chest, general_usable, conquest)
    ENGINE_NESTED_ENUM(AttributeType, int, normal, fire, wind, electro, water, dark, light, ground, ice, slash, blow,
                       thrust, trap)
    ENGINE_NESTED_ENUM(WeaponType, int, sword, axe, wand)
    ENGINE_NESTED_ENUM(EnemyType, int, none, slime, plant, tree_guard, fallen_guardian, one_eye_bat, mouse_soldier,
                       mushroom_monster, rock_warrior, small_dragon, ice_lord, snow_wolf_leader, snow_wolf_guard,
                       snow_wolf_soldier, tri_fish, ancient_dragon, ancient_blue_dragon)
    ENGINE_NESTED_ENUM(UniqBoss, int, boss_tree_guard, boss_small_dragon, boss_giant_slime, boss_tri_fish,
                       boss_ancient_blue_dragon)
    ENGINE_NESTED_ENUM(MapObjectType, int, seed, dungeon, chest, enemy, level_boss, house, decoration, npc, material,
                       pray_stone, local_field, event_symbol, none)
    ENGINE_NESTED_ENUM(SeedType, int, chest, dungeon, house, crop, random, none)
    ENGINE_NESTED_ENUM(LockTrapType, int, notrap, disapear, half_status)
    ENGINE_NESTED_ENUM(DecorationType, int, tree_a, big_tree, bush, mushroom, mountain_floor, oldtree_a, dandelion_tree,
                       glow_orb_plant, shoal_sand1, shoal_sand2, lying_skelton, campfire, big_leaf_plant, pond, swamp_a,
                       statue1, statue2, ancient_entrance, well, wood_house, tree_stump, crate_group, flower_a,
                       flower_b, none)
    ENGINE_NESTED_ENUM(UniqueNPC, int, none, unusual_wizard, dungeon_merchant, sacred_watcher)
    ENGINE_NESTED_ENUM(ItemWindowButtonMode, int, none, nouse, seed, discard, equip, use_hp_potion, use_amnesia_potion,
                       use_perception_potion, use_food, discard_stack, use_watch, fertilize, crop_checker, get, noget,
                       put_device, use_potion, unequip)
    // Each member's name is also the name of the flag that counts it.
    ENGINE_NESTED_ENUM(IntAchievement, int, beat_dungeon_master)

    // The game server's host, from which every server address is built: the "server.host" setting, or the built-in
    // server's loopback address when that is empty.
    static std::string ServerDomain();
    // Told by whoever starts the built-in server, once it listens ("127.0.0.1:40123").
    static void SetBuiltInServerDomain(std::string hostAndPort);
    // The same for the server's port-55555 side (mail, the dragon raid), which the built-in server answers on a
    // second port of its own; empty while none runs.
    static std::string BuiltInSideServerDomain();
    static void SetBuiltInSideServerDomain(std::string hostAndPort);

    // The social-page links of the title screen (settings; empty when the deployment has none).
    static std::string TwitterURL();
    static std::string ShareURL();
    static std::string DiscordURL();
    // The web map's address, or empty for none.
    static std::string MapURL();

    static constexpr std::chrono::sys_seconds UnixEpoch{};
    // Whole Unix seconds, as UnixTime::FromDateTime gives them.
    static std::int64_t ToUnixTime(std::chrono::system_clock::time_point dateTime);
    static std::int64_t ToUnixTime(const Engine::LocalDateTime& dateTime);
    static std::int64_t GetUnixTime();

    static constexpr std::string_view healEffectPath = "Prefabs/Effect/HealEffect";
    // Switched by the debug panel; the seed fetcher and the mail client log more while it is on.
    static inline bool debugMode = false;
    // World-map objects nearer than this to the avatar (engine units) are placed in the scene...
    static inline float MapObjectGenDistance = 700.0f;
    // ...and leave it at this distance or farther.
    static constexpr float DeleteDistance = 1500;
    static constexpr int BeatingChestRarity = 100;

    static constexpr std::string_view RandIDFileName = "rid";
    static constexpr std::string_view NicknameFileName = "nickname";
    static constexpr std::string_view DefaultNickname = "NoName";
    static constexpr int RandIDLength = 64;

    static constexpr std::string_view MapSceneName = "Main";
    static constexpr std::string_view HouseSceneName = "House";
    static constexpr std::string_view FarmSceneName = "NewFarm";
    static constexpr std::string_view FirstDungeonSceneName = "TestDungeon";
};
