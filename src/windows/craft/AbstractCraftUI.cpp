/*
 * Drives a crafting window in two stages: a list of recipes, then the needs of the chosen one.
 * Open fills the list with what the player's level, the Lists test and the flags allow.
 * LoadNeedItems keeps the chosen name and type, on which the craft and detail buttons later act,
 * and builds the ingredient rows. OnCraftButton recounts those rows; CraftItem then makes the item
 * or flag and takes the ingredients through the same rows.
 */
#include "windows/craft/AbstractCraftUI.h"

#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/Item.h"
#include "items/ItemGen.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "ui/IVCanvas.h"
#include "ui/UIManager.h"

using Engine::Object;
using Quarn::Item::RecipeCatalog;

namespace {

int PlayerLevel() {
    PlayerManager* player = Locator::GetPlayerManager();
    // Without a player manager the list falls back to the recipes up to level 1.
    return player ? player->PlayerLevel() : 1;
}

}  // namespace

void AbstractCraftUI::OnEnable() {
    // When ListsOnEnable is false, enabling the window lists nothing and Open has to be called
    // separately.
    if (ListsOnEnable()) Open();
}

void AbstractCraftUI::Open() {
    if (recipeSelectPanel) recipeSelectPanel->SetActive(true);
    if (needItemPanel) needItemPanel->SetActive(false);
    if (itemSelectPanel) itemSelectPanel->SetActive(false);
    OpenFlagDetail(false);
    LoadRecipes();
}

void AbstractCraftUI::LoadRecipes() {
    // The old nodes go first, since this also runs after a flag is made and would otherwise list
    // each recipe twice.
    DestroyRecipeNodes();
    for (const RecipeInfo& recipe : RecipeCatalog::RecipesUpToLevel(PlayerLevel())) {
        if (!Lists(recipe)) continue;
        // A recipe that names a required flag stays hidden until that flag is set; an empty name
        // means no such condition.
        if (!recipe.requierFlag.empty()) {
            Engine::Log::Info("require_flag = {}", recipe.requierFlag);
            if (!Flag::Check(recipe.requierFlag)) {
                Engine::Log::Info("Flag not found");
                continue;
            }
            Engine::Log::Info("Flag found!");
        }
        const auto type = Engine::ParseEnum<TargetType>(recipe.type);
        if (!type) throw std::invalid_argument("a recipe of an unknown type: " + recipe.type);
        // A flag recipe's name is also the flag it sets, so it can be made once and then drops out
        // of the list. Item recipes skip this test and can be made again.
        if (*type == TargetType::flag && Flag::Check(recipe.name)) {
            Engine::Log::Info("Already crafted");
            continue;
        }
        if (!recipeContent) continue;
        Object* node = Engine::Templates::Instantiate(kRecipeNodePath, recipeContent.Get());
        if (!node) continue;
        recipeNodes_.emplace_back(*node);
        Engine::Log::Info("{}", recipe.requireItemJson);
        node->GetComponent<CraftRecipeNode>()->Init(
            recipe.name, *type, RecipeCatalog::ParseRequireItems(recipe.requireItemJson), ButtonCraftType(recipe));
    }
    if (emptyText) emptyText->SetActive(recipeNodes_.empty());
}

void AbstractCraftUI::LoadNeedItems(const RequireItems& requireItems, const std::string& targetRecipeName,
                                    TargetType targetType) {
    // Kept because the craft and detail buttons pass no arguments and read the choice from here.
    targetRecipeName_ = targetRecipeName;
    targetType_ = targetType;
    // The rows of an earlier choice go, so that only this recipe's needs are counted.
    DestroyNeedItemNodes();
    for (const auto& [name, count] : requireItems) AddNeedItemNode(name, count);
    if (needItemTitle) needItemTitle->SetText(Title(targetRecipeName));
}

void AbstractCraftUI::AddNeedItemNode(const std::string& itemName, int needNum) {
    if (!needItemContent) return;
    Object* node = Engine::Templates::Instantiate(kNeedItemNodePath, needItemContent.Get());
    if (!node) return;
    needItemNodes_.emplace_back(*node);
    node->GetComponent<CraftNeedItemNode>()->Init(itemName, needNum);
}

