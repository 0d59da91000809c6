/*
 * Turns one 32-bit seed into four state words and derives floats and bounded integers from that
 * state. Both Range overloads and Value take their bits from NextU32, so mixing them moves along
 * one shared sequence.
 */
#include "platform/core/Random.h"

namespace Engine {
namespace {

std::uint32_t SplitMix32(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

Random::Random() {
    InitState(0);
}
Random::Random(std::int32_t seed) {
    InitState(seed);
}

void Random::InitState(std::int32_t seed) {
    std::uint32_t x = static_cast<std::uint32_t>(seed);
    // Each mixing step is reversible and the four counters differ, so at most one word is zero; an
    // all-zero state would yield zeros forever.
    for (auto& word : state_) word = SplitMix32(x);
}

std::uint32_t Random::NextU32() {
    const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

float Random::Value() {
    // 24 bits fit a float exactly, and the largest, 16777215, gives exactly 1.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float v = Value();
    return min + (max - min) * v;
}

int Random::Range(int min, int maxExclusive) {
    std::uint32_t u = NextU32();
    std::int64_t span = static_cast<std::int64_t>(maxExclusive) - min;
    if (span <= 0) return min;
    // The high half of the product scales the draw: u = 0x80000000 with span 10 gives offset 5.
    return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(u) * span) >> 32));
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace Engine
