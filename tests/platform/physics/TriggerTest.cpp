#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/TriggerListener.h"

using namespace Engine;
using namespace PhysicsTest;

namespace {

std::vector<std::string> gEvents;

// Writes "listener object > enter|exit other object".
struct Listener : Component, ITriggerListener {
    void OnTriggerEnter(Collider& other) override {
        gEvents.push_back(Owner().Name() + " enter " + other.Owner().Name());
    }
    void OnTriggerExit(Collider& other) override {
        EXPECT_TRUE(other.IsAlive()) << "the other side is still readable";
        gEvents.push_back(Owner().Name() + " exit " + other.Owner().Name());
    }
};

class TriggerTest : public PhysicsFixture {
  protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        gEvents.clear();
    }
    // What was heard since the last call, one event a line.
    static std::string Heard() {
        std::string out;
        for (const auto& e : gEvents) out += e + "\n";
        gEvents.clear();
        return out;
    }
    static Object& Listening(Object& o) {
        o.AddComponent<Listener>();
        return o;
    }
};

TEST_F(TriggerTest, EnterOnceAndExitOnLeavingHeardByBothSides) {
    auto& zone = Listening(Box("zone", {0, 0, 0}, glm::vec3(2)));
    zone.GetComponent<Collider>()->SetIsTrigger(true);
    auto& walker = Listening(Ball("walker", {5, 0, 0}));
    Step();
    EXPECT_EQ(Heard(), "");

    walker.SetPosition({1.2f, 0, 0});
    EXPECT_EQ(Heard(), "") << "nothing is heard before the frame's pass";
    Step();
    EXPECT_EQ(Heard(), "zone enter walker\nwalker enter zone\n");
    walker.SetPosition({0.5f, 0, 0});
    Step(3);
    EXPECT_EQ(Heard(), "") << "staying inside is no new enter";
    walker.SetPosition({1.6f, 0, 0});
    Step();
    EXPECT_EQ(Heard(), "zone exit walker\nwalker exit zone\n");
    Step();
    EXPECT_EQ(Heard(), "");

    // A zone that stops being a trigger ends its pairs; becoming one again starts them.
    walker.SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Heard(), "zone enter walker\nwalker enter zone\n");
    zone.GetComponent<Collider>()->SetIsTrigger(false);
    Step();
    EXPECT_EQ(Heard(), "zone exit walker\nwalker exit zone\n");
    zone.GetComponent<Collider>()->SetIsTrigger(true);
    Step();
    EXPECT_EQ(Heard(), "zone enter walker\nwalker enter zone\n");
    walker.SetPosition({5, 0, 0});
    Step();
    Heard();

    // Two solid colliders never trigger each other.
    Listening(Ball("rock", {5, 0, 0}));
    walker.SetPosition({5, 0, 0.5f});
    Step();
    EXPECT_EQ(Heard(), "");
}

TEST_F(TriggerTest, PairsEndWhenASideIsDisabledDeactivatedOrDestroyed) {
    auto& zone = Listening(Box("zone", {0, 0, 0}, glm::vec3(4)));
    zone.GetComponent<Collider>()->SetIsTrigger(true);
    auto& a = Listening(Ball("a", {0, 0, 0}));
    Step();
    EXPECT_EQ(Heard(), "zone enter a\na enter zone\n");

    a.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(Heard(), "zone exit a\na exit zone\n") << "heard at once, while the collider is still there";
    Step();
    EXPECT_EQ(Heard(), "");
    a.GetComponent<Collider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(Heard(), "zone enter a\na enter zone\n");

    a.SetActive(false);
    EXPECT_EQ(Heard(), "zone exit a\na exit zone\n");
    a.SetActive(true);
    Step();
    EXPECT_EQ(Heard(), "zone enter a\na enter zone\n");

    // Queued destruction ends the pair when the object goes, at the end of the frame.
    Object::Destroy(a);
    EXPECT_EQ(Heard(), "");
    Step();
    EXPECT_EQ(Heard(), "zone exit a\na exit zone\n");

    Listening(Ball("b", {0, 0, 0}));
    Step();
    EXPECT_EQ(Heard(), "zone enter b\nb enter zone\n");
    // The trigger itself going ends its pairs too.
    Object::DestroyImmediate(zone);
    EXPECT_EQ(Heard(), "zone exit b\nb exit zone\n");
    Step();
    EXPECT_EQ(Heard(), "");
}

