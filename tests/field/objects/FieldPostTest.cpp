/*
 * Checks a post box on its own: its reach, its mail fetch when a scene starts and its refusal to
 * open. Post and VersionChecker keep static state, so each test starts and ends with both reset,
 * and the server address is set after the base fixture's SetUp.
 */
#include "app/db/DBHelper.h"
#include "field/FieldKindTest.h"
#include "field/objects/FieldPost.h"
#include "online/Post.h"
#include "online/VersionChecker.h"
#include "platform/core/World.h"
#include "support/LoopbackServer.h"
#include "windows/post/PostUI.h"

namespace {

using Quarn::Field::FieldPost;

class FieldPostTest : public FieldKindTest {
  protected:
    void SetUp() override {
        FieldKindTest::SetUp();
        Post::Reset();
        VersionChecker::Reset();
        // Nothing answers: a fetch that starts only waits.
        G::SetBuiltInSideServerDomain("127.0.0.1:" + std::to_string(UnusedLoopbackPort()));
    }
    void TearDown() override {
        Post::Reset();
        VersionChecker::Reset();
        FieldKindTest::TearDown();
    }
    FieldPost& Box() {
        auto& object = Engine::Object::Create("PostBox");
        return object.AddComponent<FieldPost>();
    }
};

TEST_F(FieldPostTest, IsInReachUpToTwoAndAHalfUnits) {
    auto& box = Box();
    EXPECT_TRUE(box.IsReach({2.5f, 0, 0}));
    EXPECT_FALSE(box.IsReach({2.51f, 0, 0}));
}

TEST_F(FieldPostTest, FetchesMailAtSceneStartOnlyWhenNoneIsUnread) {
    Box();
    Run(0.1);
    EXPECT_GT(Post::LastRequestSec, 0) << "an empty mail table starts a fetch";

    // Resetting takes LastRequestSec back to 0, so the second box is judged by itself. The mail
    // must be stored before that box is made, since the box decides on fetching soon after its
    // start.
    Post::Reset();
    ASSERT_EQ(Post::ParsePostJSON(R"({"datalist": [{"data": {"title": "t", "message": "m", "sec": "1"}}]})"), 1);
    Box();
    Run(0.1);
    EXPECT_EQ(Post::LastRequestSec, 0) << "unread mail is stored, so the box does not ask the server";
}

TEST_F(FieldPostTest, RefusesToOpenBeforeTheLatestVersionIsKnown) {
    auto& box = Box();
    box.CheckPost();
    EXPECT_TRUE(Toasted("etc/cannot_use_function_now"));
    EXPECT_EQ(Engine::World::Get().FindObjectOfType<PostUI>(true), nullptr);
}

}  // namespace
