/*
 * Fills in the DebugUI handlers that generate items and deliver them by two routes: through the
 * loot service, which presents them and may refuse, or straight into Storage. Where the loot
 * service is used, its answer goes to Handed, which throws on a refusal, so whatever must happen
 * regardless comes before that call. Handlers that open something beneath the panel finish by
 * closing it.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/random/RandomFunctions.h"
#include "app/registry/Locator.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "devtools/DebugUI.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/gems/Gem.h"
#include "items/generation/RingUtility.h"
#include "items/kinds/MMEProvider.h"
#include "items/kinds/MelodyApple.h"
#include "items/loot/LootManager.h"
#include "items/weapons/GemRemoveService.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/render/TextureLoader.h"
#include "platform/text/TextFormat.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/battle/AntiHeal.h"
#include "ui/labels/PopUpItemName.h"

// The item buttons of the debug panel: each hands out a set of things a test of some part of the game needs.
namespace Quarn::Dev {

namespace {

using Item::Loot::HowGot;

constexpr int kBestRarity = 5;
constexpr int kIconPixels = 64;

// Falls back to level 1 where no player manager is registered, so gear can still be generated.
int PlayerLevel() {
    PlayerManager* player = Locator::GetPlayerManager();
    return player ? player->PlayerLevel() : 1;
}

void AddVirtue(int amount) {
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddVirture(amount, false);
}

}  // namespace

void DebugUI::AButton() {
    UI::PopUpItemNameGen(4, "Test item Name", Engine::LoadIconSprite("basket", kIconPixels), 1).Generate();
    // The pop-up rises beneath the panel.
    OnDebugUICloseButton();
}

void DebugUI::BButton() {
    // The frame count goes into the seed beside the time, so presses within one second are not
    // bound to the same seed.
    Engine::Random::Global().InitState(Utility::SeedOf(Engine::Clock::FrameCount(), UnixTime::Now()));
    std::vector<Item::ItemDict> reward;
    reward.push_back(RingUtility::GenRing(PlayerLevel(), kBestRarity));
    reward.push_back(ItemGen::GenItemDictByName("hp_potion_lv2"));
    reward.push_back(ItemGen::GenItemDictByName("heal_flower"));
    auto* loot = LootService();
    Handed(loot && loot->GetSpecificItems(reward, HowGot::quest_reward, false));
}

void DebugUI::CButton() {
    auto* loot = LootService();
    const bool handed = loot && loot->GetSpecificItem(MMEProvider::GenItemDict(), HowGot::buy);
    for (const char* name : {"mme_capacity_upgrader", "auto_mme_collector", "item_mme_converter", "amnesia_potion"})
        Storage::AddItem2Inventory(name, "", 1);
    // Raised last, so the four inventory items above are added even when the loot service took
    // nothing.
    Handed(handed);
}

void DebugUI::DButton() {
    // One hand-over for all three: the loot service takes nothing more once it presents the first.
    std::vector<Item::ItemDict> chestLoot;
    chestLoot.push_back(MelodyApple::RandomGenItemAsItemDict());
    for (const char* name : {"player_warp_rune", "player_warp_anchor", "singing_tree"})
        Storage::AddItem2Inventory(name, "", 1);
    Engine::Random& random = Engine::Random::Global();
    random.InitState(static_cast<std::int32_t>(UnixTime::Now()));
    const int level = PlayerLevel();
    // The upper bound is exclusive: Range(1, 6) draws a rarity from 1 to 5.
    const int ringRarity = random.Range(1, kBestRarity + 1);
    chestLoot.push_back(RingUtility::GenRing(level, ringRarity));
    chestLoot.push_back(ItemGen::GenWeapon(level, kBestRarity));
    auto* loot = LootService();
    Handed(loot && loot->GetSpecificItems(chestLoot, HowGot::chest, false));
}

void DebugUI::GButton() {
    auto* loot = LootService();
    const bool handed = loot && loot->GetSpecificItem(ArtifactUtil::GenRandomArtifact(0, true), HowGot::chest);
    // Stands before Handed, whose exception would otherwise skip the virtue.
    AddVirtue(100);
    Handed(handed);
}

void DebugUI::HButton() {
    // The item name follows the enumerator's name, here "gem_specific_killer", so renaming the
    // enumerator changes which item is asked for.
    const std::string gem =
        Engine::FormatText("gem_{0}", std::string(Engine::EnumName(Item::Gems::Gem::EffectType::specific_killer)));
    Storage::AddItem2Inventory(gem, "", 3);
    const int weaponID = Storage::GetWeaponID();
    // An ID of -1 means there is no weapon to take gems from. The three gems are already stored by
    // then and stay, and the panel remains open because the exception skips the close below.
    if (weaponID == -1) throw std::runtime_error(Utility::Translate("etc/cannot_battle_without_weapon"));
    Item::Weapons::GemRemoveService(weaponID).ShowGemRemoveUI();
    // The list opens beneath the panel.
    OnDebugUICloseButton();
}

void DebugUI::IButton() {
    for (const char* name : {"bell_of_botanizer", "plain_orb", "snow_mountain_orb"}) Storage::AddArtifact(name, "", 5);
    // Each press adds one more AntiHeal to the hook's object; without a hook the artifacts are all
    // that the button gives.
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
        hook->MySceneObject().AddComponent<QuarnPrevious::PlayerEffect::AntiHeal>().Init();
}

}  // namespace Quarn::Dev
