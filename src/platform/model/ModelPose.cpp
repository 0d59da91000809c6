#include "platform/model/ModelPose.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

enum class Channel { Position, Rotation, Scale };

const std::optional<glm::vec3>& Value(const ModelKey& key, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return key.position;
        case Channel::Rotation:
            return key.rotation;
        case Channel::Scale:
            break;
    }
    return key.scale;
}

float Ease(ModelEase ease, float u) {
    return ease == ModelEase::Smooth ? u * u * (3.0f - 2.0f * u) : u;
}

// One channel of a track at `t`, or nothing when no key gives that channel.
std::optional<glm::vec3> Sample(const std::vector<ModelKey>& keys, Channel channel, float t, bool loop) {
    const ModelKey* before = nullptr;  // the last key at or before t
    const ModelKey* after = nullptr;   // the first key after t
    const ModelKey* first = nullptr;
    const ModelKey* last = nullptr;
    for (const auto& key : keys) {
        if (!Value(key, channel)) continue;
        if (!first) first = &key;
        last = &key;
        if (key.time <= t)
            before = &key;
        else if (!after)
            after = &key;
    }
    if (!first) return std::nullopt;
    float from = 0.0f, to = 0.0f;
    if (before && after) {
        from = before->time;
        to = after->time;
    } else if (!loop || first == last) {
        return *Value(before ? *before : *first, channel);
    } else if (before) {  // past the last key: run on to the first key of the next turn
        after = first;
        from = before->time;
        to = first->time + 1.0f;
    } else {  // ahead of the first key: come from the last key of the turn before
        before = last;
        after = first;
        from = last->time - 1.0f;
        to = first->time;
    }
    float u = Ease(before->ease, (t - from) / (to - from));
    return glm::mix(*Value(*before, channel), *Value(*after, channel), u);
}

}  // namespace

glm::quat RotationFromDegrees(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

std::vector<PartPose> RestPose(const ModelDef& model) {
    std::vector<PartPose> pose;
    pose.reserve(model.parts.size());
    for (const auto& part : model.parts)
        pose.push_back({part.rest.position, RotationFromDegrees(part.rest.rotation), part.rest.scale});
    return pose;
}

void SamplePose(const ModelDef& model, const ModelState& state, float time, std::vector<PartPose>& out) {
    // Filled in place: every animated model samples every frame, and this keeps it free of allocations.
    out.resize(model.parts.size());
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        const ModelTransform& rest = model.parts[i].rest;
        out[i] = {rest.position, RotationFromDegrees(rest.rotation), rest.scale};
    }
    float t = state.loop ? time - std::floor(time) : std::clamp(time, 0.0f, 1.0f);
    for (const auto& track : state.tracks) {
        auto& pose = out[static_cast<std::size_t>(track.part)];
        if (auto p = Sample(track.keys, Channel::Position, t, state.loop)) pose.position += *p;
        if (auto r = Sample(track.keys, Channel::Rotation, t, state.loop))
            pose.rotation = pose.rotation * RotationFromDegrees(*r);
        if (auto s = Sample(track.keys, Channel::Scale, t, state.loop)) pose.scale *= *s;
    }
}

PartPose BlendPose(const PartPose& from, const PartPose& to, float weight) {
    return {glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
            glm::mix(from.scale, to.scale, weight)};
}

}  // namespace Engine
