#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

using namespace Engine;

namespace {

std::vector<std::string> gEvents;

class Probe : public Component {
  public:
    explicit Probe(std::string label) : label_(std::move(label)) {}
    std::string label_;
    int updates = 0;

  protected:
    void Awake() override { gEvents.push_back(label_ + ".Awake"); }
    void OnEnable() override { gEvents.push_back(label_ + ".OnEnable"); }
    void Start() override { gEvents.push_back(label_ + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { gEvents.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(label_ + ".OnDestroy"); }
};

class WorldTest : public testing::Test {
  protected:
    void SetUp() override {
        World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        gEvents.clear();
    }
    // Routine frames live in the world: free them so that leak checks see only real leaks.
    void TearDown() override { World::Get().Reset(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) World::Get().Frame(1.0 / 30);
    }
};

TEST_F(WorldTest, StartRunsAfterTheCreatorHasInitialised) {
    auto& o = Object::Create("a");
    auto& p = o.AddComponent<Probe>("a");
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    p.label_ = "init";  // the creator's Init
    Step();
    EXPECT_EQ(gEvents.back(), "init.Start");
    EXPECT_EQ(p.updates, 1);
}

TEST_F(WorldTest, SceneLoadWakesEverythingBeforeAnyStart) {
    World::Get().RegisterScene("S", [](Scene&) {
        Object::Create("x").AddComponent<Probe>("x");
        Object::Create("y").AddComponent<Probe>("y");
        EXPECT_TRUE(gEvents.empty()) << "nothing wakes while the scene is built";
    });
    World::Get().LoadSceneNow("S");
    EXPECT_EQ(gEvents, (std::vector<std::string>{"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable"}));
    Step();
    EXPECT_EQ(gEvents,
              (std::vector<std::string>{"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable", "x.Start", "y.Start"}));
}

TEST_F(WorldTest, InactiveObjectsWakeWhenActivated) {
    auto& parent = Object::Create("p");
    parent.SetActive(false);
    auto& child = Object::Create("c", &parent);
    child.AddComponent<Probe>("c");
    EXPECT_TRUE(gEvents.empty());
    Step();
    EXPECT_TRUE(gEvents.empty());
    parent.SetActive(true);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(gEvents.back(), "c.OnDisable");
}

TEST_F(WorldTest, DeferredDestroyStaysVisibleUntilTheEndOfTheFrame) {
    auto& o = Object::Create("gone");
    o.AddComponent<Probe>("g");
    Handle<Object> h(o);
    Object::Destroy(o);
    EXPECT_TRUE(h);
    EXPECT_EQ(World::Get().Find("gone"), &o);
    Step();
    EXPECT_FALSE(h);
    EXPECT_EQ(World::Get().Find("gone"), nullptr);
    EXPECT_EQ(gEvents.back(), "g.OnDestroy");
}

TEST_F(WorldTest, ImmediateDestroyHidesAtOnceAndHandlersMayDestroyTheirOwnWindow) {
    struct SelfCloser : Component {
        void Close() { Object::DestroyImmediate(Owner()); }
    };
    auto& window = Object::Create("window");
    auto& closer = window.AddComponent<SelfCloser>();
    Handle<SelfCloser> h(closer);
    closer.Close();  // memory stays until the end of the frame, so returning from here is safe
    EXPECT_FALSE(h);
    EXPECT_EQ(World::Get().Find("window"), nullptr);
    Step();
}

TEST_F(WorldTest, TimedDestroyWaitsItsTime) {
    auto& o = Object::Create("t");
    Handle<Object> h(o);
    Object::Destroy(o, 1.0);
    Step(29);
    EXPECT_TRUE(h);
    Step(2);
    EXPECT_FALSE(h);
}

TEST_F(WorldTest, LookupsRunInTreeOrderAndSkipInactive) {
    auto& a = Object::Create("a");
    auto& a1 = Object::Create("item", &a);
    a1.SetTag("T");
    auto& b = Object::Create("b");
    auto& b1 = Object::Create("item", &b);
    b1.SetTag("T");
    EXPECT_EQ(World::Get().Find("item"), &a1);
    EXPECT_EQ(World::Get().FindAllWithTag("T"), (std::vector<Object*>{&a1, &b1}));
    a.SetActive(false);
    EXPECT_EQ(World::Get().Find("item"), &b1);
    EXPECT_EQ(World::Get().Find("b/item"), &b1);
    EXPECT_EQ(World::Get().AllObjects(true).size(), 4u);
}

TEST_F(WorldTest, PersistentObjectsSurviveSceneLoads) {
    World::Get().RegisterScene("One", [](Scene&) { Object::Create("local"); });
    World::Get().RegisterScene("Two", [](Scene&) {});
    World::Get().LoadSceneNow("One");
    auto& keeper = Object::Create("keeper");
    Object::DontDestroyOnLoad(keeper);
    World::Get().LoadScene("Two");
    EXPECT_NE(World::Get().Find("local"), nullptr) << "a load takes effect after the caller returns";
    Step();
    EXPECT_EQ(World::Get().ActiveScene().Name(), "Two");
    EXPECT_EQ(World::Get().Find("local"), nullptr);
    EXPECT_EQ(World::Get().Find("keeper"), &keeper);
}

TEST_F(WorldTest, TransformsComposeThroughParents) {
    auto& parent = Object::Create("p");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    auto& child = Object::Create("c", &parent);
    child.SetLocalPosition({0, 0, 1});
    glm::vec3 p = child.Position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    child.SetParent(nullptr);
    EXPECT_NEAR(child.Position().x, 11, 1e-5);
}

TEST_F(WorldTest, TemplatesBuildWholeTreesBeforeWaking) {
    Templates::Register("Prefabs/Test/Pair", [](Object& root) {
        root.AddComponent<Probe>("root");
        Object::Create("child", &root).AddComponent<Probe>("child");
        EXPECT_TRUE(gEvents.empty());
    });
    Object* o = Templates::Instantiate("Prefabs/Test/Pair");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Name(), "Pair");
    EXPECT_EQ(gEvents.size(), 4u);
    int before = MissingCount();
    EXPECT_EQ(Templates::Instantiate("Prefabs/Test/Nothing"), nullptr);
    EXPECT_EQ(MissingCount(), before + 1);
}

}  // namespace

namespace {

// Counts its late updates; its update does what the test asks of it.
class LateProbe : public Component {
  public:
    std::function<void()> onUpdate;
    int lateUpdates = 0;
    // Counted outside too, for a probe whose object is gone by the time the test looks.
    int* alsoCounted = nullptr;

  protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (alsoCounted) ++*alsoCounted;
    }
};

// What an update or a routine switches on, wakes or moves in a frame takes part in that frame's late updates, and
// what it switches off or destroys does not, although the tree is walked only once in a quiet frame.
TEST_F(WorldTest, LateUpdatesSeeWhatTheFramesUpdatesChanged) {
    auto& driver = Object::Create("driver").AddComponent<LateProbe>();
    auto& off = Object::Create("off").AddComponent<LateProbe>();
    Object& sleeper = Object::Create("sleeper");
    auto& asleep = sleeper.AddComponent<LateProbe>();
    auto& gone = Object::Create("gone").AddComponent<LateProbe>();
    int goneLateUpdates = 0;
    gone.alsoCounted = &goneLateUpdates;
    Step();  // every one has started
    sleeper.SetActive(false);
    off.SetEnabled(false);
    Step();
    EXPECT_EQ(asleep.lateUpdates, 1);
    EXPECT_EQ(off.lateUpdates, 1);

    driver.onUpdate = [&] {
        sleeper.SetActive(true);
        off.SetEnabled(true);
        Object::Destroy(gone.Owner());
    };
    Step();
    EXPECT_EQ(asleep.lateUpdates, 2) << "woken during the updates";
    EXPECT_EQ(off.lateUpdates, 2) << "switched on during the updates";
    EXPECT_EQ(goneLateUpdates, 3) << "destroyed at the end of the frame, after its late update";
    driver.onUpdate = [&] { sleeper.SetActive(false); };
    Step();
    EXPECT_EQ(asleep.lateUpdates, 2) << "switched off during the updates";
    EXPECT_EQ(driver.lateUpdates, 4);
}

}  // namespace

