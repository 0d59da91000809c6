#include "start/Game.h"

#include "platform/core/World.h"
#include "start/TestScene.h"

namespace Hollowmere {

Engine::Game MakeGame() {
    Engine::Game game;
    game.start = [] {
        Engine::World::Get().RegisterScene(std::string(kTestScene), BuildTestScene);
        return std::string(kTestScene);
    };
    return game;
}

}  // namespace Hollowmere
