/*
 * Steps particle systems by hand through Emit and Simulate, without World frames, so that counts,
 * positions and fading can be worked out on paper. Make gives a seeded system with a steady rate,
 * and tests that need an exact number of particles set that rate to 0 and emit their own. Expected
 * values that no test sets, such as the start size of 0.3, come from the default settings.
 */
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"

using namespace Engine;

namespace {

class ParticleTest : public testing::Test {
  protected:
    void SetUp() override { World::Get().Reset(); }
    void TearDown() override { World::Get().Reset(); }
    ParticleSystem& Make(std::int32_t seed) {
        ParticleSystem& p = Object::Create("sparks").AddComponent<ParticleSystem>();
        p.SetSeed(seed);
        p.Settings().rate = 30.0f;
        p.Settings().speedJitter = 1.0f;
        p.Settings().lifetime = 2.0f;
        return p;
    }
};

TEST_F(ParticleTest, SameSeedSameParticlesAndTheSharedGeneratorUntouched) {
    // Taken before the systems are made, so that creating, seeding, emitting and simulating are
    // all covered by the comparison at the end.
    const Random::State global = Random::Global().GetState();
    ParticleSystem& a = Make(7);
    ParticleSystem& b = Make(7);
    ParticleSystem& c = Make(8);
    for (ParticleSystem* p : {&a, &b, &c}) {
        p->Emit(5);
        for (int i = 0; i < 10; ++i) p->Simulate(0.1f);
    }
    // 5 come from Emit and 30 from the rate: 30 a second over ten steps of 0.1 s. None has died
    // yet, as one second is less than the lifetime of 2.
    ASSERT_EQ(a.Particles().size(), 5u + 30u);
    ASSERT_EQ(b.Particles().size(), a.Particles().size());
    bool differs = false;
    for (std::size_t i = 0; i < a.Particles().size(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        differs |= a.Particles()[i].position != c.Particles()[i].position;
    }
    EXPECT_TRUE(differs) << "another seed, other particles";
    EXPECT_EQ(Random::Global().GetState(), global);
}

TEST_F(ParticleTest, ParticlesRiseFallFadeAndDie) {
    ParticleSystem& p = Make(1);
    p.Settings().rate = 0.0f;
    p.Settings().spread = 0.0f;  // straight up
    p.Settings().speedJitter = 0.0f;
    p.Settings().speed = 4.0f;
    p.Settings().gravity = {0, -4, 0};
    p.Settings().lifetime = 1.5f;
    p.Owner().SetPosition({1, 2, 3});
    p.Emit(3);
    for (int i = 0; i < 10; ++i) p.Simulate(0.1f);  // one second: v = 4 - 4t rises to y = 2 + 4 - 2 = 4 (stepwise)
    ASSERT_EQ(p.Particles().size(), 3u);
    const Particle& first = p.Particles()[0];
    EXPECT_NEAR(first.velocity.y, 0.0f, 1e-4f);
    // Each step changes the velocity first and then moves by the new one: 0.1 * (3.6 + 3.2 + ... +
    // 0.4 + 0) = 1.8, where the exact curve would give 2. Moving before the velocity change would
    // give 2.2.
    EXPECT_NEAR(p.WorldPosition(first).y, 2.0f + 1.8f, 1e-3f) << "semi-implicit steps of 0.1 s";
    EXPECT_NEAR(p.WorldPosition(first).x, 1.0f, 1e-4f);
    // The share of life used up, 0.667. Alpha falls from 1 to 0.333 and size from 0.3 to 0.1, both
    // in a straight line towards 0.
    const float t = 1.0f / 1.5f;
    EXPECT_NEAR(p.ColorOf(first).a, 1.0f - t, 1e-4f);
    EXPECT_NEAR(p.SizeOf(first), 0.3f * (1.0f - t), 1e-4f);
    // Six more steps bring the age to 1.6 s, past the lifetime of 1.5, and with a rate of 0
    // nothing takes the place of the dead.
    for (int i = 0; i < 6; ++i) p.Simulate(0.1f);
    EXPECT_TRUE(p.Particles().empty());
}

TEST_F(ParticleTest, LocalParticlesFollowTheirOwner) {
    ParticleSystem& p = Make(3);
    p.Settings().rate = 0.0f;
    p.Settings().speed = 0.0f;
    p.Settings().speedJitter = 0.0f;
    p.Settings().gravity = {0, 0, 0};
    p.Settings().worldSpace = false;
    p.Emit(1);
    p.Owner().SetPosition({5, 0, 0});
    EXPECT_EQ(p.WorldPosition(p.Particles()[0]), glm::vec3(5, 0, 0));
    p.Settings().worldSpace = true;
    // The local particle has to go first, so that index 0 below is the one emitted in world space,
    // while the owner stood at x = 5.
    p.Clear();
    p.Emit(1);
    p.Owner().SetPosition({9, 0, 0});
    EXPECT_EQ(p.WorldPosition(p.Particles()[0]), glm::vec3(5, 0, 0));
}

TEST_F(ParticleTest, UnseededSystemsDifferFromEachOther) {
    ParticleSystem& a = Object::Create("a").AddComponent<ParticleSystem>();
    ParticleSystem& b = Object::Create("b").AddComponent<ParticleSystem>();
    a.Emit(1);
    b.Emit(1);
    // Velocities are compared because both owners stand at the same place, so the positions could
    // well be equal.
    EXPECT_NE(a.Particles()[0].velocity, b.Particles()[0].velocity);
}

TEST_F(ParticleTest, ParticleCountStaysWithinTheLimit) {
    ParticleSystem& p = Make(4);
    p.Settings().maxParticles = 20;
    p.Emit(50);
    EXPECT_EQ(p.Particles().size(), 20u);
}

}  // namespace

namespace {

TEST(ParticleEmitter, ParticlesLeaveFromAnywhereInTheBoxAroundTheOwner) {
    World::Get().Reset();
    Object& owner = Object::Create("snow");
    owner.SetPosition({10.0f, 14.0f, -5.0f});
    ParticleSystem& p = owner.AddComponent<ParticleSystem>();
    p.SetSeed(3);
    p.Settings().emitterSize = {50.0f, 1.0f, 20.0f};
    p.Emit(200);
    // Starts inside out, so that the first particle replaces both bounds.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const Particle& particle : p.Particles()) {
        low = glm::min(low, particle.position);
        high = glm::max(high, particle.position);
    }
    // The box is centred on the owner and emitterSize is its full width: x is 10 ± 25, y 14 ± 0.5
    // and z -5 ± 10.
    EXPECT_GE(low.x, -15.0f);
    EXPECT_LE(high.x, 35.0f);
    EXPECT_GE(low.y, 13.5f);
    EXPECT_LE(high.y, 14.5f);
    EXPECT_GE(low.z, -15.0f);
    EXPECT_LE(high.z, 5.0f);
    // Spread over the box, not heaped at its centre.
    EXPECT_LT(low.x, -5.0f);
    // Together with the check on low.x, this asks for particles more than 15 from the centre on
    // both sides. An even spread puts about a fifth of the 200 beyond each mark, and the fixed
    // seed makes the outcome repeatable.
    EXPECT_GT(high.x, 25.0f);
    World::Get().Reset();
}

}  // namespace
