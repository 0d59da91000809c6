/*
 * Loads stored field rows through OnFieldInitPrefabLoader and checks what the object handed to the
 * callback carries: its transform, its FieldObject data and the state from its JSON. The fixture
 * registers one packaged template, Field/well, and a key without a template yields the
 * placeholder. A row of type player must also become the orbit camera's target.
 */
#include <gtest/gtest.h>

#include "app/templates/OnFieldInitPrefabLoader.h"
#include "app/templates/PrefabLoad.h"
#include "field/FieldInterfaces.h"
#include "field/FieldObjectInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/render/OrbitCamera.h"

using Engine::Object;
using Quarn::Field::FieldObject;

namespace {

// A kind whose state is the JSON it was given.
class StoredWater : public Engine::Component, public Quarn::Field::IParamJSON {
  public:
    // Dump and load pass the text through unparsed, so a test can compare it character for
    // character.
    std::string DumpJSON() override { return json; }
    void LoadJSON(const std::string& text) override { json = text; }
    std::string json;
};

class OnFieldInitPrefabLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::World::Get().Reset();
        Engine::Templates::Clear();
        Engine::Templates::Register("Field/well", [](Object& o) { o.AddComponent<StoredWater>(); });
    }
    void TearDown() override { Engine::World::Get().Reset(); }
    Object* Load(const Quarn::Field::FieldObjectInfo& info) {
        Object* got = nullptr;
        // The loader is a temporary and got is captured by reference, so the callback has to run
        // before TryLoad returns; if it does not run, the result is null.
        Quarn::Asset::OnFieldInitPrefabLoader(info, [&](Object& o) { got = &o; }).TryLoad();
        return got;
    }
};

TEST_F(OnFieldInitPrefabLoaderTest, RestoresThePackagedModelAtItsPlaceWithItsState) {
    Quarn::Field::FieldObjectInfo info{
        7, {1, 0, -2}, {2, 2, 2}, {0, 90, 0}, FieldObject::Type::well, "Field/well", R"({"water":3})"};
    Object* o = Load(info);
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(o->Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(o->Position().z, -2.0f, 1e-5f);
    // A quarter turn about the vertical axis sends the model's forward (-z here) to -x.
    glm::vec3 forward = o->Rotation() * glm::vec3(0, 0, -1);
    EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
    EXPECT_EQ(o->LocalScale(), glm::vec3(2.0f));
    auto* field = o->GetComponent<FieldObject>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->ObjID(), 7);
    EXPECT_EQ(field->ObjType(), FieldObject::Type::well);
    ASSERT_NE(o->GetComponent<StoredWater>(), nullptr);
    EXPECT_EQ(o->GetComponent<StoredWater>()->json, R"({"water":3})");
}

TEST_F(OnFieldInitPrefabLoaderTest, AMissingModelStillKeepsTheStoredRow) {
    // The key has no template, yet the row's id 42 must end up on the object that takes the
    // model's place.
    Quarn::Field::FieldObjectInfo info{42, {}, {1, 1, 1}, {}, FieldObject::Type::chest, "Field/gone", "{}"};
    Object* o = Load(info);
    ASSERT_NE(o, nullptr) << "the placeholder reaches the callback";
    EXPECT_EQ(o->Name(), "Field/gone");
    ASSERT_NE(o->GetComponent<FieldObject>(), nullptr);
    EXPECT_EQ(o->GetComponent<FieldObject>()->ObjID(), 42);
}

TEST_F(OnFieldInitPrefabLoaderTest, ThePlayerRowIsWhatTheCameraLooksAt) {
    // The camera exists before the load, and its target is read afterwards without a frame in
    // between, so the load itself must have set it.
    auto& orbit = Object::Create("Camera").AddComponent<Engine::OrbitCamera>();
    Quarn::Field::FieldObjectInfo info{1, {5, 0, 6}, {1, 1, 1}, {}, FieldObject::Type::player, "Field/well", "{}"};
    Object* player = Load(info);
    ASSERT_TRUE(player);
    EXPECT_EQ(orbit.Target(), glm::vec3(5, 0, 6));
    // and keeps looking at it as it walks.
    EXPECT_EQ(orbit.FollowTarget(), player);
}

}  // namespace
