/*
 * Runs timed animations from one shared list. Start adds a state and returns a weak handle to it;
 * the makers supply a begin closure that reads the starting value and returns the apply closure
 * that writes each eased value. Step, a world system in the AfterUpdate phase, moves each state on
 * through Advance and then drops those that are done. Natural ends and Kill both go through
 * Finish, so completion happens in one place.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/TweenMath.h"
#include "platform/tween/TweenTargets.h"

namespace Engine {
namespace Detail {

struct TweenState {
    Handle<Object> target;
    // Tells a tween that never had a target from one whose target has died, since the handle is
    // empty in both cases.
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // Called once, when the delay is over or when a completing Kill comes sooner; its result is
    // kept in apply.
    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    bool done = false;
};

}  // namespace Detail

namespace {

using State = Detail::TweenState;
using Detail::Lerp;

std::vector<std::shared_ptr<State>>& Running() {
    static std::vector<std::shared_ptr<State>> running;
    return running;
}

void EnsureSystem() {
    static bool added = false;
    if (added) return;
    added = true;
    World::Get().AddSystem(FramePhase::AfterUpdate, [] { Tweens::Step(); });
}

// The eased share at which a tween ends: yoyo loops of an even count end back at the start.
float FinalShare(const State& s) {
    // Two yoyo loops end at 0 and three at 1. An endless tween has no last loop, so a completing
    // Kill takes it to 1.
    bool backwards = s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0;
    return backwards ? 0.0f : 1.0f;
}

void Finish(State& s, bool complete) {
    if (s.done) return;
    if (s.hasTarget && !s.target) complete = false;  // nothing left to finish on
    if (complete) {
        if (!s.apply && s.begin) s.apply = s.begin();
        if (s.apply) s.apply(Evaluate(s.ease, FinalShare(s)));
    }
    // Set before the callback, so that a callback that kills its own tween finds it done and does
    // not complete it twice.
    s.done = true;
    if (complete && s.onComplete) s.onComplete();
}

// With delay 1, duration 2 and two yoyo loops, elapsed 4.5 gives local 3.5, loop 1 and share 0.75,
// turned into 0.25. At elapsed 5 loop is 2 and the tween finishes.
void Advance(State& s, float dt) {
    if (s.hasTarget && !s.target) {
        s.done = true;  // the object went: the tween goes with it, without completing
        return;
    }
    s.elapsed += dt;
    if (s.elapsed < s.delay) return;
    if (!s.apply) s.apply = s.begin();
    float local = s.elapsed - s.delay;
    // Must come before the divisions below. A tween without duration finishes on its first step
    // after the delay, whatever its loop count.
    if (s.duration <= 0) return Finish(s, true);
    auto loop = static_cast<int>(std::floor(local / s.duration));
    // A negative count never ends here; a count of 0 ends at once, on the final value.
    if (s.loops >= 0 && loop >= s.loops) return Finish(s, true);
    float share = std::fmod(local, s.duration) / s.duration;
    if (s.loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
    s.apply(Evaluate(s.ease, share));
}

std::vector<ColorTweenTarget*> ColorTargets(Object& o) {
    std::vector<ColorTweenTarget*> out;
    for (auto& c : o.Components())
        if (c->IsAlive())
            if (auto* t = dynamic_cast<ColorTweenTarget*>(c.get())) out.push_back(t);
    return out;
}

AlphaTweenTarget* AlphaTarget(Object& o) {
    for (auto& c : o.Components())
        if (c->IsAlive())
            if (auto* t = dynamic_cast<AlphaTweenTarget*>(c.get())) return t;
    return nullptr;
}

}  // namespace

// ---- handle ----

Tween& Tween::SetEase(Ease ease) {
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto s = state_.lock()) s->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto s = state_.lock()) {
        s->loops = count < 0 ? -1 : count;
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto s = state_.lock()) s->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    auto s = state_.lock();
    return s && !s->done;
}

void Tween::Kill(bool complete) {
    if (auto s = state_.lock()) Finish(*s, complete);
}

// ---- makers ----

Tween Tweens::Start(Object* target, float duration, std::function<std::function<void(float)>()> begin) {
    EnsureSystem();
    auto state = std::make_shared<State>();
    state->target = Handle<Object>(target);
    state->hasTarget = target != nullptr;
    state->duration = duration;
    state->begin = std::move(begin);
    // The list holds the owning reference; the returned handle is weak and could not keep the
    // state.
    Running().push_back(state);
    return Tween(state);
}

// The outer closure runs when the delay ends, so from is where the object is then, not where it
// was at the call. The captured reference relies on Advance and Finish checking the target's
// handle before they call either closure.
Tween Tweens::Move(Object& target, const glm::vec3& to, float duration) {
    return Start(&target, duration, [&target, to]() -> std::function<void(float)> {
        glm::vec3 from = target.LocalPosition();
        return [&target, from, to](float t) { target.SetLocalPosition(Lerp(from, to, t)); };
    });
}

Tween Tweens::Scale(Object& target, const glm::vec3& to, float duration) {
    return Start(&target, duration, [&target, to]() -> std::function<void(float)> {
        glm::vec3 from = target.LocalScale();
        return [&target, from, to](float t) { target.SetLocalScale(Lerp(from, to, t)); };
    });
}

Tween Tweens::Rotate(Object& target, const glm::vec3& toDegrees, float duration) {
    return Start(&target, duration, [&target, toDegrees]() -> std::function<void(float)> {
        glm::vec3 from = target.LocalEulerAngles();
        return [&target, from, toDegrees](float t) { target.SetLocalEulerAngles(Lerp(from, toDegrees, t)); };
    });
}

Tween Tweens::Fade(Object& target, float toAlpha, float duration) {
    return Start(&target, duration, [&target, toAlpha]() -> std::function<void(float)> {
        auto colors = ColorTargets(target);
        if (colors.empty()) {
            AlphaTweenTarget* alpha = AlphaTarget(target);
            // With nothing to fade, the tween still runs its time and completes.
            if (!alpha) return [](float) {};
            float from = alpha->TweenAlpha();
            Handle<Object> alive(target);
            return [alive, alpha, from, toAlpha](float t) {
                if (alive) alpha->SetTweenAlpha(from + (toAlpha - from) * t);
            };
        }
        std::vector<float> from;
        for (auto* c : colors) from.push_back(c->TweenColor().a);
        return [colors, from, toAlpha](float t) {
            for (std::size_t i = 0; i < colors.size(); ++i) {
                // Reads the colour anew each step and replaces only alpha, so a change of red,
                // green or blue made meanwhile is kept.
                glm::vec4 c = colors[i]->TweenColor();
                c.a = from[i] + (toAlpha - from[i]) * t;
                colors[i]->SetTweenColor(c);
            }
        };
    });
}

Tween Tweens::Color(Object& target, const glm::vec4& to, float duration) {
    return Start(&target, duration, [&target, to]() -> std::function<void(float)> {
        auto colors = ColorTargets(target);
        std::vector<glm::vec4> from;
        for (auto* c : colors) from.push_back(c->TweenColor());
        return [colors, from, to](float t) {
            for (std::size_t i = 0; i < colors.size(); ++i) colors[i]->SetTweenColor(from[i] + (to - from[i]) * t);
        };
    });
}

// The starting value is fixed at the call here, not read after the delay. With a null owner the
// tween is tied to no object, and the Kill that takes an object cannot reach it.
Tween Tweens::Float(Object* owner, float from, float to, float duration, std::function<void(float)> set) {
    return Start(owner, duration, [from, to, set]() -> std::function<void(float)> {
        return [from, to, set](float t) { set(from + (to - from) * t); };
    });
}

// ---- running ----

int Tweens::Kill(Object& target, bool complete) {
    int n = 0;
    // Iterates over a copy, because a completion may start tweens and grow the list. Those new
    // ones are neither killed nor counted.
    auto running = Running();
    for (auto& s : running)
        if (!s->done && s->hasTarget && s->target.Get() == &target) {
            Finish(*s, complete);
            ++n;
        }
    return n;
}

// Leaves out tweens whose target has died but which no step has swept yet.
int Tweens::ActiveCount() {
    int n = 0;
    for (auto& s : Running()) n += !s->done && (!s->hasTarget || s->target);
    return n;
}

void Tweens::Step() {
    float dt = Clock::DeltaTime();
    // Tweens made by a completion run from the next step on.
    auto running = Running();
    // The check is needed because an earlier tween's callback may have killed this one during the
    // same step.
    for (auto& s : running)
        if (!s->done) Advance(*s, dt);
    // Sweeps the real list, not the copy, so tweens added during the step remain.
    std::erase_if(Running(), [](const std::shared_ptr<State>& s) { return s->done; });
}

void Tweens::Reset() {
    Running().clear();
    Detail::ResetShakeRandom();
}

}  // namespace Engine