namespace {

// Logs its updates and late updates by label.
class OrderProbe : public Component {
  public:
    explicit OrderProbe(std::string label) : label_(std::move(label)) {}

  protected:
    void Update() override { gEvents.push_back(label_); }
    void LateUpdate() override { gEvents.push_back(label_ + ".late"); }

  private:
    std::string label_;
};

// Late updates only, and a component with neither: both are walked as a class with its own would be.
class LateOnly : public Component {
  protected:
    void LateUpdate() override { gEvents.push_back("lateonly.late"); }
};
class Idle : public Component {};

// Quiet frames reuse the last walk of the tree; whatever changes between frames (a new component, a destruction, a
// new order, an object switched off and on, a component left without an update) shows in the next frame's order.
TEST_F(WorldTest, FramesFollowEveryChangeOfTheTreeBetweenThem) {
    Object& a = Object::Create("a");
    a.AddComponent<OrderProbe>("a");
    a.AddComponent<Idle>();
    Object& b = Object::Create("b");
    b.AddComponent<OrderProbe>("b");
    Object::Create("c").AddComponent<LateOnly>();
    auto frame = [&] {
        gEvents.clear();
        Step();
        return gEvents;
    };
    using Events = std::vector<std::string>;
    frame();
    EXPECT_EQ(frame(), (Events{"a", "b", "a.late", "b.late", "lateonly.late"}));
    EXPECT_EQ(frame(), (Events{"a", "b", "a.late", "b.late", "lateonly.late"}));

    b.SetAsFirstSibling();
    EXPECT_EQ(frame(), (Events{"b", "a", "b.late", "a.late", "lateonly.late"}));
    Object::Create("d", &a).AddComponent<OrderProbe>("d");
    EXPECT_EQ(frame(), (Events{"b", "a", "d", "b.late", "a.late", "d.late", "lateonly.late"}));
    a.SetActive(false);
    EXPECT_EQ(frame(), (Events{"b", "b.late", "lateonly.late"}));
    a.SetActive(true);
    EXPECT_EQ(frame(), (Events{"b", "a", "d", "b.late", "a.late", "d.late", "lateonly.late"}));
    Object::DestroyImmediate(*a.GetComponent<OrderProbe>());
    Object::DestroyImmediate(b);
    EXPECT_EQ(frame(), (Events{"d", "d.late", "lateonly.late"}));
    a.GetComponent<Idle>()->SetEnabled(false);
    a.GetComponent<Idle>()->SetEnabled(true);
    EXPECT_EQ(frame(), (Events{"d", "d.late", "lateonly.late"}));
}

}  // namespace

namespace {

// Logs its updates by label and, when given one, does something to the tree from inside them.
class Mover : public Component {
  public:
    explicit Mover(std::string label) : label_(std::move(label)) {}
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        gEvents.push_back(label_);
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { gEvents.push_back(label_ + ".late"); }