void AbstractCraftUI::OpenFlagDetail(bool b) {
    if (flagDetailPanel) flagDetailPanel->SetActive(b);
    if (!b && PlaysPanelSounds()) Quarn::Sound::SEPlayer::PlayCancel();
}

void AbstractCraftUI::SetFlagDetailText(const std::string& s) {
    // Recipes that share one of these prefixes share one description: whatever follows the prefix
    // is dropped before the text is looked up. Other names are used whole.
    std::string key = s;
    if (s.starts_with(RecipeCatalog::AdditionalInventoryPrefix))
        key = RecipeCatalog::AdditionalInventoryPrefix;
    else if (s.starts_with(RecipeCatalog::AdditionalHouseStoragePrefix))
        key = RecipeCatalog::AdditionalHouseStoragePrefix;
    if (flagDetailText) flagDetailText->SetText(Utility::Translate("FlagDesc/" + key, true));
}

std::vector<CraftRecipeNode*> AbstractCraftUI::RecipeNodes() const {
    std::vector<CraftRecipeNode*> nodes;
    // Destruction is queued, so a handle can still point to a node that is on its way out; such
    // nodes are skipped.
    for (const auto& node : recipeNodes_)
        if (node && !node->IsDestroyQueued()) nodes.push_back(node->GetComponent<CraftRecipeNode>());
    return nodes;
}

std::vector<CraftNeedItemNode*> AbstractCraftUI::NeedItemNodes() const {
    std::vector<CraftNeedItemNode*> nodes;
    for (const auto& node : needItemNodes_)
        if (node && !node->IsDestroyQueued()) nodes.push_back(node->GetComponent<CraftNeedItemNode>());
    return nodes;
}

// One short row is enough to refuse. A recipe that needs nothing has no rows and is ready at once.
bool AbstractCraftUI::AllReady() const {
    for (CraftNeedItemNode* node : NeedItemNodes())
        if (!node->IsReady()) return false;
    return true;
}

void AbstractCraftUI::RefreshNeedItemCounts() {
    for (CraftNeedItemNode* node : NeedItemNodes()) node->CountOwnItem();
}

std::string AbstractCraftUI::RefusalSound() const {
    return SpeakerPaths::ngSE2;
}

void AbstractCraftUI::Refuse(std::string_view term) {
    Utility::TransToast(term, false, RefusalSound());
}

void AbstractCraftUI::OnCraftButton() {
    // Counted again at the tap, so that what left the storage since the panel opened is never taken twice.
    RefreshNeedItemCounts();
    if (!AllReady()) {
        Engine::Log::Info("Create NG");
        Refuse("etc/not_enough_item");
        return;
    }
    Engine::Log::Info("Create OK");
    CraftItem();
}

bool AbstractCraftUI::CraftItem() {
    Engine::Log::Info("Generate: {}", targetRecipeName_);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::decisionSE2, 0.4f);
    switch (targetType_) {
        case TargetType::item: {
            // The item is handed over before anything is taken, so when the loot manager is
            // missing or refuses, the player keeps the ingredients.
            auto* loot = Quarn::Item::Loot::LootManager::Instance();
            if (!loot || !loot->GetSpecificItems({ItemGen::GenItemDictByName(targetRecipeName_)},
                                                 Quarn::Item::Loot::HowGot::craft, false))
                return false;
            // Counted just before the tap went through, so the rows hold what they need.
            if (!ConsumeItems())
                Engine::Log::Error("the ingredients of {} went before they were taken", targetRecipeName_);
            OnIngredientsTaken();
            // The panel stays open after an item is made, so its rows must show what is left for
            // the next one.
            RefreshNeedItemCounts();
            return true;
        }
        case TargetType::flag:
            // The other way round from an item: the ingredients are taken first, and a failure
            // leaves the flag unset. The rows need no recount, because MakeFlag removes them.
            if (!ConsumeItems()) return false;
            OnIngredientsTaken();
            MakeFlag();
            return true;
    }
    throw std::logic_error("this type is not defined: " + std::string(Engine::EnumName(targetType_)));
}

