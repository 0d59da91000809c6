/*
 * Tries out the helpers around the player on the map: the walking figure, the compass heading, the
 * ring of the access range and the lifting of a tile's features. Each test builds the few objects
 * that its component needs in the player scene, then steps time by frames or by seconds and reads
 * the transforms back. Since these components act on a schedule, several tests look once before a
 * change is due and once after.
 */
#include <gtest/gtest.h>

#include "platform/location/LocationManager.h"
#include "player/PlayerSceneTest.h"
#include "worldmap/avatar/DonutAccessRangeMarker.h"
#include "worldmap/avatar/PlayerAvatar.h"
#include "worldmap/avatar/PlayerHeading.h"
#include "worldmap/mapmod/MapFeatureUpper.h"

namespace {

using Engine::Object;

// A device that faces one way and never moves.
class FacingSource final : public Engine::ILocationSource {
  public:
    explicit FacingSource(double heading) : heading_(heading) {}
    void Start() override {}
    void Stop() override {}
    Engine::LocationStatus Status() const override { return Engine::LocationStatus::Running; }
    std::optional<Engine::Coordinates> Poll() override { return std::nullopt; }
    std::optional<double> Heading() const override { return heading_; }

  private:
    double heading_;
};

using MapAidsTest = PlayerScene::Test;

TEST_F(MapAidsTest, TheAvatarWalksAfterThePositionAndLeapsWhenItJumps) {
    Object& avatar = Object::Create("Avatar");
    Object& figure = Object::Create("Cha_Knight", &avatar);
    // The avatar object carries the position while the child figure carries the facing, so the
    // test reads the two from different objects.
    avatar.AddComponent<PlayerHeading>().targetTrans = Engine::Handle<Object>(figure);
    auto& walker = avatar.AddComponent<PlayerAvatar>();
    constexpr float dt = 1.0f / 30.0f;
    // The first position places it.
    EXPECT_FALSE(walker.Follow({3.0f, 0.0f, 4.0f}, dt));
    EXPECT_EQ(avatar.Position(), glm::vec3(3.0f, 0.0f, 4.0f));
    // Ten metres east: it walks there, at a walk or faster, facing east.
    float walked = 0.0f;
    // Thirty steps of 1/30 second make one second, so the distance covered can be compared
    // directly with the walking speed. The factor 0.99 leaves room for rounding.
    for (int i = 0; i < 30; ++i) {
        const float before = avatar.Position().x;
        EXPECT_TRUE(walker.Follow({13.0f, 0.0f, 4.0f}, dt)) << i;
        walked += avatar.Position().x - before;
    }
    EXPECT_GE(walked, PlayerAvatar::kWalkSpeed * 0.99f);
    EXPECT_NEAR(figure.LocalEulerAngles().y, 90.0f, 0.5f);
    // Four more seconds are enough to cover what is left of the ten metres.
    for (int i = 0; i < 120; ++i) walker.Follow({13.0f, 0.0f, 4.0f}, dt);
    EXPECT_NEAR(avatar.Position().x, 13.0f, 1e-3f);
    EXPECT_FALSE(walker.IsWalking()) << "it stands once there";
    // A leap of the position, a jump of the figure.
    walker.Follow({13.0f, 0.0f, 4.0f + PlayerAvatar::kLeapDistance}, dt);
    // A step of exactly kLeapDistance already counts as a leap, so the figure arrives in a single
    // call instead of walking.
    EXPECT_EQ(avatar.Position(), glm::vec3(13.0f, 0.0f, 4.0f + PlayerAvatar::kLeapDistance));
}

TEST_F(MapAidsTest, TheCompassTurnsTheFigureWhenSwitchedOnAndNotInBattle) {
    Object& holder = Object::Create(Engine::LocationManager::kObjectName);
    auto& location = holder.AddComponent<Engine::LocationManager>();
    location.SetSource(std::make_unique<FacingSource>(250.0));
    Object& avatar = Object::Create("Avatar");
    Object& figure = Object::Create("Cha_Knight", &avatar);
    figure.SetLocalEulerAngles({10.0f, 30.0f, 0.0f});
    const glm::quat before = figure.LocalRotation();
    auto& heading = avatar.AddComponent<PlayerHeading>();
    heading.targetTrans = Engine::Handle<Object>(figure);
    Frame();
    EXPECT_TRUE(location.CompassEnabled()) << "the heading switches the compass on";
    EXPECT_EQ(figure.LocalRotation(), before) << "off until asked for";
    heading.EnableCompassHeading(true);
    // The compass stays switched on here, so the battle alone holds the figure still, and ending
    // it lets the next frame turn the figure.
    battle->SetBattleMode(true);
    Frame();
    EXPECT_EQ(figure.LocalRotation(), before) << "a battle holds it";
    battle->SetBattleMode(false);
    Frame();
    // Turned to the heading about the up axis, its tilt kept.
    const glm::quat wanted(glm::radians(glm::vec3(10.0f, 250.0f, 0.0f)));
    // A rotation can be written as a quaternion or as its negative, so the absolute value of the
    // dot product is compared: 1 means the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(figure.LocalRotation(), wanted)), 1.0f, 1e-5f);
}

TEST_F(MapAidsTest, TheRingShowsTheAccessRangeWithinFiveSeconds) {
    player->SetAccessRange(40.0f);
    Object& ring = Object::Create("AccessRange");
    ring.AddComponent<DonutAccessRangeMarker>();
    Frame();
    EXPECT_EQ(ring.LocalScale(), glm::vec3(40.0f, 1.0f, 40.0f));
    player->SetAccessRange(25.0f);
    // The new range isn't shown at once: after 4.5 seconds the ring still has the old size, and
    // one more second takes it past the five.
    Run(4.5);
    EXPECT_EQ(ring.LocalScale().x, 40.0f);
    Run(1.0);
    EXPECT_EQ(ring.LocalScale(), glm::vec3(25.0f, 1.0f, 25.0f));
}

TEST_F(MapAidsTest, ATilesFeaturesAreLiftedWhileTheyGrowForItsFirstMinute) {
    using Quarn::MapMod::MapFeatureUpper;
    Object& tile = Object::Create("15/5241/12663");
    Object& ground = Object::Create("Ground", &tile);
    Object::Create("Piece", &ground);
    auto& lift = tile.AddComponent<MapFeatureUpper>();
    // The component removes itself later in the test. The handle can still be asked then, whereas
    // the reference would no longer be valid.
    Engine::Handle<MapFeatureUpper> alive(lift);
    Frame();
    EXPECT_EQ(ground.LocalPosition().y, MapFeatureUpper::TargetYPos);
    EXPECT_EQ(lift.LastNum(), 2);
    // No more objects: left alone.
    ground.SetLocalPosition({0.0f, 0.0f, 0.0f});
    Run(1.0);
    EXPECT_EQ(ground.LocalPosition().y, 0.0f);
    // A new feature: lifted again at the next look.
    Object& water = Object::Create("Water", &tile);
    Run(1.0);
    // The ground had been put back to 0 and is lifted again with the new water, so a changed count
    // lifts the features already there too.
    EXPECT_EQ(ground.LocalPosition().y, MapFeatureUpper::TargetYPos);
    EXPECT_EQ(water.LocalPosition().y, MapFeatureUpper::TargetYPos);
    // Looks every second for ten seconds, then every ten, and goes when sixty have been counted.
    Run(57.0);
    // The runs so far add up to 59 seconds and a frame, just short of the sixty; the two seconds
    // below go past them.
    EXPECT_TRUE(alive);
    Run(2.0);
    EXPECT_FALSE(alive);
}

TEST_F(MapAidsTest, CountingATilesObjectsStopsAtFiveHundred) {
    Object& tile = Object::Create("tile");
    for (int i = 0; i < 600; ++i) Object::Create("f", &tile);
    // With 600 children the result is the cap and not the true number, which bounds the work on a
    // large tile. Above 500, further growth can't be seen from the count.
    EXPECT_EQ(Quarn::MapMod::MapFeatureUpper::CountTransforms(tile), 500);
}

}  // namespace
