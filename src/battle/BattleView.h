#pragma once

#include <string>

#include "battle/damage/FinalDamage.h"
#include "platform/core/Signal.h"

namespace Engine {
class Object;
}

namespace Quarn::Battle {

// What the battle shows, told to whichever screen draws it: the command bar, the pop-ups and the move panels
// listen here, so the battle runs the same with no screen at all.
struct BattleView {
    ENGINE_NESTED_ENUM(MoveType, int, Normal = 0, Disaster = 1)
    struct Colour {
        int r = 255, g = 255, b = 255, a = 255;
    };

    // The command bar: true to take commands (think), false to shrink (action, end).
    Engine::Signal<bool> commandsOpen;
    Engine::Signal<int, int> enemyHP;
    Engine::Signal<int, int> enemyStun;
    Engine::Signal<const std::string&> enemyName;
    Engine::Signal<const std::string&> enemyInfo;
    Engine::Signal<const std::string&> targetLabel;
    // The target switch shows only for enemies with parts.
    Engine::Signal<bool> targetButtonShown;
    // A pop-up over the enemy: its text, colour and the object it stands over.
    Engine::Signal<const std::string&, Colour, Engine::Object*> popUp;
    Engine::Signal<const FinalDamage&> playerDamage;
    Engine::Signal<const std::string&, MoveType> movePanel;
    // A lost battle: the enemy's caption, the continue's price, and whether the player can pay it.
    Engine::Signal<const std::string&, int, bool> gameOver;
};

}  // namespace Quarn::Battle
