#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/model/ModelLibrary.h"
#include "platform/model/ModelLoader.h"
#include "platform/render/MeshRenderer.h"

using namespace Engine;

namespace {

const char* kLamp = R"(
parts:
  - name: post
    shape: cylinder
    radius: 0.05
    height: 2
    position: [0, 1, 0]
    color: "#808080"
  - name: arm
    parent: post
    position: [0, 1, 0]
  - name: lantern
    parent: arm
    shape: box
    size: [0.2, 0.3, 0.2]
    position: [0.5, 0, 0]
    color: "#f0d070"
points:
  - name: light
    parent: lantern
    position: [0, -0.1, 0]
  - name: label
    position: [0, 2.5, 0]
states:
  - name: swing
    length: 2
    loop: true
    keys:
      arm:
        - {time: 0, rotation: [0, 0, 0], ease: linear}
        - {time: 0.5, rotation: [0, 0, 20], ease: linear}
  - name: drop
    length: 1
    loop: false
    keys:
      lantern:
        - {time: 0, position: [0, 0, 0], ease: linear}
        - {time: 1, position: [0, -1, 0]}
)";

class AnimatorTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Templates::Clear();
        ModelLibrary::Clear();
        Clock::Reset();
        Clock::SetVirtual(true);
        ModelLibrary::Add(std::make_shared<const Model>(ParseModelDef(kLamp, "lamp.yaml")));
    }
    // Frames of a quarter second each: exact in binary, so times land on keys.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) World::Get().Frame(0.25);
    }
    float ArmAngle(Object& lamp) { return glm::degrees(glm::angle(lamp.FindDeep("arm")->LocalRotation())); }
};

}  // namespace

TEST_F(AnimatorTest, InstantiatingBuildsTheNamedPartsAndPoints) {
    Object* lamp = Templates::Instantiate("Models/lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->Name(), "lamp");
    Object* post = lamp->Find("post");
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->LocalPosition(), glm::vec3(0, 1, 0));
    ASSERT_NE(lamp->Find("post/arm/lantern"), nullptr) << "parented as declared";
    ASSERT_NE(lamp->Find("post/arm/lantern/light"), nullptr);
    ASSERT_NE(lamp->Find("label"), nullptr);
    EXPECT_NEAR(glm::distance(lamp->Find("post/arm/lantern/light")->Position(), glm::vec3(0.5f, 1.9f, 0)), 0.0f, 1e-5f);
    EXPECT_NE(post->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(lamp->Find("post/arm")->GetComponent<MeshRenderer>(), nullptr) << "a part without a shape is empty";
    EXPECT_EQ(lamp->Find("label")->Components().size(), 0u);
    EXPECT_NE(lamp->GetComponent<Animator>(), nullptr);

    // Copies share the meshes built at load.
    Object* other = Templates::Instantiate("Models/lamp");
    EXPECT_EQ(other->Find("post")->GetComponent<MeshRenderer>()->Mesh().get(),
              post->GetComponent<MeshRenderer>()->Mesh().get());
    EXPECT_EQ(post->GetComponent<MeshRenderer>()->Mesh().get(), ModelLibrary::Find("lamp")->PartMesh(0).get());
}

TEST_F(AnimatorTest, PlaysTheFirstStateFromTheFrameClock) {
    Object& lamp = *Templates::Instantiate("Models/lamp");
    auto& animator = *lamp.GetComponent<Animator>();
    EXPECT_EQ(animator.CurrentState(), "swing");
    EXPECT_TRUE(animator.IsPlaying("swing"));
    Step(2);  // 0.5 s of 2: a quarter through, halfway to 20°
    EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-6f);
    EXPECT_NEAR(ArmAngle(lamp), 10.0f, 1e-3f);
    Step(2);
    EXPECT_NEAR(ArmAngle(lamp), 20.0f, 1e-3f);
    Step(6);  // 2.5 s: a looping state's time keeps growing
    EXPECT_NEAR(animator.NormalizedTime(), 1.25f, 1e-6f);
    EXPECT_NEAR(ArmAngle(lamp), 10.0f, 1e-3f);
    EXPECT_TRUE(animator.IsPlaying("swing"));

    animator.SetSpeed(0.5f);
    Step(2);  // 0.25 s of state time
    EXPECT_NEAR(animator.NormalizedTime(), 1.375f, 1e-6f);
}

