/*
 * Checks easing curves by their values and tweens by stepping the world through frames of known
 * length and reading the objects afterwards. Tweens advance as World::Frame runs, so a test sets
 * one up, runs some time and compares. World, clock and tweens are global, which is why the
 * fixture resets them before each test. Runs usually go on a little past a tween's end, to show
 * that it stops exactly on its end value.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

using namespace Engine;

namespace {

class TweenTest : public testing::Test {
  protected:
    // Clears what an earlier test left behind; a leftover tween would upset the checks that
    // ActiveCount() is 0.
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        Tweens::Reset();
    }
    // Frames of a tenth of a second keep the arithmetic readable.
    static void Run(float seconds) {
        // Rounds to the nearest frame, since cutting off a product just below a whole number would
        // lose one. Run(0.4f) makes 4 frames.
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 10)); i < n; ++i) World::Get().Frame(0.1);
    }
};

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : EnumValues<Ease>()) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6) << EnumName(e);
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6) << EnumName(e);
    }
    // Values worked out from the curves' formulas.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutSine, 1.0f / 3, 0.5f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    // InOutCubic in its first half is 4t³, so 0.25 gives 0.0625. InBack is below zero at the half
    // because it first pulls back.
    for (auto [e, t, want] : cases) EXPECT_NEAR(Evaluate(e, t), want, 1e-5) << EnumName(e) << " at " << t;
    // Back overshoots past the end before it settles.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

TEST_F(TweenTest, MovesAfterItsDelayAndEndsExactlyWithOnComplete) {
    Object& o = Object::Create("Coin");
    o.SetLocalPosition({10, 0, 0});
    int completed = 0;
    Tween t = Tweens::Move(o, {20, 40, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
    Run(0.4f);
    EXPECT_EQ(o.LocalPosition(), glm::vec3(10, 0, 0));
    // Moved in the meantime: the tween starts from where the object is when its delay ends.
    o.SetLocalPosition({0, 0, 0});
    // Now 0.9 s in, 0.4 s past the delay, so x is 20 * 0.4 = 8. Had the start been taken when the
    // tween was made, x would be 10 + 10 * 0.4 = 14.
    Run(0.5f);
    EXPECT_NEAR(o.LocalPosition().x, 8, 1e-4);  // 0.4 s of the 1 s run
    Run(1.0f);
    EXPECT_EQ(o.LocalPosition(), glm::vec3(20, 40, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsYoyoAndKill) {
    Object& o = Object::Create("Lamp");
    float value = -1;
    int completed = 0;
    // Two loops of one second, up to 10 and back to 0. OnComplete runs once after both, not once a
    // loop.
    Tweens::Float(&o, 0, 10, 1.0f, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completed; });
    Run(1.5f);
    EXPECT_NEAR(value, 5, 1e-4);  // half way back
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 0);  // an even yoyo ends where it began
    EXPECT_EQ(completed, 1);

    Tween forever = Tweens::Scale(o, 3.0f, 1.0f).SetLoops(-1);
    Run(5);
    EXPECT_TRUE(forever.IsActive());
    // A tween with -1 loops does not end by itself. Kill(true) puts it on its end value first,
    // hence the scale of exactly 3 below.
    forever.Kill(true);
    EXPECT_EQ(o.LocalScale(), glm::vec3(3));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DiesWithItsObjectWithoutCompleting) {
    Object& o = Object::Create("Slime");
    int completed = 0;
    Tween t = Tweens::Rotate(o, {0, 90, 0}, 1.0f).OnComplete([&] { ++completed; });
    // A second tween on the same object, so the count of 0 below shows that both went with it.
    Tweens::Fade(o, 0, 1.0f);
    Run(0.3f);
    Object::Destroy(o);
    Run(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    t.Kill(true);  // harmless now
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, FadeAndColourChangeImages) {
    Object& o = Object::Create("Icon");
    auto& image = o.AddComponent<Ui::Image>();
    image.SetColor({1, 0, 0, 1});
    // Fade touches alpha alone and leaves the red as it was; the Color tween further down sets all
    // four channels.
    Tweens::Fade(o, 0.25f, 0.5f);
    Run(0.6f);
    EXPECT_EQ(image.Color(), glm::vec4(1, 0, 0, 0.25f));
    Tweens::Color(o, {0, 0, 1, 1}, 0.2f);
    Run(0.3f);
    EXPECT_EQ(image.Color(), glm::vec4(0, 0, 1, 1));
}

TEST_F(TweenTest, ShakeAndPunchComeBackAndShakesRepeat) {
    // Plays one shake from a fresh start and returns the position after each of 12 frames. The
    // camera is destroyed at once, so the second call does not find the first one's object in the
    // world.
    auto shakeTrack = [this] {
        Tweens::Reset();
        Object& o = Object::Create("Camera");
        o.SetLocalPosition({5, 5, 5});
        Tweens::ShakePosition(o, 1.0f, {2, 2, 0}, 10, 90, true);
        std::vector<glm::vec3> track;
        float furthest = 0;
        for (int i = 0; i < 12; ++i) {
            World::Get().Frame(0.1);
            track.push_back(o.LocalPosition());
            furthest = std::max(furthest, glm::length(o.LocalPosition() - glm::vec3(5)));
        }
        EXPECT_EQ(track.back(), glm::vec3(5, 5, 5));
        EXPECT_GT(furthest, 0.5f);
        // The strength (2, 2, 0) has length sqrt(8), about 2.83, which the shake may not exceed.
        EXPECT_LE(furthest, std::sqrt(8.0f) + 1e-4f);
        Object::DestroyImmediate(o);
        return track;
    };
    // Compared exactly: after a reset, the same shake has to take the same path.
    EXPECT_EQ(shakeTrack(), shakeTrack());

    Object& button = Object::Create("Button");
    Tweens::PunchScale(button, glm::vec3(0.2f), 0.5f, 4, 0.5f);
    float biggest = 1, smallest = 1;
    // Ten frames of 0.05 s cover the 0.5 s punch; the finer step samples its quick swings more
    // closely.
    for (int i = 0; i < 10; ++i) {
        World::Get().Frame(0.05);
        biggest = std::max(biggest, button.LocalScale().x);
        smallest = std::min(smallest, button.LocalScale().x);
    }
    EXPECT_GT(biggest, 1.1f);
    EXPECT_LT(smallest, 1.0f);
    EXPECT_GT(smallest, 0.9f);  // half as far back as out
    EXPECT_EQ(button.LocalScale(), glm::vec3(1));
}
