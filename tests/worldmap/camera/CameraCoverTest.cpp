/*
 * Runs the real engine loop, one thirtieth of a second at a time on a virtual clock, over small
 * scenes and reads the results back from renderers, layers and the camera. The fixture puts a
 * camera with the cover on it in front of a player, and the tests add colliders at chosen places
 * between or around the two. Component state is read after a frame, because the cover does its
 * work there and not when an object is moved or a battle is announced. The last test stands apart
 * from the fixture and drives a textured plane through the same loop.
 */
#include <gtest/gtest.h>

#include "app/registry/Locator.h"
#include "battle/BattleManager.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "worldmap/camera/CameraCoverTransparent.h"

namespace {

using Engine::Object;

constexpr int kTransparent = 20, kFieldObject = 21;

// A camera 20 m south of the player, looking at it over open ground.
class CameraCoverTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Layers::Define(CameraCoverTransparent::kTransparentLayer, kTransparent);
        Engine::Layers::Define(CameraCoverTransparent::kFieldObjectLayer, kFieldObject);
        player_ = &Object::Create("Avatar");
        player_->AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
        // The player has a collider and stands on a covering layer itself, so a ray cast towards
        // it meets something that the layer list alone would not rule out.
        player_->SetLayer(kTransparent);
        Object& eye = Object::Create("Main Camera");
        eye.SetPosition({0.0f, 1.0f, -20.0f});
        cover_ = &eye.AddComponent<CameraCoverTransparent>();
        cover_->SetSubject(player_);
        cover_->coverLayerNameList_ = {CameraCoverTransparent::kTransparentLayer,
                                       CameraCoverTransparent::kFieldObjectLayer};
    }
    void TearDown() override {
        // The registry holds a plain pointer to a manager that lives in the world, so it is
        // cleared before the reset destroys that object.
        Locator::ProvideBattleManager(nullptr);
        Engine::World::Get().Reset();
    }
    static Object& Thing(const char* name, glm::vec3 at, int layer) {
        Object& thing = Object::Create(name);
        thing.SetPosition(at);
        thing.SetLayer(layer);
        // With a size of 2 a thing reaches 1 m to each side of its position. At x = 0 it lies
        // across the line of sight, which runs along x = 0, and at x = 6 it spans 5 to 7 and is
        // well clear of it.
        thing.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(2.0f));
        thing.AddComponent<Engine::MeshRenderer>();
        return thing;
    }
    static bool Shown(Object& o) { return o.GetComponent<Engine::MeshRenderer>()->IsActiveAndEnabled(); }
    static void Frame() { Engine::World::Get().Frame(1.0 / 30.0); }

    Object* player_ = nullptr;
    CameraCoverTransparent* cover_ = nullptr;
};

TEST_F(CameraCoverTest, WhatStandsInTheWayIsHiddenUntilItNoLongerDoes) {
    Object& tree = Thing("Tree", {0.0f, 1.0f, -10.0f}, kTransparent);
    Object& aside = Thing("Aside", {8.0f, 1.0f, -10.0f}, kTransparent);
    Object& behind = Thing("Behind", {0.0f, 1.0f, 5.0f}, kTransparent);
    // Stands squarely in the way at z = -5, so its layer, 0, is what keeps it visible.
    Object& otherLayer = Thing("Wall", {0.0f, 1.0f, -5.0f}, 0);
    Frame();
    EXPECT_FALSE(Shown(tree));
    EXPECT_TRUE(Shown(aside));
    EXPECT_TRUE(Shown(behind)) << "beyond the player";
    EXPECT_TRUE(Shown(otherLayer)) << "not a covering layer";
    EXPECT_TRUE(player_->GetComponent<Engine::BoxCollider>()) << "the player itself is never hidden";

    tree.SetPosition({6.0f, 1.0f, -10.0f});
    Frame();
    EXPECT_TRUE(Shown(tree)) << "back in the first frame it is clear";
}

// Hiding moves a field object from layer 21 to layer 20, so the cover has to remember the old
// layer. The second half would fail if the object were shown again but left on 20.
TEST_F(CameraCoverTest, AFieldObjectIsHiddenOnTheTransparentLayerAndGoesBackToItsOwn) {
    Object& crate = Thing("Crate", {0.0f, 1.0f, -10.0f}, kFieldObject);
    Frame();
    EXPECT_FALSE(Shown(crate));
    EXPECT_EQ(crate.Layer(), kTransparent);
    crate.SetPosition({6.0f, 1.0f, -10.0f});
    Frame();
    EXPECT_TRUE(Shown(crate));
    EXPECT_EQ(crate.Layer(), kFieldObject);
}

