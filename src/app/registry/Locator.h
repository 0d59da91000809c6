#pragma once

#include <memory>

class IToast;
class ISpeaker;
class IPushAchieve;
class IPlayerEffectHook;
class PlayerManager;
class BattleManager;

namespace Quarn {
class AchievementManager;
namespace Interface {
class IDataAccessManager;
}
namespace Item {
class IInventoryCounter;
namespace Loot {
class LootManager;
class LootConfirmSkipper;
}  // namespace Loot
namespace Weapons::domain {
class IEquipSlotSetRepo;
}
}  // namespace Item
namespace Field {
class FieldPlayer;
class FieldManager;
}  // namespace Field
namespace Skill {
class ISkillManager;
}
}  // namespace Quarn

// The registry through which any code reaches the current scene's managers without knowing the scene, and the
// services that belong to no scene. Scene managers register themselves when they wake, replacing the previous
// scene's; the registry holds them weakly, so once their scene has ended they read as absent until the next scene's
// managers register. Scene-free services are made on first request and kept for the run.
class Locator {
  public:
    // Never nothing: the silent toast stands in while no toast panel is registered, or once it has ended.
    static IToast& GetToast();
    // The registered speaker; when none is (or it has ended), the one the speaker itself finds or makes.
    static ISpeaker& GetSpeaker();
    static IPushAchieve& GetPushAchieve();

    // The current scene's managers; nothing when the scene has none (fields only in field scenes, the battle
    // manager only where battles are held).
    static PlayerManager* GetPlayerManager();
    static Quarn::Field::FieldPlayer* GetFieldPlayer();
    static Quarn::Field::FieldManager* GetFieldManager();
    static BattleManager* GetBattleManager();
    static Quarn::Item::Loot::LootManager* GetLootManager();
    static IPlayerEffectHook* GetPlayerEffectHook();
    static Quarn::Skill::ISkillManager* GetSkillManager();

    // Made on first request; later calls give the same object.
    static Quarn::Item::IInventoryCounter& GetInventoryCounter();
    static Quarn::AchievementManager& GetAchievementManager();
    static Quarn::Interface::IDataAccessManager& GetDataAccessManager();
    static Quarn::Item::Weapons::domain::IEquipSlotSetRepo& GetWeaponEquipSlotRepo();
    static Quarn::Item::Loot::LootConfirmSkipper& GetLootConfirmSkipper();

    // Registrations replace the entry. Scene services must be components (or implemented by one).
    static void ProvideItoast(IToast* toast);
    static void ProvideSpeaker(ISpeaker* speaker);
    static void ProvideIPushAchieve(IPushAchieve* sender);
    static void ProvidePlayerManager(PlayerManager* manager);
    static void ProvideFieldPlayer(Quarn::Field::FieldPlayer* player);
    static void ProvideFieldManager(Quarn::Field::FieldManager* manager);
    static void ProvideBattleManager(BattleManager* manager);
    static void ProvideLootManager(Quarn::Item::Loot::LootManager* manager);
    static void ProvidePlayerEffectHook(IPlayerEffectHook* hook);
    static void ProvideSkillManager(Quarn::Skill::ISkillManager* manager);
    // Scene-free services are handed over to the registry, which keeps them for the run.
    static void ProvideInventoryCounter(std::unique_ptr<Quarn::Item::IInventoryCounter> counter);
    static void ProvideAchievementManager(std::unique_ptr<Quarn::AchievementManager> manager);
    static void ProvideDataAccessManager(std::unique_ptr<Quarn::Interface::IDataAccessManager> manager);
    static void ProvideWeaponEquipSlotRepo(std::unique_ptr<Quarn::Item::Weapons::domain::IEquipSlotSetRepo> repo);

    // Forgets every entry and every service it made (tests).
    static void Reset();
};
