#pragma once

#include <functional>
#include <stdexcept>

#include "platform/core/Random.h"

// The first seed whose draws pass the test, so that a case can ask for the draws it needs.
inline int FindSeed(const std::function<bool(Engine::Random&)>& drawsPass) {
    for (int seed = 0; seed < 2000000; ++seed) {
        Engine::Random probe(seed);
        if (drawsPass(probe)) return seed;
    }
    throw std::runtime_error("no seed gives these draws");
}

// Seeds the shared generator so that its next percent draws (0 to 99) are the given ones.
inline void SeedForPercents(std::initializer_list<std::function<bool(int)>> wanted) {
    const int seed = FindSeed([&](Engine::Random& r) {
        for (const auto& w : wanted)
            if (!w(r.Range(0, 100))) return false;
        return true;
    });
    Engine::Random::Global().InitState(seed);
}

inline std::function<bool(int)> Between(int low, int high) {
    return [=](int r) { return r >= low && r <= high; };
}