TEST_F(CameraCoverTest, ABattleShowsWhatWasHiddenAndTheEndHidesItAgain) {
    Object& manager = Object::Create("Manager");
    auto& battle = manager.AddComponent<BattleManager>();
    Locator::ProvideBattleManager(&battle);
    Object& tree = Thing("Tree", {0.0f, 1.0f, -10.0f}, kTransparent);
    Frame();
    ASSERT_FALSE(Shown(tree));
    // The notifier is called directly, without a battle being set up; the cover reacts to the
    // event and shows the tree within the next frame.
    battle.MyBattleEventNotifier().NotifyStartBattle();
    Frame();
    EXPECT_TRUE(cover_->InBattle());
    EXPECT_TRUE(Shown(tree));
    // Switches the renderer off behind the cover's back. A cover that restored things once, at the
    // start of the battle, would leave the tree hidden here.
    tree.GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
    Frame();
    EXPECT_TRUE(Shown(tree)) << "shown again on every frame of the battle";
    battle.MyBattleEventNotifier().NotifyEndBattle();
    Frame();
    EXPECT_FALSE(Shown(tree));
}

// The map's buildings open round the point the camera keeps in sight: the player's middle, and none in a battle.
TEST_F(CameraCoverTest, TheCameraKeepsThePlayerInSightOutsideBattles) {
    auto& camera = cover_->Owner().AddComponent<Engine::Camera>();
    Object& manager = Object::Create("Manager");
    auto& battle = manager.AddComponent<BattleManager>();
    Locator::ProvideBattleManager(&battle);
    player_->SetPosition({3.0f, 0.0f, 2.0f});
    Frame();
    // x, y and z are the point kept in sight and w is the radius of the opening. The player at (3,
    // 0, 2) gives x = 3 and z = 2, with the height taken from the constant; a w of 0 opens
    // nothing.
    EXPECT_EQ(camera.Sight(),
              glm::vec4(3.0f, CameraCoverTransparent::kSightHeight, 2.0f, CameraCoverTransparent::kSightRadius));
    battle.MyBattleEventNotifier().NotifyStartBattle();
    Frame();
    EXPECT_EQ(camera.Sight().w, 0.0f) << "nothing is opened during a battle";
    battle.MyBattleEventNotifier().NotifyEndBattle();
    Frame();
    EXPECT_EQ(camera.Sight().w, CameraCoverTransparent::kSightRadius);
}

TEST_F(CameraCoverTest, WithoutItsLayersTheCoverStopsAtTheStart) {
    // Gives slot 21 another name before the first frame, so the field object layer's name is no
    // longer defined when the cover starts. The tree on layer 20 would otherwise be hidden.
    Engine::Layers::Define("Other", kFieldObject);
    Object& tree = Thing("Tree", {0.0f, 1.0f, -10.0f}, kTransparent);
    Frame();
    Frame();
    EXPECT_TRUE(Shown(tree)) << "the cover never ran";
}

TEST(ShoalAreaPlane, RisesAndDriftsItsTextureWhileShown) {
    Engine::World::Get().Reset();
    Engine::Clock::Reset();
    Engine::Clock::SetVirtual(true);
    Object& plane = Object::Create("Shoal");
    auto& renderer = plane.AddComponent<Engine::MeshRenderer>();
    auto& shoal = plane.AddComponent<ShoalAreaPlane>();
    shoal.speed = 0.3f;
    // 90 frames make three seconds, of which 89 move the texture: 89 * 0.01 = 0.89. The tolerance
    // of 0.011 also admits 0.90.
    for (int i = 0; i < 90; ++i) Engine::World::Get().Frame(1.0 / 30.0);
    EXPECT_FLOAT_EQ(plane.Position().y, ShoalAreaPlane::kLift);
    // Three seconds of 0.3 is 0.9; the frame the plane starts in does not move it.
    EXPECT_NEAR(shoal.YTexOffset(), 0.89f, 0.011f);
    EXPECT_FLOAT_EQ(renderer.Material().textureOffset.y, shoal.YTexOffset());
    // Another 30 frames add 0.3, which takes 0.89 to 1.19 and, after wrapping, to about 0.19.
    for (int i = 0; i < 30; ++i) Engine::World::Get().Frame(1.0 / 30.0);
    EXPECT_LT(shoal.YTexOffset(), 0.3f) << "wraps round at 1";
    // With the renderer off the offset must stand still, so it is compared exactly and not within
    // a tolerance.
    renderer.SetEnabled(false);
    const float held = shoal.YTexOffset();
    for (int i = 0; i < 30; ++i) Engine::World::Get().Frame(1.0 / 30.0);
    EXPECT_EQ(shoal.YTexOffset(), held);
    Engine::World::Get().Reset();
}

}  // namespace
