/*
 * Pins which models the driver reports as visible, in what order and at which picture point, and
 * how widgets are matched to a text. The model tests build a small scene in the shared world, read
 * VisibleObjects and compare what it lists. Each of them resets that world before creating
 * anything, or objects of an earlier test could turn up in the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "field/FieldObject.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "tools/driver/Scenery.h"

namespace Driver {
namespace {

using Engine::Object;

Object& Model(const char* name, const char* tag, glm::vec3 at, int parts) {
    Object& o = Object::Create(name);
    o.SetTag(tag);
    o.SetPosition(at);
    for (int i = 0; i < parts; ++i) Object::Create("Part", &o).AddComponent<Engine::MeshRenderer>();
    return o;
}

// An empty world with a camera 10 m before the origin, looking at it.
void EyeOnTheOrigin() {
    Engine::World::Get().Reset();
    Object& eye = Object::Create("Eye");
    eye.AddComponent<Engine::Camera>();
    eye.SetPosition({0, 0, -10});
    eye.LookAt({0, 0, 0});
}

TEST(Scenery, ModelsInFrontOfTheCameraNearestFirst) {
    EyeOnTheOrigin();

    // From the eye at z = -10 the Cottage is 10 m away, the Stone sqrt(1 + 225) = 15.03 m and the
    // Far fir 30 m, which gives the expected order although the fir is created first.
    Model("Far fir", "tree", {0, 0, 20}, 2);
    Model("Cottage", "house", {0, 0, 0}, 3);
    Model("Behind", "tree", {0, 0, -20}, 1);
    Model("Off to the side", "tree", {200, 0, 0}, 1);
    Object& plain = Object::Create("Stone");  // draws itself, untagged
    plain.AddComponent<Engine::MeshRenderer>();
    plain.SetPosition({1, 0, 5});
    Object::Create("Empty").SetPosition({0, 0, 1});  // draws nothing

    std::vector<SeenObject> seen = VisibleObjects();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].name, "Cottage");
    EXPECT_EQ(seen[0].kind, "house");
    EXPECT_NEAR(seen[0].distance, 10.0f, 1e-4);
    EXPECT_NEAR(seen[0].picture.x, 270.0f, 0.5f) << "straight ahead is the middle of the picture";
    EXPECT_NEAR(seen[0].picture.y, 480.0f, 0.5f);
    EXPECT_EQ(seen[1].name, "Stone");
    EXPECT_EQ(seen[1].kind, "Stone") << "an untagged model is its own kind";
    EXPECT_EQ(seen[2].name, "Far fir");
    EXPECT_EQ(seen[2].kind, "tree");
}

// A model stands for all below it, a room does not, and what is switched off is not seen; equally far models come in
// the order of the tree.
TEST(Scenery, ModelsStandForWhatIsBelowThemButRoomsDoNot) {
    EyeOnTheOrigin();

    Object& hall = Model("Hall", "Room", {0, 0, 5}, 1);
    Model("Door", "door", {-1, 0, 5}, 1).SetParent(&hall);
    Object& table = Object::Create("Table", &hall);
    table.AddComponent<Engine::MeshRenderer>();
    table.SetPosition({1, 0, 5});
    // Cart and Barrow stand 1 m to either side of the view line, both sqrt(1 + 100) = 10.05 m
    // away, so their place in the tree decides. The Wheel, about 9.06 m away, would come first if
    // it were listed on its own.
    Object& cart = Model("Cart", "cart", {-1, 0, 0}, 2);
    Model("Wheel", "wheel", {-1, 0, -1}, 1).SetParent(&cart);
    Model("Barrow", "cart", {1, 0, 0}, 1);
    Model("Hidden", "cart", {0, 0, 2}, 1).SetActive(false);
    Object& shed = Object::Create("Shed");
    Model("Tool", "tool", {0, 0, 3}, 1).SetParent(&shed);
    shed.SetActive(false);

    std::string names;
    for (const SeenObject& o : VisibleObjects()) names += (names.empty() ? "" : " ") + o.name;
    // Part is the Hall's own piece at 15 m: the room is not listed, so its part appears by itself,
    // just before Door and Table at 15.03 m.
    EXPECT_EQ(names, "Cart Barrow Part Door Table");
}

TEST(Scenery, AFieldObjectIsSeenOfItsKindWhereATapPicksIt) {
    Engine::World::Get().Reset();
    Object& eye = Object::Create("Eye");
    auto& camera = eye.AddComponent<Engine::Camera>();
    eye.SetPosition({0, 1, -10});
    eye.LookAt({0, 1, 0});
    // A crate, and a low wall in front of it that hides its lower half from the camera.
    Object& crate = Model("Crate", "Untagged", {0, 0, 0}, 1);
    // The box spans heights 0 to 1, the wall 0 to 0.6. A line from the eye at height 1 to height
    // 0.3 of the crate meets the wall at 1 - 0.7 * 0.7 = 0.51 and is stopped; one to height 0.6
    // passes at 0.72 and is free.
    crate.AddComponent<Engine::BoxCollider>(glm::vec3(0, 0.5f, 0), glm::vec3(1));
    crate.AddComponent<Quarn::Field::FieldObject>().Init(3, Quarn::Field::FieldObject::Type::chest, "");
    Object& wall = Object::Create("Wall");
    wall.SetPosition({0, 0.3f, -3});
    wall.AddComponent<Engine::BoxCollider>(glm::vec3(0), glm::vec3(3, 0.6f, 0.2f));

    std::vector<SeenObject> seen = VisibleObjects();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, "Crate");
    EXPECT_EQ(seen[0].kind, "chest");
    // Over the wall: 0.6 of its height up, not 0.3, where the wall would take the tap.
    const glm::vec3 over = camera.WorldToScreen({0, 0.6f, 0}, {540, 960});
    // WorldToScreen counts y up from the bottom, the picture counts it down from the top.
    EXPECT_NEAR(seen[0].picture.y, 960 - over.y, 0.5f);
    EXPECT_NEAR(seen[0].picture.x, 270.0f, 0.5f);
}

TEST(Scenery, TextMatchesPreferExactAndTappable) {
    auto widget = [](std::string name, std::string text, bool tappable) {
        Engine::Ui::VisibleWidget w;
        w.name = std::move(name);
        w.text = std::move(text);
        w.tappable = tappable;
        return w;
    };
    std::vector<Engine::Ui::VisibleWidget> screen = {
        widget("Hint", "Start", false),
        widget("Continue", "Start again", true),
        widget("Go", "Start", true),
        widget("Other", "Shop", true),
    };
    std::vector<std::string> order;
    for (const auto& w : WidgetsShowing(screen, "Start")) order.push_back(w.name);
    // Being tappable outranks an exact match: Go has both, Continue merely contains the text but
    // takes taps, and Hint matches exactly but takes none.
    EXPECT_EQ(order, (std::vector<std::string>{"Go", "Continue", "Hint"}));
    EXPECT_TRUE(WidgetsShowing(screen, "start").empty()) << "case matters";
}

}  // namespace
}  // namespace Driver
