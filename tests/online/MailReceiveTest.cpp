/*
 * Checks that the attachments of a stored mail are handed to the player all together or not at
 * all, and once only. Each test stores mail through Post::ParsePostJSON, calls ReceiveMail, runs
 * the loot fixture's frames and compares the inventory with the row's got column. That column ties
 * the steps together: it turns to 1 on a successful receive, and DeleteMail refuses the mail until
 * then.
 */
#include <gmock/gmock.h>

#include "app/db/DBHelper.h"
#include "items/loot/LootTest.h"
#include "online/Post.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using Receive = Post::Receive;

class MailReceiveTest : public LootTest {
  protected:
    void SetUp() override {
        LootTest::SetUp();
        // Post keeps static state, so it is reset on both sides of a test.
        Post::Reset();
    }
    void TearDown() override {
        Post::Reset();
        LootTest::TearDown();
    }
    // Stores one mail with these attachments and returns its row id.
    static std::int64_t Store(const std::vector<std::string>& itemJsons) {
        // The list is made an array explicitly, because a default Json value is null and would
        // stay null for a mail without attachments.
        Json list = Json::array();
        for (const auto& json : itemJsons) list.push_back({{"json", json}});
        // The nested braces matter: nlohmann reads a brace list as an object only if each element
        // is a pair starting with a string. The extra pair of braces after "datalist" therefore
        // makes an array holding one entry.
        Json reply = {
            {"datalist", {{{"data", {{"title", "t"}, {"message", "m"}, {"sec", "1"}, {"item_list", list}}}}}}};
        EXPECT_EQ(Post::ParsePostJSON(reply.dump()), 1);
        // The mail just stored has the highest id, so this finds it even when earlier mails are
        // still in the table.
        return std::stoll(DBHelper::Read(DBHelper::MailDBPath(), "select max(id) from mail").front());
    }
    // The row must still exist, since the first result is taken without a check.
    static std::string Got(std::int64_t id) {
        return DBHelper::Read(DBHelper::MailDBPath(), "select got from mail where id = ?", {id}).front();
    }
};

TEST_F(MailReceiveTest, TakesTheAttachmentsOnceAndThenAllowsDeleting) {
    auto id = Store({R"({"name":"hp_potion"})", R"({"name":"lockpick"})"});
    EXPECT_FALSE(Post::DeleteMail(id)) << "not received yet";
    EXPECT_EQ(Post::ReceiveMail(id), Receive::Received);
    Run(20);
    EXPECT_THAT(Place("inventory"), ElementsAre(Pair("hp_potion", 1), Pair("lockpick", 1)));
    EXPECT_EQ(Got(id), "1");
    EXPECT_FALSE(Post::HasUnreadMail());

    EXPECT_EQ(Post::ReceiveMail(id), Receive::AlreadyReceived);
    // These frames give a second handout time to show up, if the repeated call had started one.
    Run(20);
    EXPECT_THAT(Place("inventory"), ElementsAre(Pair("hp_potion", 1), Pair("lockpick", 1)));

    EXPECT_TRUE(Post::DeleteMail(id));
    EXPECT_EQ(Post::ReceiveMail(id), Receive::Missing);
    // DeleteMail gives the same false for a missing mail as for one not yet received; ReceiveMail
    // is the call that tells them apart.
    EXPECT_FALSE(Post::DeleteMail(id));
}

TEST_F(MailReceiveTest, AMailWithoutAttachmentsIsReceivedAndThenDeleted) {
    auto id = Store({});
    EXPECT_EQ(Post::ReceiveMail(id), Receive::Received);
    EXPECT_TRUE(Post::DeleteMail(id));
}

TEST_F(MailReceiveTest, AnUnusableAttachmentGivesNothingAndTheMailStaysReceivable) {
    const char* bad[] = {
        R"({"type":"material"})",                                // no name
        R"({"name":5})",                                         // a name that is no text
        R"({"name":"odd_stone","rarity":"lots"})",               // a standard key that does not read
        R"({"name":"odd_stone","icon":"../../../etc/passwd"})",  // a file outside the content
        R"({"name":"odd_stone","model":"/models/chest"})",
    };
    for (const char* item : bad) {
        // The good potion comes first, so handing items out one by one before checking them all
        // would leave it in the inventory.
        auto id = Store({R"({"name":"hp_potion"})", item});
        EXPECT_EQ(Post::ReceiveMail(id), Receive::Unusable) << item;
        Run(5);
        EXPECT_TRUE(Place("inventory").empty()) << item;
        EXPECT_EQ(Got(id), "0") << item;
        EXPECT_FALSE(Post::DeleteMail(id)) << item;
    }
    // An item the catalogue lacks is handed out as sent.
    auto id = Store({R"({"name":"odd_stone","type":"material","rarity":"2"})"});
    EXPECT_EQ(Post::ReceiveMail(id), Receive::Received);
}

TEST_F(MailReceiveTest, WithoutRoomForEveryAttachmentNothingIsTaken) {
    // A huge number of attachments is refused as a whole.
    std::vector<std::string> many(Storage::MaxInventoryNow() + 1, R"({"name":"hp_potion"})");
    // This is one attachment more than the inventory's current limit.
    auto id = Store(many);
    EXPECT_EQ(Post::ReceiveMail(id), Receive::NoSpace);
    Run(5);
    EXPECT_TRUE(Place("inventory").empty());
    EXPECT_EQ(Got(id), "0");

    // So is any mail while loot is being presented.
    auto small = Store({R"({"name":"hp_potion"})"});
    loot_->SetOnCheckItemDictList(true);
    EXPECT_EQ(Post::ReceiveMail(small), Receive::NoSpace);
    loot_->SetOnCheckItemDictList(false);
    EXPECT_EQ(Got(small), "0");
    // The same mail succeeds once the flag is cleared, so a refusal for lack of space uses nothing
    // up.
    EXPECT_EQ(Post::ReceiveMail(small), Receive::Received);
}

}  // namespace