TEST_F(TriggerTest, CallsComeInCreationOrderOfThePairs) {
    // Made so that neither names nor places sort the same way as creation.
    Listening(Ball("late zone", {10, 0, 0}, 1, true));
    Listening(Ball("early zone", {0, 0, 0}, 1, true));
    auto& x = Listening(Ball("x", {20, 0, 0}));
    auto& w = Listening(Ball("w", {30, 0, 0}));
    Step();
    EXPECT_EQ(Heard(), "");

    w.SetPosition({10, 0, 0});
    x.SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(Heard(), "late zone enter w\nw enter late zone\nearly zone enter x\nx enter early zone\n");

    // Swap places: every exit of the pass comes before any enter.
    w.SetPosition({0, 0, 0.5f});
    x.SetPosition({10, 0, 0.5f});
    Step();
    EXPECT_EQ(Heard(),
              "late zone exit w\nw exit late zone\nearly zone exit x\nx exit early zone\n"
              "late zone enter x\nx enter late zone\nearly zone enter w\nw enter early zone\n");
}

TEST_F(TriggerTest, TwoTriggersMakeOnePairAndAnObjectNeverTriggersItself) {
    auto& first = Listening(Ball("first", {0, 0, 0}, 1, true));
    first.AddComponent<SphereCollider>(glm::vec3(0), 0.5f);  // solid, inside its own trigger
    Step();
    EXPECT_EQ(Heard(), "");
    // Reaches the first trigger (1.7 < 1 + 1) but not the solid ball inside it (1.7 > 1 + 0.5).
    Listening(Ball("second", {1.7f, 0, 0}, 1, true));
    Step();
    EXPECT_EQ(Heard(), "first enter second\nsecond enter first\n");
}

// Destroys the other side as soon as it enters.
struct Crusher : Component, ITriggerListener {
    void OnTriggerEnter(Collider& other) override {
        gEvents.push_back("crush " + other.Owner().Name());
        Object::DestroyImmediate(other.Owner());
    }
    void OnTriggerExit(Collider& other) override { gEvents.push_back("crusher exit " + other.Owner().Name()); }
};

TEST_F(TriggerTest, ListenersMayDestroyDuringTheirCalls) {
    auto& crusher = Ball("crusher", {0, 0, 0}, 2, true);
    crusher.AddComponent<Crusher>();
    Listening(Ball("first", {0, 0, 0}));
    Listening(Ball("second", {0, 0, 0}));
    Step();
    // Each victim hears its enter only if it still exists, and its exit as it goes; nothing is heard twice.
    EXPECT_EQ(Heard(),
              "crush first\ncrusher exit first\nfirst exit crusher\ncrush second\ncrusher exit second\nsecond "
              "exit crusher\n");
    Step();
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 3, LayerMask::All(), QueryTriggers::Ignore).empty());
}

struct Thrower : Component, ITriggerListener {
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(TriggerTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
    std::vector<std::string> logged;
    int token = Log::AddListener([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Exception) logged.emplace_back(text);
    });
    auto& zone = Ball("zone", {0, 0, 0}, 1, true);
    zone.AddComponent<Thrower>();
    zone.AddComponent<Listener>();
    Listening(Ball("visitor", {0, 0, 0}));
    Step();
    Log::RemoveListener(token);
    EXPECT_EQ(Heard(), "zone enter visitor\nvisitor enter zone\n");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("broken handler"), std::string::npos) << logged[0];
}

}  // namespace
