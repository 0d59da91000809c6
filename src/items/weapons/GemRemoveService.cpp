/*
 * Lists the filled sockets of a stored weapon and empties the one the player picks.
 * ShowGemRemoveUI loads the weapon, fills the window and leaves a callback on it; RemoveGem does
 * the change when that callback runs. The shared State carries the weapon's id, the node-to-socket
 * map and the signal between them.
 */
#include "items/weapons/GemRemoveService.h"

#include "app/util/Utility.h"
#include "items/Storage.h"
#include "items/gems/Gem.h"
#include "items/weapons/WeaponData.h"
#include "items/weapons/infra/SQLiteWeaponModelRepo.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "ui/itemlist/SimpleItemListLikeUI.h"

namespace Quarn::Item::Weapons {

GemRemoveService::GemRemoveService(int targetItemID) : state_(std::make_shared<State>()) {
    state_->targetItemID = targetItemID;
}

void GemRemoveService::ShowGemRemoveUI() {
    auto weapon = infra::SQLiteWeaponModelRepo().Load(state_->targetItemID);
    if (!weapon) {
        Engine::Log::Warning("no weapon {} to take a gem from", state_->targetItemID);
        return;
    }
    Engine::Object* window = Engine::Templates::Instantiate(UI::ItemList::SimpleItemListLikeUI::PrefabPath);
    auto* list = window ? window->GetComponentInChildren<UI::AbstractItemListLikeUI>(true) : nullptr;
    if (!list) return;
    list->SetNodeSelectColor({1.0f, 0.0f, 0.0f, 1.0f});
    list->isSingleSelect = true;
    list->SetTitle(Utility::Translate("UI/remove_gem", true));
    // Node ids of an earlier window must not lead to sockets of this one.
    state_->socketOfNode.clear();
    const auto& sockets = weapon->SocketSet();
    for (int i = 0; i < sockets.CountAllIncludeEmpty(); ++i) {
        const Gems::Gem::EffectType effect = sockets.GetEffect(i);
        // Skipping empty sockets makes list positions differ from socket indexes. With sockets
        // empty, filled, filled there are two nodes, which map to sockets 1 and 2.
        if (effect == Gems::Gem::EffectType::empty) continue;
        const int node = list->AddNode(Utility::Translate("Gem/" + std::string(Engine::EnumName(effect)), true),
                                       std::make_shared<UI::ItemList::ItemNodeModel>(), std::nullopt);
        state_->socketOfNode[node] = i;
    }
    Engine::Handle<UI::AbstractItemListLikeUI> listHandle(list);
    list->HandleSelectedNodeAction.Add(
        [state = state_, listHandle](const std::vector<std::shared_ptr<UI::ItemList::IItemNodeModel>>& selected) {
            if (selected.size() != 1) return;
            auto socket = state->socketOfNode.find(selected.front()->NodeID());
            if (socket == state->socketOfNode.end()) return;
            // The removal is stored before the window closes and the signal is raised, so
            // listeners that read the weapon again find the socket empty.
            RemoveGem(*state, socket->second);
            if (auto* open = listHandle.Get()) open->OnCloseButton();
            state->onUsedAction();
        });
}

void GemRemoveService::RemoveGem(const State& state, int socketIndex) {
    // Loaded again rather than kept from the opening of the window, so the write starts from the
    // row as it is now.
    auto weapon = infra::SQLiteWeaponModelRepo().Load(state.targetItemID);
    if (!weapon) return;
    weapon->RemoveGem(socketIndex);
    Storage::UpdateItemJsonByID(state.targetItemID, WeaponData(*weapon).ItemJson);
    // The gem's effect ends now, not at the next change of the gear.
    Gems::Gem::UpdateGemHook();
}

}  // namespace Quarn::Item::Weapons
