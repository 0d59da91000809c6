/*
 * Starts placing an alchemy table and hands out what a finished craft made. GetItemByRecipeName
 * looks up the recipe's type: a flag is stored and its effects are applied at once, while an item
 * is generated and passed to the loot manager, whose answer is returned.
 */
#include "items/kinds/AlchemyTable.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/ItemGen.h"
#include "items/loot/LootManager.h"
#include "items/recipes/RecipeCatalog.h"
#include "platform/core/Log.h"
#include "player/PlayerManager.h"
#include "windows/put/PutItemUI.h"

using Quarn::Item::RecipeCatalog;

void AlchemyTable::Put(std::int64_t itemID) {
    Quarn::UI::PutItemUI::StartPutFieldObj(std::string(PrefabPath), itemID, std::nullopt, std::nullopt, {});
}

bool AlchemyTable::GetItemByRecipeName(std::string_view recipeName) {
    Engine::Log::Info("Generate: {}", recipeName);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::decisionSE2, 0.4f);
    const auto type = RecipeCatalog::TypeOf(recipeName);
    // The log entry and the sound come before this test, so an unknown name is still heard and
    // logged before it throws.
    if (!type) throw std::runtime_error("there is no recipe named " + std::string(recipeName));
    if (*type == "flag") {
        // Stored before the follow-ups below. Without a player the inventory update is skipped,
        // but the flag stays stored.
        RecipeCatalog::StoreFlag(recipeName);
        if (recipeName.starts_with(RecipeCatalog::AdditionalInventoryPrefix))
            if (PlayerManager* player = Locator::GetPlayerManager()) player->UpdateAdditionalInventoryNum();
        if (recipeName == RecipeCatalog::ItemStorageFlag) RecipeCatalog::HouseUnlockMade(recipeName);
        return true;
    }
    if (*type == "item") {
        auto* loot = Quarn::Item::Loot::LootManager::Instance();
        // Reported as false, not thrown, so the caller can tell that nothing was handed out.
        if (!loot) {
            Engine::Log::Error("no loot manager takes the alchemy's {}", recipeName);
            return false;
        }
        return loot->GetSpecificItems({ItemGen::GenItemDictByName(recipeName)}, Quarn::Item::Loot::HowGot::craft,
                                      false);
    }
    throw std::runtime_error("this type is not defined");
}
