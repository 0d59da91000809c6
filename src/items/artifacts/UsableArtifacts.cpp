/*
 * Carries out the effects of three usable items. The revive potion and the whetstone receive a
 * storage id, subtract one of that item through Storage and close the inventory window, while the
 * bell takes no id and subtracts nothing. The whetstone works on the equipped weapon's stored
 * JSON: it reads the row, checks that the level may rise, and only then spends the item and writes
 * the changed dictionary back. Level, rarity and attack are kept there as text, so they pass
 * through std::stoi and std::to_string.
 */
#include "items/artifacts/UsableArtifacts.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/ObjectCountUpService.h"
#include "field/gather/FieldPickUPPoint.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/kinds/ItemUseWindow.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"
#include "player/heal/HealHPService.h"
#include "ui/VisualEffectUtil.h"

namespace Quarn::Item::Artifacts {

void RevivePotion::Use(std::int64_t itemID) {
    Storage::SubItemByID(itemID, 1);
    if (auto* player = Locator::GetPlayerManager()) {
        Quarn::Player::HealHPService(player->MaxHP()).HealPlayerIgnoreBuff(*player);
        player->AddWP(player->MaxWP());
    }
    ItemUseWindow::CloseInventoryOnUseItem();
    Quarn::VisualEffect::VisualEffectUtil::PlayerHealEffect(true);
}

void Whetstone::Use(std::int64_t itemID) {
    auto* player = Locator::GetPlayerManager();
    const int weaponID = Storage::GetWeaponID();
    std::optional<ItemDict> weapon;
    if (weaponID != -1) {
        if (auto row = Storage::GetSQLDataByID(weaponID)) {
            // With exceptions turned off, broken JSON parses to a discarded value, which is not an
            // object, so weapon stays empty and the use is refused below.
            auto dict = ItemDict::parse(row->Json, nullptr, false);
            if (dict.is_object())
                weapon = std::move(dict);
            else
                Engine::Log::Error("The weapon of row {} has damaged JSON and was left as it is", weaponID);
        }
    }
    const int level = weapon ? std::stoi(Item::TextOf(*weapon, "level").value_or("0")) : 0;
    // The refusal comes before SubItemByID, so it costs no whetstone. At player level 10 a level 9
    // weapon passes and a level 10 one does not.
    if (!weapon || !player || level >= player->PlayerLevel()) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        ItemUseWindow::CloseInventoryOnUseItem();
        return;
    }
    Storage::SubItemByID(itemID, 1);
    const int rarity = std::stoi(Item::TextOf(*weapon, "rarity").value_or("0"));
    const int oldAttack = std::stoi(Item::TextOf(*weapon, "attack").value_or("0"));
    const int c = ItemGen::DecideWeaponAttack(Item::TextOf(*weapon, "weapon-type"), level + 1, rarity);
    // Attack rises by at least one: from 50, a rolled 58 gives 58, while a rolled 50 or 43 gives
    // 51.
    const int newAttack = oldAttack < c ? c : oldAttack + 1;
    (*weapon)["attack"] = std::to_string(newAttack);
    (*weapon)["level"] = std::to_string(level + 1);
    Storage::UpdateItemJsonByID(weaponID, weapon->dump());
    Locator::GetSpeaker().PlaySound(SpeakerPaths::magicStatusUPSE, 0.4f);
    Utility::Toast(Utility::Translate("etc/increased_weapon_level") + "\nLV." + std::to_string(level) + " -> LV." +
                   std::to_string(level + 1) + "\n" + std::to_string(oldAttack) + " -> " + std::to_string(newAttack));
    ItemUseWindow::CloseInventoryOnUseItem();
}

void BellOfBotanizer::Use() {
    if (!Locator::GetFieldManager()) {
        Utility::TransToast("etc/cannot_use_here");
        Quarn::Sound::SEPlayer::PlayCannotSound();
        return;
    }
    // Three bells give a limit of 1 + 2 * 3 = 7.
    const int limit = BaseCountUpLimit + CountUpLimitPerItem * Storage::CountArtifact("bell_of_botanizer");
    Quarn::Field::ObjectCountUpService counter(limit);
    counter.Count<Quarn::Field::FieldPickUPPoint>();
    Quarn::Sound::SEPlayer::PlayUseMagickItem();
    Utility::Toast(std::to_string(counter.FoundNum) + (counter.IsReachLimit ? "↑" : ""));
}

}  // namespace Quarn::Item::Artifacts