TEST_F(AnimatorTest, StateThatDoesNotLoopEndsAndHoldsItsLastPose) {
    Object& lamp = *Templates::Instantiate("Models/lamp");
    auto& animator = *lamp.GetComponent<Animator>();
    Object& lantern = *lamp.FindDeep("lantern");
    animator.Play("drop");
    EXPECT_TRUE(animator.IsPlaying("drop"));
    EXPECT_FLOAT_EQ(animator.StateLength("drop"), 1.0f);
    Step(2);
    EXPECT_NEAR(lantern.LocalPosition().y, -0.5f, 1e-5f);
    Step(10);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_FALSE(animator.IsPlaying("drop"));
    EXPECT_NEAR(lantern.LocalPosition().y, -1.0f, 1e-5f);
    // Playing it again once it has ended starts it over; while it runs, it does not.
    animator.Play("drop");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.0f);
    Step(1);
    animator.Play("drop");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.25f);
    // Parts a state has no keys for go back to rest when another state takes over.
    animator.Play("swing");
    EXPECT_NEAR(lantern.LocalPosition().y, 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, StateTheModelLacksCountsAsFinished) {
    Object& lamp = *Templates::Instantiate("Models/lamp");
    auto& animator = *lamp.GetComponent<Animator>();
    Step(2);
    glm::quat before = lamp.FindDeep("arm")->LocalRotation();
    int missing = MissingCount();
    animator.Play("attack");
    EXPECT_EQ(animator.CurrentState(), "attack");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_FALSE(animator.IsPlaying("attack"));
    EXPECT_FLOAT_EQ(animator.StateLength("attack"), 0.0f);
    Step(3);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
    EXPECT_EQ(lamp.FindDeep("arm")->LocalRotation(), before) << "the pose stays as it was";
    EXPECT_EQ(MissingCount(), missing) << "not a missing resource";
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePoseItLeaves) {
    Object& lamp = *Templates::Instantiate("Models/lamp");
    auto& animator = *lamp.GetComponent<Animator>();
    animator.Play("drop");
    Step(4);  // lantern down at -1
    animator.CrossFade("swing", 0.5f);
    Object& lantern = *lamp.FindDeep("lantern");
    EXPECT_NEAR(lantern.LocalPosition().y, -1.0f, 1e-5f) << "the fade starts where the last state ended";
    Step(1);
    EXPECT_NEAR(lantern.LocalPosition().y, -0.5f, 1e-5f);
    Step(1);
    EXPECT_NEAR(lantern.LocalPosition().y, 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, RunsWithoutAnyWindowOnAModelWithoutStates) {
    ModelLibrary::Add(std::make_shared<const Model>(ParseModelDef("parts: [{name: rock}]", "rock.yaml")));
    Object& rock = *Templates::Instantiate("Models/rock");
    auto& animator = *rock.GetComponent<Animator>();
    animator.Play("idle");
    Step(2);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.0f);
}

// Without a window nothing reads most poses, and the parts are posed only when something reads or changes them: what
// is read then is what posing every frame gives, for the parts, the points under them, a fade begun in between, a
// part the game moved, and the parts of an animator destroyed.
TEST_F(AnimatorTest, PosesReadAfterUnreadFramesAreThoseOfEveryFrame) {
    Object& watched = *Templates::Instantiate("Models/lamp");
    Object& unread = *Templates::Instantiate("Models/lamp");
    auto parts = [](Object& lamp) {
        return std::vector<Object*>{lamp.Find("post"), lamp.Find("post/arm"), lamp.Find("post/arm/lantern"),
                                    lamp.Find("post/arm/lantern/light")};
    };
    // Every transform read back; the watched lamp is read after every frame, as drawing would.
    auto same = [&](const char* when) {
        const auto a = parts(watched), b = parts(unread);
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i]->LocalPosition(), b[i]->LocalPosition()) << when << ", " << a[i]->Name();
            EXPECT_EQ(a[i]->LocalRotation(), b[i]->LocalRotation()) << when << ", " << a[i]->Name();
            EXPECT_EQ(a[i]->LocalScale(), b[i]->LocalScale()) << when << ", " << a[i]->Name();
            EXPECT_EQ(a[i]->WorldMatrix(), b[i]->WorldMatrix()) << when << ", " << a[i]->Name();
        }
    };
    auto steps = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step(1);
            for (Object* o : parts(watched)) o->WorldMatrix();
        }
    };
    auto both = [&](auto&& f) {
        f(*watched.GetComponent<Animator>());
        f(*unread.GetComponent<Animator>());
    };
    const glm::vec3 lightAtRest = unread.FindDeep("light")->Position();  // read once: its matrix is clean
    steps(1);
    EXPECT_NE(unread.FindDeep("light")->Position(), lightAtRest) << "the point under a swinging arm moved";
    same("after a frame");
    steps(3);
    same("swinging, unread for three frames");

    both([](Animator& a) { a.Play("drop"); });
    steps(2);
    both([](Animator& a) { a.CrossFade("swing", 0.5f); });
    steps(1);
    same("fading from a state left unread");

    // The game turns a part that the animator moves: it holds until the next frame's pose, read or not.
    for (Object* lamp : {&watched, &unread}) lamp->FindDeep("arm")->SetLocalEulerAngles({0, 0, 45});
    same("turned by the game");
    EXPECT_NEAR(ArmAngle(unread), 45.0f, 1e-3f);
    steps(2);
    same("posed again");

    steps(1);
    both([](Animator& a) { Object::DestroyImmediate(a); });
    Step(1);
    same("the animator destroyed");
    EXPECT_NEAR(ArmAngle(unread), ArmAngle(watched), 0.0f);
}
