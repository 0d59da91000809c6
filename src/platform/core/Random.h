#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// The one random number algorithm of the game (xoshiro128** seeded through splitmix32), so that every seeded world
// comes out the same on every machine. Neighbouring seeds give unrelated sequences. Every draw advances the state
// exactly once, also a range of one value or none. Draw in separate statements: the order in which the arguments
// of one call are evaluated is not fixed.
class Random {
  public:
    using State = std::array<std::uint32_t, 4>;

    Random();
    explicit Random(std::int32_t seed);

    void InitState(std::int32_t seed);
    const State& GetState() const { return state_; }
    void SetState(const State& state) { state_ = state; }

    std::uint32_t NextU32();
    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

    // The generator that seeded content shares (the "global" generator).
    static Random& Global();

  private:
    State state_{};
};

}  // namespace Engine
