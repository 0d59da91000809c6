#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Random.h"

namespace Quarn {

// A private random stream. Seeded with v it gives exactly the draws the shared generator would give after being
// seeded with v, and its draws never move the shared generator. A stream that was never seeded seeds itself from the
// frame count and the Unix time at its first draw.
class MyRandom {
  public:
    MyRandom() = default;
    explicit MyRandom(std::int32_t seed) { InitState(seed); }

    // Makes no draw.
    void InitState(std::int32_t seed) { stream_.emplace(seed); }

    // Uniform in [0, 1].
    float Value();
    // Uniform in [a, b).
    int Range(int a, int b);
    // Uniform in [a, b].
    float Range(float a, float b);
    // x dry draws; none for 0 or less.
    void Skip(int x);

  private:
    Engine::Random& Stream();
    std::optional<Engine::Random> stream_;
};

}  // namespace Quarn