  private:
    std::string label_;
};

// The lists of a frame are changed in place between walks: what starts, is switched on or off, destroyed or moved
// goes where a fresh walk of the tree would put it, in both scenes, whether it happens between frames or inside
// one (updates, routines, starts, destructions at the frame's end), and a quiet frame then walks no tree.
TEST_F(WorldTest, ListsChangedInPlaceStayInTreeOrder) {
    using Events = std::vector<std::string>;
    auto frame = [&] {
        gEvents.clear();
        Step();
        std::vector<std::string> updates;
        for (auto& e : gEvents)
            if (e.find('.') == std::string::npos) updates.push_back(e);
        EXPECT_TRUE(World::Get().ListsFollowTree());
        return updates;
    };
    Object& kept = Object::Create("kept");
    Object::DontDestroyOnLoad(kept);
    kept.AddComponent<Mover>("kept");
    Object& a = Object::Create("a");
    a.AddComponent<Mover>("a");
    Object& b = Object::Create("b");
    Object& b0 = Object::Create("b0", &b);
    Object& b1 = Object::Create("b1", &b);
    b1.AddComponent<Mover>("b1");
    Object& c = Object::Create("c");
    auto& cm = c.AddComponent<Mover>("c");
    frame();
    EXPECT_EQ(frame(), (Events{"a", "b1", "c", "kept"})) << "the persistent scene after the active one";

    // Starts between walks go into their places: on an object before others, on an object's own list after its
    // earlier components, under a child.
    a.AddComponent<Mover>("a2");
    b0.AddComponent<Mover>("b0");
    b.AddComponent<Mover>("b");
    EXPECT_EQ(frame(), (Events{"a", "a2", "b", "b0", "b1", "c", "kept"}));

    // Switched off and on again, a component keeps its place; an object switched off leaves with its subtree and
    // comes back whole.
    a.GetComponent<Mover>()->SetEnabled(false);
    EXPECT_EQ(frame(), (Events{"a2", "b", "b0", "b1", "c", "kept"}));
    a.GetComponent<Mover>()->SetEnabled(true);
    b.SetActive(false);
    EXPECT_EQ(frame(), (Events{"a", "a2", "c", "kept"}));
    b.SetActive(true);
    b1.SetActive(false);
    EXPECT_EQ(frame(), (Events{"a", "a2", "b", "b0", "c", "kept"}));
    b1.SetActive(true);
    EXPECT_EQ(frame(), (Events{"a", "a2", "b", "b0", "b1", "c", "kept"}));

    // Inside a frame: an update destroys an object and a component, switches one off, starts another, moves one.
    cm.onUpdate = [&, done = false]() mutable {
        if (std::exchange(done, true)) return;
        Object::DestroyImmediate(b0);
        Object::Destroy(*a.GetComponents<Mover>()[1]);
        b1.SetParent(&a);
        Object::Create("d").AddComponent<Mover>("d");
    };
    frame();
    EXPECT_EQ(frame(), (Events{"a", "b1", "b", "c", "d", "kept"}));
    // Between frames again: destroyed at once, queued for the end of the frame, and destroyed while starting.
    struct Quitter : Component {
        void Start() override { Object::DestroyImmediate(*this); }
        void Update() override { gEvents.push_back("quitter"); }
    };
    c.AddComponent<Quitter>();
    Object::DestroyImmediate(b);
    Object::Destroy(*a.GetComponent<Mover>());
    EXPECT_EQ(frame(), (Events{"a", "b1", "c", "d", "kept"}));
    EXPECT_EQ(frame(), (Events{"b1", "c", "d", "kept"}));
}

// Random changes to a tree, between frames and inside them, leave the lists as a fresh walk would make them.
TEST_F(WorldTest, ListsFollowRandomChangesToTheTree) {
    std::uint32_t seed = 12345;
    auto next = [&](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    std::vector<Handle<Object>> objects;
    std::vector<Handle<Mover>> movers;
    auto pick = [&]() -> Object* {
        for (int tries = 0; tries < 8 && !objects.empty(); ++tries)
            if (Object* o = objects[next(static_cast<std::uint32_t>(objects.size()))].Get()) return o;
        return nullptr;
    };
    auto change = [&] {
        Object* o = pick();
        // Moves in the tree are rarer than the rest, which the lists follow in place.
        static constexpr int kOp[20] = {0, 0, 0, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 8, 2};
        switch (kOp[next(20)]) {
            case 0: {
                Object& made = Object::Create("o", next(3) ? o : nullptr);
                objects.emplace_back(made);
                break;
            }
            case 2:
                if (o) movers.emplace_back(o->AddComponent<Mover>("m"));
                break;
            case 3:
                if (o) o->SetActive(!o->ActiveSelf());
                break;
            case 4:
                if (!movers.empty())
                    if (Mover* m = movers[next(static_cast<std::uint32_t>(movers.size()))].Get())
                        m->SetEnabled(!m->Enabled());
                break;
            case 5:
                if (o) next(2) ? Object::DestroyImmediate(*o) : Object::Destroy(*o);
                break;
            case 6:
                if (!movers.empty())
                    if (Mover* m = movers[next(static_cast<std::uint32_t>(movers.size()))].Get())
                        Object::DestroyImmediate(*m);
                break;
            case 7:
                if (o) o->SetParent(next(2) ? pick() : nullptr);
                break;
            case 8:
                if (o) o->SetSiblingIndex(static_cast<int>(next(4)));
                break;
        }
    };
    for (int i = 0; i < 20; ++i) change();
    for (int f = 0; f < 300; ++f) {
        for (auto& h : movers)
            if (Mover* m = h.Get()) m->onUpdate = next(8) == 0 ? std::function<void()>(change) : nullptr;
        for (int i = static_cast<int>(next(4)); i > 0; --i) change();
        ASSERT_TRUE(World::Get().ListsFollowTree()) << "between frames, at frame " << f;
        Step();
        ASSERT_TRUE(World::Get().ListsFollowTree()) << "after frame " << f;
    }
}

// Lookups find a component through its bases and through interfaces it adds, at the right address, again and again
// (the answers are remembered), and never one whose class does not derive from the one asked for.
namespace lookups {
struct Shape : Component {
    virtual int Sides() const { return 0; }
};
struct Square : Shape {
    int Sides() const override { return 4; }
};
struct Colour {
    virtual ~Colour() = default;
    int shade = 7;
};
// Colour sits after the component in memory, so reaching it moves the pointer.
struct RedSquare : Square, Colour {};
struct Plain : Component {};
template <int N>
struct Many : Shape {
    int Sides() const override { return N; }
};
}  // namespace lookups

TEST_F(WorldTest, LookupsFindComponentsThroughTheirBases) {
    using namespace lookups;
    Object& o = Object::Create("o");
    o.AddComponent<Plain>();
    auto& red = o.AddComponent<RedSquare>();
    auto& square = o.AddComponent<Square>();
    Object& plain = Object::Create("plain");
    plain.AddComponent<Plain>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(o.GetComponent<Shape>(), static_cast<Shape*>(&red));
        EXPECT_EQ(o.GetComponent<Square>(), static_cast<Square*>(&red));
        EXPECT_EQ(o.GetComponent<Colour>(), static_cast<Colour*>(&red));
        EXPECT_NE(static_cast<void*>(o.GetComponent<Colour>()), static_cast<void*>(&red));
        EXPECT_EQ(o.GetComponent<Colour>()->shade, 7);
        EXPECT_EQ(o.GetComponents<Shape>(), (std::vector<Shape*>{&red, &square}));
        EXPECT_EQ(plain.GetComponent<Shape>(), nullptr);
        EXPECT_EQ(plain.GetComponent<Colour>(), nullptr);
        EXPECT_EQ(o.GetComponent<RedSquare>(), &red);
    }
    // More classes than there are places to remember them in: each answer stays right.
    auto add = [&]<int... N>(std::integer_sequence<int, N...>) {
        (Object::Create("m").AddComponent<Many<N>>(), ...);
    };
    add(std::make_integer_sequence<int, 600>{});
    for (int round = 0; round < 2; ++round) {
        int i = 0;
        for (Object* m : World::Get().AllObjects())
            if (m->Name() == "m") {
                Shape* shape = m->GetComponent<Shape>();
                ASSERT_NE(shape, nullptr);
                EXPECT_EQ(shape->Sides(), i++);
                EXPECT_EQ(m->GetComponent<Square>(), nullptr);
                EXPECT_EQ(m->GetComponent<Colour>(), nullptr);
            }
        EXPECT_EQ(i, 600);
    }
}

}  // namespace
