#pragma once

#include <map>
#include <memory>

#include "platform/core/Signal.h"

namespace Quarn::Item::Weapons {

// The list of a weapon's gems, one of which the player takes out. The gem is destroyed; no manastone comes back.
class GemRemoveService {
  public:
    explicit GemRemoveService(int targetItemID);

    // Raised after a gem was taken out.
    Engine::Signal<>& OnUsedAction() { return state_->onUsedAction; }
    // Opens the list of the weapon's filled sockets.
    void ShowGemRemoveUI();

  private:
    struct State {
        int targetItemID;
        Engine::Signal<> onUsedAction;
        std::map<int, int> socketOfNode;
    };
    // Takes the gem out of the stored weapon and reads the gear's gem effects again.
    static void RemoveGem(const State& state, int socketIndex);
    // Shared with the window, which may outlive this service.
    std::shared_ptr<State> state_;
};

}  // namespace Quarn::Item::Weapons
