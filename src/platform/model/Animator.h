#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/model/ModelDef.h"
#include "platform/model/ModelPose.h"

namespace Engine {

class Object;

// Plays a model's keyframed states on its part objects, from the clock's frame time, with or without a window.
// The parts are posed when something reads or changes one of them (a drawing, a collider, a label over a head) and
// not every frame: without a window most poses are never looked at. What is read is always the pose of the time
// and state the animator stands at, as if each frame had posed the parts.
// A state the model lacks counts as finished at once: Play leaves the pose as it is and NormalizedTime reads 1,
// because game code waits for motions to end and a model without an attack must not hold a battle up.
//
// NormalizedTime is the time through the current state over its length. It keeps growing past 1 for a looping
// state (1.5 is halfway through the second turn) and stops at 1 for one that does not loop, which then holds its
// last pose.
class Animator : public Component, private DeferredTransform {
  public:
    // `parts` are the part objects in the order of the model's parts.
    Animator(std::shared_ptr<const ModelDef> model, std::vector<Handle<Object>> parts);
    ~Animator() override;

    // Starts a state from its beginning. Playing the state that is already running and not finished does nothing,
    // so calling it every frame is harmless.
    void Play(std::string_view state);
    // Starts a state `seconds` in, even when it is already running (a flinch replayed at every hit).
    void PlayFrom(std::string_view state, float seconds);
    // Starts a state and blends into it from the current pose over `seconds`.
    void CrossFade(std::string_view state, float seconds);

    const std::string& CurrentState() const { return current_; }
    float NormalizedTime() const;
    // The current state is `state`, the model has it, and it loops or has not reached its end.
    bool IsPlaying(std::string_view state) const;
    bool HasState(std::string_view state) const { return model_->State(state) != nullptr; }
    // Seconds; 0 for a state the model lacks.
    float StateLength(std::string_view state) const;

    // 1 plays at the speed the model was written for; 0 pauses.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Moves time on by `seconds` (scaled by the speed) and poses the parts; Update calls it with the frame time.
    void Advance(float seconds);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Begin(std::string_view state, float fadeSeconds);
    void ApplyPose();
    // The pose has moved on: the parts are posed when next read or changed.
    void DeferPose();
    // Poses the parts now if a pose is waiting.
    void ApplyDeferred() override;
    void UndeferParts();

    std::shared_ptr<const ModelDef> model_;
    std::vector<Handle<Object>> parts_;
    std::vector<bool> animated_;  // parts some state moves; only these are posed, the rest keep what the game set
    std::string current_;
    const ModelState* state_ = nullptr;
    float seconds_ = 0.0f;  // into the current state
    float speed_ = 1.0f;
    std::vector<PartPose> pose_;
    std::vector<PartPose> fadeFrom_;
    float fadeSeconds_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool posePending_ = false;
};

}  // namespace Engine
