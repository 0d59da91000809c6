/*
 * Drives the item viewer's loader through three outcomes: a model found among the registered
 * templates, a bundle answer of null, and an answer that comes after the stand has been destroyed.
 * The bundle instantiator is replaced by a function that notes the key and keeps the callback, so
 * a test chooses when and with what the load ends. Loaded objects arrive in loaded_, and
 * ExpectPrepared then holds a real model and a placeholder to the same rules.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "app/templates/ItemViewerPrefabLoader.h"
#include "app/templates/PrefabLoad.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/physics/LayerMask.h"

using Engine::Object;
using Quarn::Asset::ItemViewerPrefabLoader;

namespace {

// A preview stand, one packaged model with a part, and content bundles that hold the load until the test lets go.
class ItemViewerPrefabLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Templates::Clear();
        Engine::Templates::Register("Models/apple", [](Object& root) { Object::Create("Stalk", &root); });
        Quarn::Asset::SetBundleInstantiator(
            [this](const std::string& key, std::optional<Quarn::Asset::Placement>, std::function<void(Object*)> done) {
                asked_.push_back(key);
                pending_ = std::move(done);
            });
        stand_ = &Object::Create("Stand");
    }
    void TearDown() override {
        // The stub captures this fixture, so it must be unset before the fixture is destroyed.
        Quarn::Asset::SetBundleInstantiator({});
        Engine::World::Get().Reset();
    }
    ItemViewerPrefabLoader Loader(const std::string& key) {
        return ItemViewerPrefabLoader(key, G::ItemType::food, stand_, kTurn,
                                      [this](Object& o) { loaded_.push_back(&o); });
    }
    void ExpectPrepared(Object& o) {
        EXPECT_EQ(o.Parent(), stand_);
        EXPECT_EQ(o.LocalPosition(), glm::vec3(0.0f));
        EXPECT_EQ(stand_->LocalRotation(), kTurn) << "the stand turns, not the model";
        int tmp = Engine::Layers::NameToLayer(Quarn::Asset::kTmpLayerName);
        // An unknown name must not slip through as the same negative number on both sides of the
        // comparisons below.
        EXPECT_GE(tmp, 0);
        EXPECT_EQ(o.Layer(), tmp);
        for (const auto& child : o.Children()) EXPECT_EQ(child->Layer(), tmp) << child->Name();
    }

    // Half a radian rather than no turn, so a stand left unrotated fails the check.
    const glm::quat kTurn = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    Object* stand_ = nullptr;
    std::vector<std::string> asked_;
    std::function<void(Object*)> pending_;
    std::vector<Object*> loaded_;
};

TEST_F(ItemViewerPrefabLoaderTest, APackagedModelNeverReachesTheBundles) {
    Loader("Models/apple").TryLoad();
    EXPECT_TRUE(asked_.empty());
    ASSERT_EQ(loaded_.size(), 1u);
    ExpectPrepared(*loaded_[0]);
    EXPECT_EQ(loaded_[0]->Children().size(), 1u);
}

TEST_F(ItemViewerPrefabLoaderTest, AFailedBundleLoadGivesThePlaceholderPreparedLikeAModel) {
    Loader("Models/lost").TryLoad();
    // Fatal, because pending_ is empty unless the bundles were asked, and calling an empty
    // std::function throws.
    ASSERT_EQ(asked_, std::vector<std::string>{"Models/lost"});
    EXPECT_TRUE(loaded_.empty()) << "nothing before the bundle answers";
    pending_(nullptr);
    ASSERT_EQ(loaded_.size(), 1u);
    EXPECT_EQ(loaded_[0]->Name(), "Models/lost");
    ExpectPrepared(*loaded_[0]);
}

TEST_F(ItemViewerPrefabLoaderTest, AModelThatArrivesAfterItsStandHasGoneIsDropped) {
    {
        auto loader = Loader("Models/late");
        loader.TryLoad();
    }  // the viewer forgets its loader at once
    Object::DestroyImmediate(*stand_);
    // A handle can be asked later whether the object still exists, which a raw pointer cannot
    // tell.
    Engine::Handle<Object> late(Object::Create("late model"));
    pending_(late.Get());
    EXPECT_TRUE(loaded_.empty());
    Engine::World::Get().Frame(1.0 / 30);
    EXPECT_FALSE(late) << "the model is not left lying in the scene";
}

}  // namespace
