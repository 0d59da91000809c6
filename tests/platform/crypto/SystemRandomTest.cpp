#include <gtest/gtest.h>

#include <set>

#include "platform/crypto/SystemRandom.h"

using namespace Engine::Crypto;

TEST(SystemRandom, FillsEveryByteAndNeverRepeats) {
    EXPECT_EQ(RandomBytes(0), "");
    // Eight draws of 32 bytes: a source that repeats itself, or leaves the bytes as they were, shows here.
    std::set<std::string> draws;
    for (int i = 0; i < 8; ++i) draws.insert(RandomBytes(32));
    EXPECT_EQ(draws.size(), 8u);
    // A request larger than one call of the system may answer is still filled to its end.
    std::string large = RandomBytes(1 << 20);
    ASSERT_EQ(large.size(), 1u << 20);
    EXPECT_NE(large.substr(large.size() - 64), std::string(64, '\0'));
}
