#include "story/minievents/MiniEventManager.h"

#include "platform/core/Random.h"

int MiniEventManager::ChooseRarity() {
    float v = Engine::Random::Global().Value();
    if (v <= 0.89f) return 3;
    if (v <= 0.98f) return 4;
    return 5;
}

int MiniEventManager::ChooseRarity(int seed) {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(seed);
    for (int i = 0; i < 6; ++i) random.Value();
    return ChooseRarity();
}
