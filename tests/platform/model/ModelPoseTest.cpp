#include <gtest/gtest.h>

#include "platform/model/ModelLoader.h"
#include "platform/model/ModelPose.h"

using namespace Engine;

namespace {

// One part resting at (0, 1, 0), turned 90° about y; keys move it along x and turn it about x.
ModelDef Model(bool loop) {
    return ParseModelDef(std::string(R"(
parts:
  - name: bar
    position: [0, 1, 0]
    rotation: [0, 90, 0]
  - name: still
    position: [5, 0, 0]
states:
  - name: go
    length: 2
    loop: )") + (loop ? "true" : "false") +
                             R"(
    keys:
      bar:
        - {time: 0.25, position: [0, 0, 0], ease: linear}
        - {time: 0.5, rotation: [90, 0, 0], ease: linear}
        - {time: 0.75, position: [4, 0, 0]}
)",
                         "bar.yaml");
}

PartPose At(const ModelDef& m, float t) {
    std::vector<PartPose> pose;
    SamplePose(m, m.states[0], t, pose);
    EXPECT_EQ(pose[1].position, glm::vec3(5, 0, 0)) << "a part without keys rests";
    return pose[0];
}

}  // namespace

TEST(ModelPose, OffsetsFromRestAtAndBetweenKeys) {
    ModelDef m = Model(false);
    // Position keys at 0.25 (x 0, linear out) and 0.75 (x 4): halfway is x 2; before and after they hold.
    for (auto [t, x] :
         {std::pair{0.0f, 0.0f}, {0.25f, 0.0f}, {0.5f, 2.0f}, {0.625f, 3.0f}, {0.75f, 4.0f}, {1.0f, 4.0f}}) {
        PartPose p = At(m, t);
        EXPECT_NEAR(p.position.x, x, 1e-5f) << "t " << t;
        EXPECT_NEAR(p.position.y, 1.0f, 1e-6f) << "offsets add to the rest position";
    }
    // A single rotation key holds all through; it turns after the rest rotation.
    glm::quat expected = RotationFromDegrees({0, 90, 0}) * RotationFromDegrees({90, 0, 0});
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_NEAR(glm::dot(At(m, t).rotation, expected), 1.0f, 1e-5f) << t;
}

TEST(ModelPose, SmoothEaseStartsAndEndsSlowly) {
    ModelDef m = ParseModelDef(R"(
parts: [{name: a}]
states:
  - name: s
    length: 1
    loop: false
    keys:
      a:
        - {time: 0, position: [0, 0, 0], ease: smooth}
        - {time: 1, position: [1, 0, 0]}
)",
                               "a.yaml");
    std::vector<PartPose> pose;
    // smoothstep(u) = u²(3 − 2u)
    for (auto [t, x] : {std::pair{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}}) {
        SamplePose(m, m.states[0], t, pose);
        EXPECT_NEAR(pose[0].position.x, x, 1e-5f) << "t " << t;
    }
}

TEST(ModelPose, LoopingStateRunsFromItsLastKeyRoundToItsFirst) {
    ModelDef m = Model(true);
    // From x 4 at 0.75 (smooth) to x 0 at 1.25: the wrap point 1.0 is halfway, so smoothstep gives exactly half.
    EXPECT_NEAR(At(m, 1.0f).position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(At(m, 0.0f).position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(At(m, 2.5f).position.x, 2.0f, 1e-5f) << "time wraps";
    EXPECT_NEAR(At(m, 0.25f).position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(At(m, 1.5f).position.x, 2.0f, 1e-5f) << "halfway between the keys at 0.25 and 0.75";
}

TEST(ModelPose, BlendTakesTheShortWayRound) {
    PartPose a{{0, 0, 0}, RotationFromDegrees({0, 170, 0}), glm::vec3(1)};
    PartPose b{{2, 0, 0}, RotationFromDegrees({0, -170, 0}), glm::vec3(3)};
    PartPose mid = BlendPose(a, b, 0.5f);
    EXPECT_EQ(mid.position, glm::vec3(1, 0, 0));
    EXPECT_EQ(mid.scale, glm::vec3(2));
    EXPECT_NEAR(std::abs(glm::dot(mid.rotation, RotationFromDegrees({0, 180, 0}))), 1.0f, 1e-5f);
}