void AbstractCraftUI::MakeFlag() {
    const std::string name = targetRecipeName_;
    // Stored before LoadRecipes runs, whose flag check then leaves this recipe out and lets in
    // those that require it.
    RecipeCatalog::StoreFlag(name);
    CloseNeedItemPanel();
    LoadRecipes();
    ApplyFlagEffects(name);
}

void AbstractCraftUI::ApplyFlagEffects(const std::string& recipeName) {
    // An inventory recipe matches by prefix, so each of its variants makes the player update the
    // extra capacity; the storage flag below must match exactly.
    if (recipeName.starts_with(RecipeCatalog::AdditionalInventoryPrefix))
        if (PlayerManager* player = Locator::GetPlayerManager()) player->UpdateAdditionalInventoryNum();
    if (recipeName == RecipeCatalog::ItemStorageFlag) RecipeCatalog::HouseUnlockMade(recipeName);
}

bool AbstractCraftUI::ConsumeItems() {
    // One transaction: a row that cannot give its count leaves every row as it was.
    DBTransaction tx(DBHelper::StorageDBPath());
    // If the third of three rows fails, the return skips Commit and what the first two took is
    // given back.
    for (CraftNeedItemNode* node : NeedItemNodes())
        if (!node->ConsumeItem()) return false;
    tx.Commit();
    return true;
}

void AbstractCraftUI::OnDetailButton() {
    if (PlaysPanelSounds()) Quarn::Sound::SEPlayer::PlaySelect();
    switch (targetType_) {
        case TargetType::flag:
            OpenFlagDetail(true);
            SetFlagDetailText(targetRecipeName_);
            return;
        case TargetType::item: {
            // An item recipe has no description panel; an item is built from its name just to be
            // looked at in the inventory viewer, and the player receives nothing.
            const auto info = Quarn::Item::Item::GenItemInfoFromItemDict(ItemGen::GenItemDictByName(targetRecipeName_));
            if (UIManager* ui = UIManager::Instance())
                if (auto* viewer = ui->InventoryCanvas().GetComponent<IVCanvas>())
                    viewer->ShowItemWindow2(info, IVCanvas::ItemViewerMode::look);
            return;
        }
    }
    throw std::logic_error("想定外の分岐です");
}

void AbstractCraftUI::CloseNeedItemPanel() {
    if (PlaysPanelSounds()) Quarn::Sound::SEPlayer::PlayCancel();
    DestroyNeedItemNodes();
    if (needItemPanel) needItemPanel->SetActive(false);
}

void AbstractCraftUI::CloseRecipeSelectPnael() {
    if (PlaysPanelSounds()) Quarn::Sound::SEPlayer::PlayCancel();
    // Hides the whole window and not just the recipe list; if ListsOnEnable holds, the next
    // opening builds the list anew.
    Owner().SetActive(false);
}

void AbstractCraftUI::CloseItemSelectPanel() {
    if (PlaysPanelSounds()) Quarn::Sound::SEPlayer::PlayCancel();
    if (itemSelectPanel) itemSelectPanel->SetActive(false);
}

void AbstractCraftUI::DestroyRecipeNodes() {
    for (auto& node : recipeNodes_)
        if (node) {
            // Hidden at once because destruction comes later; otherwise the old nodes would show
            // beside the new ones that LoadRecipes adds straight away.
            node->SetActive(false);
            Object::Destroy(*node);
        }
    recipeNodes_.clear();
}

void AbstractCraftUI::DestroyNeedItemNodes() {
    for (auto& node : needItemNodes_)
        if (node) {
            node->SetActive(false);
            Object::Destroy(*node);
        }
    // Emptying the list takes the old rows out of AllReady and ConsumeItems at once, so the next
    // recipe neither waits for nor uses up the ingredients of this one.
    needItemNodes_.clear();
}
