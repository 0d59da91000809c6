/*
 * Checks that a loaded item model is attached to the player with the right offset and scale, and
 * that one arriving too late is thrown away. A model registered as a template is delivered within
 * TryLoad; any other goes to the bundle instantiator, which the fixture replaces by one that only
 * keeps the callback in pending_ for the test to run.
 */
#include <gtest/gtest.h>

#include "app/registry/Locator.h"
#include "app/templates/PrefabLoad.h"
#include "field/FieldPlayer.h"
#include "field/PutItemPrefabLoader.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

using Engine::Object;

namespace {

// A field player, and content bundles that hold a load until the test lets go.
class PutItemPrefabLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Templates::Clear();
        Locator::Reset();
        Engine::Templates::Register("ItemModels/seed", [](Object&) {});
        Quarn::Asset::SetBundleInstantiator([this](const std::string&, std::optional<Quarn::Asset::Placement>,
                                                   std::function<void(Object*)> done) { pending_ = std::move(done); });
        player_ = &Object::Create("Player");
        player_->AddComponent<Quarn::Field::FieldPlayer>();
    }
    void TearDown() override {
        // The installed lambda captures this fixture, so it must not stay behind once the fixture
        // is gone.
        Quarn::Asset::SetBundleInstantiator({});
        Engine::World::Get().Reset();
    }
    static Quarn::Item::Item::ItemInfo Info(const char* type) {
        Quarn::Item::Item::ItemInfo info;
        info.name = "thing";
        info.type = type;
        return info;
    }

    Object* player_ = nullptr;
    std::function<void(Object*)> pending_;
};

TEST_F(PutItemPrefabLoaderTest, TheItemIsHeldHalfAUnitAheadSeedsThirtyTimesLarger) {
    // Both cases load the same model, so the scale can only come from the item's type.
    for (auto [type, scale] : {std::pair{"seed", 30.0f}, {"food", 1.0f}}) {
        Object* got = nullptr;
        Quarn::Asset::PutItemPrefabLoader("ItemModels/seed", Info(type), [&](Object& o) { got = &o; }).TryLoad();
        ASSERT_NE(got, nullptr) << type;
        EXPECT_EQ(got->Parent(), player_) << type;
        EXPECT_EQ(got->LocalPosition(), glm::vec3(0, 0, 0.5f)) << type;
        EXPECT_EQ(got->LocalScale(), glm::vec3(scale)) << type;
    }
}

TEST_F(PutItemPrefabLoaderTest, AModelThatArrivesAfterThePlayerLeftIsDropped) {
    bool called = false;
    Quarn::Asset::PutItemPrefabLoader("ItemModels/remote", Info("food"), [&](Object&) { called = true; }).TryLoad();
    // The player goes while the load is still pending; the temporary loader has already ended with
    // its statement.
    Object::DestroyImmediate(*player_);
    Engine::Handle<Object> late(Object::Create("late model"));
    pending_(late.Get());
    EXPECT_FALSE(called);
    // The unwanted model is destroyed by the frame, after which the handle reads as empty.
    Engine::World::Get().Frame(1.0 / 30);
    EXPECT_FALSE(late);
}

}  // namespace
