/*
 * Drives an enemy's motion controller against a real Animator on a small model parsed from text,
 * one fixed frame at a time. The fixture rebuilds the shared world, templates, models and clock
 * before each test, so no motion carries over from the last one. Tests start motions through the
 * controller and read the result from the animator. For waits, a helper component runs the
 * controller's coroutine and raises a flag once it resumes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/enemies/EnemyBattleMotionController.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/model/ModelLibrary.h"
#include "platform/model/ModelLoader.h"

using Engine::Object;
using Quarn::Battle::EnemyBattleMotionController;

namespace {

// Attack and Damage last 1 s, so seconds played equal normalized time. FlyAttack is a state of its
// own, which lets a test see from the state's name that the renamer was applied.
constexpr const char* kBeast = R"(
parts:
  - name: body
    shape: box
    size: [1, 1, 1]
    color: "#808080"
states:
  - name: Idle
    length: 1
    keys:
      body:
        - {time: 0, position: [0, 0, 0]}
  - name: Attack
    length: 1
    loop: false
    keys:
      body:
        - {time: 0, position: [0, 0, 0], ease: linear}
        - {time: 1, position: [0, 0, 1]}
  - name: FlyAttack
    length: 2
    loop: false
    keys:
      body:
        - {time: 0, position: [0, 1, 0]}
  - name: Damage
    length: 1
    loop: false
    keys:
      body:
        - {time: 0, position: [0, 0, 0], ease: linear}
        - {time: 1, position: [0, 0, -1]}
)";

class MotionControllerTest : public testing::Test {
  protected:
    // Order matters: the globals are emptied first, and the model is registered before Instantiate
    // asks for "Models/beast".
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Templates::Clear();
        Engine::ModelLibrary::Clear();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::ModelLibrary::Add(std::make_shared<const Engine::Model>(Engine::ParseModelDef(kBeast, "beast.yaml")));
        beast = Engine::Templates::Instantiate("Models/beast");
        animator = beast->GetComponent<Engine::Animator>();
    }
    // One frame is 0.05 s, the same step at which a wait checks its motion.
    static void Frame() { Engine::World::Get().Frame(1.0 / 20); }

    Object* beast = nullptr;
    Engine::Animator* animator = nullptr;
};

// Counts the frames a routine takes.
struct Waiter final : Engine::Component {
    bool done = false;
    Engine::Routine Wait(EnemyBattleMotionController& motion, float rate) {
        co_await motion.WaitAnimEnd(rate);
        done = true;
    }
};

}  // namespace

TEST_F(MotionControllerTest, MotionsPassThroughTheRenamerAndAFlinchRestartsAtEveryHit) {
    EnemyBattleMotionController motion(animator);
    motion.MotionNameOverWriter = [](const std::string& name) { return "Fly" + name; };
    EXPECT_EQ(motion.OverWriteMotionName("Attack"), "FlyAttack");
    motion.Play("Attack");
    EXPECT_EQ(animator->CurrentState(), "FlyAttack");

    motion.MotionNameOverWriter = nullptr;
    // Ten frames of 0.05 s play 0.5 s of the 1 s flinch, hence the normalized time of 0.5 below.
    motion.PlayInFixedTime("Damage", -1, 0);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    // A second hit while the flinch runs starts it over.
    motion.PlayInFixedTime("Damage", -1, 0);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);

    // Once the battle has ended it plays nothing more.
    motion.Forget();
    // The model does have an Attack state, so finding Damage still current shows that the call was
    // dropped.
    motion.Play("Attack");
    EXPECT_EQ(animator->CurrentState(), "Damage");
}

TEST_F(MotionControllerTest, AWaitEndsAtItsShareOfTheMotionCheckedEveryTwentiethOfASecond) {
    EnemyBattleMotionController motion(animator);
    auto& waiter = beast->AddComponent<Waiter>();
    // Already past a fifth: the wait ends at its first check, after 0.05 s.
    motion.PlayInFixedTime("Attack", -1, 0.5f);
    waiter.StartRoutine(waiter.Wait(motion, 0.2f));
    EXPECT_FALSE(waiter.done);
    Frame();
    EXPECT_TRUE(waiter.done);

    waiter.done = false;
    motion.PlayInFixedTime("Attack", -1, 0);
    waiter.StartRoutine(waiter.Wait(motion, 0.8f));
    int frames = 0;
    while (!waiter.done && frames < 100) Frame(), ++frames;
    EXPECT_GE(animator->NormalizedTime(), 0.8f);
    // 0.8 of a 1 s motion is 16 frames of 0.05 s; the upper bound leaves two frames for the check
    // that notices it.
    EXPECT_LE(frames, 18);
    EXPECT_GE(frames, 16);
}
