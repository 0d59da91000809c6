/*
 * Plays one keyframed state at a time by keeping a clock into it and sampling the model's tracks
 * only when a pose is needed. Play, PlayFrom, CrossFade and the frame update change the state or
 * its time and then mark a pose as pending on the animated parts. ApplyDeferred later settles that
 * mark and ApplyPose writes the transforms. The pending flag and the parts' registrations go
 * together, so both are cleared before posing.
 */
#include "platform/model/Animator.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Object.h"

namespace Engine {

// state_ points into the model's own list of states, which stays valid because model_ shares
// ownership of it.
Animator::Animator(std::shared_ptr<const ModelDef> model, std::vector<Handle<Object>> parts)
    : model_(std::move(model)), parts_(std::move(parts)), animated_(model_->parts.size(), false) {
    for (const auto& state : model_->states)
        for (const auto& track : state.tracks) animated_[static_cast<std::size_t>(track.part)] = true;
    if (!model_->states.empty()) {
        current_ = model_->states.front().name;
        state_ = &model_->states.front();
    }
}

// Parts can outlive the animator, so they must drop their reference to it here; a waiting pose is
// discarded.
Animator::~Animator() {
    UndeferParts();
}

void Animator::Awake() {
    ApplyPose();
}

void Animator::OnDestroy() {
    // The parts keep the pose they would have been given last.
    ApplyDeferred();
}

void Animator::Update() {
    Advance(Clock::DeltaTime());
}

void Animator::Play(std::string_view state) {
    if (state == current_ && IsPlaying(state)) return;
    Begin(state, 0.0f);
}

void Animator::PlayFrom(std::string_view state, float seconds) {
    // Begin only marks the pose as pending, so the time set after it is the one sampled.
    Begin(state, 0.0f);
    if (!state_) return;
    seconds_ = std::max(0.0f, seconds);
    DeferPose();
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (state == current_ && IsPlaying(state)) return;
    Begin(state, seconds);
}

void Animator::Begin(std::string_view state, float fadeSeconds) {
    // The pose of the state left behind, which a fade starts from and which a missing state leaves standing.
    ApplyDeferred();
    current_ = std::string(state);
    state_ = model_->State(state);
    seconds_ = 0.0f;
    if (!state_) return;  // counts as finished; the parts stay as they are
    // pose_ holds the blended result, so a fade that interrupts another starts from the mix on
    // show. It is empty until the first pose, and then there is nothing to fade from.
    fadeFrom_ = pose_;
    fadeSeconds_ = fadeFrom_.empty() ? 0.0f : fadeSeconds;
    fadeElapsed_ = 0.0f;
    DeferPose();
}

float Animator::NormalizedTime() const {
    if (!state_) return 1.0f;
    float t = seconds_ / state_->length;
    return state_->loop ? t : std::min(t, 1.0f);
}

bool Animator::IsPlaying(std::string_view state) const {
    return state_ && state == current_ && (state_->loop || seconds_ < state_->length);
}

float Animator::StateLength(std::string_view state) const {
    const ModelState* s = model_->State(state);
    return s ? s->length : 0.0f;
}

void Animator::Advance(float seconds) {
    if (!state_) return;
    float step = seconds * speed_;
    seconds_ = state_->loop ? seconds_ + step : std::min(seconds_ + step, state_->length);
    seconds_ = std::max(seconds_, 0.0f);
    // The fade runs on scaled time too: at speed 2, a 0.2 s fade takes 0.1 s, and at speed 0 it
    // stands still.
    fadeElapsed_ += step;
    DeferPose();
}

void Animator::DeferPose() {
    // Parts that wait for a pose already wait for this one: nothing has read them since.
    if (posePending_) return;
    posePending_ = true;
    for (std::size_t i = 0; i < parts_.size() && i < animated_.size(); ++i)
        if (Object* part = parts_[i].Get(); part && animated_[i]) part->DeferTransform(*this);
}

void Animator::ApplyDeferred() {
    if (!posePending_) return;
    // Flag and registrations go first because ApplyPose changes the very parts that would
    // otherwise ask for this pose again.
    posePending_ = false;
    UndeferParts();
    ApplyPose();
}

void Animator::UndeferParts() {
    for (const auto& handle : parts_)
        if (Object* part = handle.Get()) part->Undefer(*this);
}

void Animator::ApplyPose() {
    if (!state_) return;
    SamplePose(*model_, *state_, seconds_ / state_->length, pose_);
    if (fadeSeconds_ > 0.0f && fadeElapsed_ < fadeSeconds_ && fadeFrom_.size() == pose_.size()) {
        // 0.05 s into a 0.2 s fade gives a weight of 0.25. Each blend starts from the fixed
        // fadeFrom_ and a fresh sample, so weights don't compound.
        float w = fadeElapsed_ / fadeSeconds_;
        for (std::size_t i = 0; i < pose_.size(); ++i) pose_[i] = BlendPose(fadeFrom_[i], pose_[i], w);
    }
    for (std::size_t i = 0; i < parts_.size() && i < pose_.size(); ++i) {
        Object* part = parts_[i].Get();
        if (!part || !animated_[i]) continue;
        part->SetLocalPosition(pose_[i].position);
        part->SetLocalRotation(pose_[i].rotation);
        part->SetLocalScale(pose_[i].scale);
    }
}

}  // namespace Engine
