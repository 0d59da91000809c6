#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMath.h"

// Shakes and punches: movements around where the object starts, that end where it started.
namespace Engine {
namespace {

using Detail::Lerp;

// Shakes draw from a stream of their own, so that they never disturb the generator seeded content shares.
constexpr std::int32_t kShakeSeed = 0x5EA4;
Random& ShakeRandom() {
    static Random random(kShakeSeed);
    return random;
}

// The swing of a punch at share t: out along the punch, back past the start by the elasticity, dying away.
float PunchSwing(float t, int vibrato, float elasticity) {
    float s = std::sin(t * glm::pi<float>() * static_cast<float>(std::max(1, vibrato)));
    if (s < 0) s *= elasticity;
    return s * (1 - t);
}

}  // namespace

void Detail::ResetShakeRandom() {
    ShakeRandom().InitState(kShakeSeed);
}

Tween Tweens::ShakePosition(Object& target, float duration, const glm::vec3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    // The points the shake passes through, drawn now so that the stream is read in the order shakes are made.
    int count = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
    std::vector<glm::vec3> points{glm::vec3(0.0f)};
    Random& random = ShakeRandom();
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            float turn = random.Range(-randomness, randomness);
            angle = angle - 180.0f + turn;
        }
        float depth = random.Range(-1.0f, 1.0f);
        float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        float radians = glm::radians(angle);
        points.push_back(glm::vec3(std::cos(radians), std::sin(radians), depth) * strength * size);
    }
    points.emplace_back(0.0f);
    Tween tween = Start(&target, duration, [&target, points]() -> std::function<void(float)> {
        glm::vec3 from = target.LocalPosition();
        return [&target, from, points](float t) {
            float at = t * static_cast<float>(points.size() - 1);
            auto i = std::min(static_cast<std::size_t>(at), points.size() - 2);
            target.SetLocalPosition(from + Lerp(points[i], points[i + 1], at - static_cast<float>(i)));
        };
    });
    return tween.SetEase(Ease::Linear);
}

Tween Tweens::PunchPosition(Object& target, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    Tween tween = Start(&target, duration, [&target, punch, vibrato, elasticity]() -> std::function<void(float)> {
        glm::vec3 from = target.LocalPosition();
        return [&target, from, punch, vibrato, elasticity](float t) {
            target.SetLocalPosition(from + punch * PunchSwing(t, vibrato, elasticity));
        };
    });
    return tween.SetEase(Ease::Linear);
}

Tween Tweens::PunchScale(Object& target, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    Tween tween = Start(&target, duration, [&target, punch, vibrato, elasticity]() -> std::function<void(float)> {
        glm::vec3 from = target.LocalScale();
        return [&target, from, punch, vibrato, elasticity](float t) {
            target.SetLocalScale(from + punch * PunchSwing(t, vibrato, elasticity));
        };
    });
    return tween.SetEase(Ease::Linear);
}

}  // namespace Engine
