#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Enum.h"
#include "platform/tween/Easing.h"

namespace Engine {

class Object;

ENGINE_ENUM(LoopType, int, Restart, Yoyo)

namespace Detail {
struct TweenState;
}

// A running animation of one value. Made by the functions of Tweens, it runs on the game clock from the next frame
// step on, after its delay; it reads its starting value when that delay is over. A tween on an object dies with the
// object, without completing. The handle is weak: keeping it does not keep the tween, and calls on a finished tween
// do nothing.
class Tween {
  public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Plays `count` times in all; -1 forever. Yoyo plays every other loop backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> action);

    bool IsActive() const;
    // Stops it where it is, or first jumps to the end and completes it.
    void Kill(bool complete = false);

  private:
    friend class Tweens;
    explicit Tween(std::weak_ptr<Detail::TweenState> state) : state_(std::move(state)) {}
    std::weak_ptr<Detail::TweenState> state_;
};

// Makes tweens. Positions, scales and rotations are local; rotations are Euler angles in degrees; durations seconds.
class Tweens {
  public:
    static Tween Move(Object& target, const glm::vec3& to, float duration);
    static Tween Scale(Object& target, const glm::vec3& to, float duration);
    static Tween Scale(Object& target, float to, float duration) { return Scale(target, glm::vec3(to), duration); }
    static Tween Rotate(Object& target, const glm::vec3& toDegrees, float duration);
    // The alpha of every colour on the object (images, labels), or else its widget's opacity.
    static Tween Fade(Object& target, float toAlpha, float duration);
    static Tween Color(Object& target, const glm::vec4& to, float duration);
    // Any value, handed to `set` every step. With an owner it dies with the owner.
    static Tween Float(Object* owner, float from, float to, float duration, std::function<void(float)> set);

    // Shakes the local position around where it starts and comes back there: `vibrato` shakes a second, each up to
    // `strength` (per axis) in a direction turned away from the last by up to `randomness` degrees, smaller towards
    // the end when fading out. The directions come from the tweens' own random stream, so a replay shakes the same.
    static Tween ShakePosition(Object& target, float duration, const glm::vec3& strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // Pushes the local position or scale by `punch` and springs back, `vibrato` swings over the duration; elasticity 0
    // to 1 is how far each swing goes past the start.
    static Tween PunchPosition(Object& target, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Object& target, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    // Kills every tween of the object.
    static int Kill(Object& target, bool complete = false);
    static int ActiveCount();
    // Advances every tween by the frame's time; the world runs it once a frame.
    static void Step();
    // Forgets every tween and restarts the shake stream (tests).
    static void Reset();

  private:
    static Tween Start(Object* target, float duration, std::function<std::function<void(float)>()> begin);
};

}  // namespace Engine
