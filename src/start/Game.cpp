#include "start/Game.h"

#include "app/config/GameSettings.h"
#include "platform/core/World.h"
#include "start/TestScene.h"

namespace Hollowmere {

Engine::Game MakeGame() {
    Engine::Game game;
    game.declareSettings = [](Engine::Settings& settings) { GameSettings::Declare(settings); };
    game.start = [] {
        Engine::World::Get().RegisterScene(std::string(kTestScene), BuildTestScene);
        return std::string(kTestScene);
    };
    return game;
}

}  // namespace Hollowmere
