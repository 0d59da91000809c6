/*
 * Checks the path of mail from the server to the mail table: the enciphered request, the
 * deciphered reply, the parsing of its entries and the choice of language for display. Some tests
 * hand reply text straight to Post::ParsePostJSON, while others call WebRequest against a loopback
 * server and run frames until its callback reports the end. StoredMail then shows what reached the
 * database. Post keeps static state, including the interval between fetches, so it must be reset
 * before a new fetch can be expected to start.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/cipher/TextCipher.h"
#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "app/db/TempDataFolder.h"
#include "online/Post.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "support/LoopbackServer.h"

using Engine::Clock;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Rows come back in the order they were stored, which lets the tests compare them by position. The
// 5 matches the number of selected columns and must change with them.
Rows StoredMail() {
    return DBHelper::Read(DBHelper::MailDBPath(), "select title, message, item_jsons, sec, got from mail order by id",
                          {}, 5);
}

class PostTest : public TempDataFolderTest {
  protected:
    void SetUp() override {
        TempDataFolderTest::SetUp();
        Engine::World::Get().Reset();
        Clock::Reset();
        Clock::SetVirtual(true);
        Post::Reset();
    }
    void TearDown() override {
        // The server must stop before the fixture is destroyed: its handler writes to the two
        // vectors below, and members declared after server_ are destroyed before it.
        server_.Stop();
        Engine::World::Get().Reset();
        Post::Reset();
    }
    // The server answers every mail request with `reply`, and keeps the deciphered request bodies.
    void Serve(int status, std::string reply) {
        // The status and reply are captured by value because the handler runs after Serve has
        // returned.
        server_.Post("/post/", [this, status, reply](const httplib::Request& req, httplib::Response& res) {
            requests_.push_back(Utility::Decode(req.body));
            contentTypes_.push_back(req.get_header_value("Content-Type"));
            res.status = status;
            res.set_content(reply, "text/plain");
        });
        server_.Start();
        // The port is known only from the running server, so the domain is set last.
        G::SetBuiltInSideServerDomain("127.0.0.1:" + std::to_string(server_.Port()));
    }

    LoopbackServer server_;
    std::vector<std::string> requests_;
    std::vector<std::string> contentTypes_;
};

// The item texts of an entry are joined into one JSON array in item_jsons, and got starts at 0.
// The apostrophes in the first message would end an SQL text literal if the message were pasted
// into the statement. A negative sec such as "-5" is a valid number and is kept.
TEST_F(PostTest, StoresEachEntryWithItsItemsAndNoneTaken) {
    std::string reply = R"({"datalist": [
        {"data": {"title": "Two gifts", "message": "It's for you, traveller's friend", "sec": "1700000000",
                  "item_list": [{"json": "{\"name\":\"hp_potion\"}"}, {"json": "{\"name\":\"lockpick\",\"n\":\"2\"}"}]}},
        {"data": {"title": "Hello", "message": "", "sec": "-5", "item_list": []}}]})";
    EXPECT_EQ(Post::ParsePostJSON(reply), 2);
    EXPECT_EQ(StoredMail(), (Rows{{"Two gifts", "It's for you, traveller's friend",
                                   R"([{"name":"hp_potion"},{"name":"lockpick","n":"2"}])", "1700000000", "0"},
                                  {"Hello", "", "[]", "-5", "0"}}));
    EXPECT_TRUE(Post::HasUnreadMail());
    // Setting got by hand shows that the unread check goes by this column alone.
    DBHelper::ExeQuery(DBHelper::MailDBPath(), "update mail set got = 1");
    EXPECT_FALSE(Post::HasUnreadMail());

    // The same mail sent again is stored again: entries carry no id of their own.
    EXPECT_EQ(Post::ParsePostJSON(reply), 2);
    EXPECT_EQ(StoredMail().size(), 4u);
}

// The stored text is shown in the player's language if it has one for it. A text with only "en" is
// shown in English even to a Japanese player. Text that is not JSON, or that has neither language,
// comes back unchanged, so the player still sees something.
TEST(PostTexts, AMailWrittenInSeveralLanguagesShowsThePlayersOnly) {
    const std::string both = R"({"en":"Welcome!","ja":"ようこそ！"})";
    struct Case {
        std::string stored;
        std::string_view language;
        std::string shown;
    };
    for (const auto& c : {
             Case{both, "English", "Welcome!"},
             Case{both, "Japanese", "ようこそ！"},
             Case{R"({"en":"Only English"})", "Japanese", "Only English"},
             Case{"Welcome! / ようこそ！", "Japanese", "Welcome! / ようこそ！"},
             Case{"{not json", "English", "{not json"},
             Case{R"({"fr":"Bonjour"})", "English", R"({"fr":"Bonjour"})"},
         })
        EXPECT_EQ(Post::TextInLanguage(c.stored, c.language), c.shown) << c.stored << " in " << c.language;
}

TEST_F(PostTest, HasNoUnreadMailInAnEmptyTable) {
    Post::InitMailTable();
    EXPECT_FALSE(Post::HasUnreadMail());
}

// An entry needs title, message and sec, all as text, and sec must be a whole number to its last
// character: "12abc" fails. The twenty-digit value fails because it is above 9223372036854775807,
// the largest signed 64-bit number. A bad entry costs only itself, while a bad attachment costs
// only the attachment and not its mail.
TEST_F(PostTest, SkipsEntriesAndItemsOfTheWrongShapeAndKeepsTheRest) {
    // Each bad entry stands between good ones, so that nothing after it may be lost.
    const char* badEntries[] = {
        R"("just text")",
        R"({"data": "no object"})",
        R"({"nodata": {}})",
        R"({"data": {"title": 7, "message": "m", "sec": "1"}})",
        R"({"data": {"title": "t", "message": ["m"], "sec": "1"}})",
        R"({"data": {"title": "t", "message": "m"}})",
        R"({"data": {"title": "t", "message": "m", "sec": 12}})",
        R"({"data": {"title": "t", "message": "m", "sec": "12abc"}})",
        R"({"data": {"title": "t", "message": "m", "sec": ""}})",
        R"({"data": {"title": "t", "message": "m", "sec": "99999999999999999999"}})",
    };
    for (const char* bad : badEntries) {
        Post::Reset();
        // Dropping the table gives each round its own rows to count, and makes the parser create
        // the table again.
        DBHelper::ExeQuery(DBHelper::MailDBPath(), "drop table if exists mail");
        std::string reply = std::string(R"({"datalist": [{"data": {"title": "a", "message": "m", "sec": "1"}}, )") +
                            bad + R"(, {"data": {"title": "b", "message": "m", "sec": "2"}}]})";
        EXPECT_EQ(Post::ParsePostJSON(reply), 2) << bad;
        auto rows = StoredMail();
        ASSERT_EQ(rows.size(), 2u) << bad;
        EXPECT_EQ(rows[0][0], "a");
        EXPECT_EQ(rows[1][0], "b");
    }

    // Unusable attachments are left out; the mail and its good attachments are kept.
    DBHelper::ExeQuery(DBHelper::MailDBPath(), "delete from mail");
    // Of the seven list elements two are kept. The others are text that is not JSON, a JSON array,
    // a number, a bare string and an object without "json".
    EXPECT_EQ(Post::ParsePostJSON(R"({"datalist": [{"data": {"title": "c", "message": "m", "sec": "3", "item_list": [
        {"json": "{\"name\":\"lockpick\"}"}, {"json": "not json"}, {"json": "[1, 2]"}, {"json": 5}, "x", {},
        {"json": "{\"name\":\"../../status\"}"}]}},
        {"data": {"title": "d", "message": "m", "sec": "4", "item_list": {"json": "{}"}}}]})"),
              2);
    auto rows = StoredMail();
    ASSERT_EQ(rows.size(), 2u);
    // A name is stored as text; it is never taken as a path here.
    EXPECT_EQ(rows[0][2], R"([{"name":"lockpick"},{"name":"../../status"}])");
    // An item_list that is an object and not an array counts as no attachments, and the mail
    // itself is still stored.
    EXPECT_EQ(rows[1][2], "[]");
}

// The result -1 sets a reply without a mail list apart from a count of stored mails. The list must
// be an array under "datalist" in an object, so valid JSON such as "[]" or "null" is refused too.
TEST_F(PostTest, AReplyThatIsNoMailListStoresNothing) {
    for (const char* reply : {"", "{", "[]", "null", R"({"datalist": 3})", R"({"other": []})"}) {
        EXPECT_EQ(Post::ParsePostJSON(reply), -1) << reply;
        // A refused reply may leave the table uncreated, so its existence is tested first and the
        // query runs only if it is there.
        EXPECT_TRUE(!DBHelper::HasTable(DBHelper::MailDBPath(), "mail") || StoredMail().empty()) << reply;
    }
}

TEST_F(PostTest, FetchesWithTheCipheredIdStoresTheMailAndLogsOnlyTheLength) {
    Engine::Files::Replace(Engine::Paths::DataDir() / "rid", "Rid42");
    // The reply is enciphered with the same Utility functions that Serve uses to read the request.
    Serve(200, Utility::Encode(R"({"datalist": [{"data": {"title": "Secret title", "message": "m", "sec": "9",
        "item_list": [{"json": "{\"name\":\"hp_potion\"}"}]}}]})"));
    std::vector<std::string> logged;
    int token = Engine::Log::AddListener([&](Engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
    int ended = 0;
    Post::WebRequest([&] { ++ended; });
    RunFramesUntil([&] { return ended > 0; });
    // Within the interval a second fetch does not start.
    Post::WebRequest([&] { ++ended; });
    // The extra frames give a wrongly started second fetch time to reach the server and call back.
    RunFramesUntil([] { return false; }, 300);
    Engine::Log::RemoveListener(token);

    // The skipped call does not run its callback, so a caller cannot count on being called back
    // within the interval.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(requests_, std::vector<std::string>{R"({"rid":"Rid42"})"});
    EXPECT_EQ(contentTypes_, std::vector<std::string>{"application/json"});
    ASSERT_EQ(StoredMail().size(), 1u);
    EXPECT_EQ(StoredMail()[0][0], "Secret title");
    // This line is the only sign that the second call was turned away.
    EXPECT_NE(std::find(logged.begin(), logged.end(), "In interval"), logged.end());
    // Neither the mail's title nor the player's id may appear in any line of the log.
    for (const auto& line : logged) {
        EXPECT_EQ(line.find("Secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("Rid42"), std::string::npos) << line;
    }
}

TEST_F(PostTest, EndsTheWaitEvenForAReplyWithoutUsableMail) {
    const std::vector<std::string> replies = {"no-mail", "not cipher text", "c2hvcnQ=", Utility::Encode("[1]")};
    std::size_t next = 0;
    server_.Post("/post/", [&](const httplib::Request&, httplib::Response& res) {
        // The index wraps around, so an unexpected extra request gets a valid reply and shows up
        // in the count after the loop.
        res.set_content(replies[next++ % replies.size()], "text/plain");
    });
    server_.Start();
    G::SetBuiltInSideServerDomain("127.0.0.1:" + std::to_string(server_.Port()));
    for (const auto& reply : replies) {
        // Without the reset the interval would stop every fetch after the first, and its callback
        // would never come.
        Post::Reset();
        int ended = 0;
        Post::WebRequest([&] { ++ended; });
        RunFramesUntil([&] { return ended > 0; });
        EXPECT_EQ(ended, 1) << reply;
    }
    // One request for each reply means that an unusable answer with a good status is not fetched
    // again.
    EXPECT_EQ(next, replies.size());
    EXPECT_TRUE(!DBHelper::HasTable(DBHelper::MailDBPath(), "mail") || StoredMail().empty());
}

TEST_F(PostTest, RetriesAnErrorStatusUntilTheServerAnswers) {
    int calls = 0;
    server_.Post("/post/", [&](const httplib::Request&, httplib::Response& res) {
        // Calls 1 and 2 get status 503, and call 3 gets the answer that ends the fetch.
        if (++calls < 3) {
            res.status = 503;
            return;
        }
        res.set_content("no-mail", "text/plain");
    });
    server_.Start();
    G::SetBuiltInSideServerDomain("127.0.0.1:" + std::to_string(server_.Port()));
    int ended = 0;
    double start = Clock::Time();
    Post::WebRequest([&] { ++ended; });
    RunFramesUntil([&] { return ended > 0; });
    EXPECT_EQ(calls, 3);
    // The callback runs once at the very end, not after each failed attempt.
    EXPECT_EQ(ended, 1);
    // Two waits of 10 to 30 s each.
    EXPECT_GE(Clock::Time() - start, 20.0);
    // Two waits of at most 30 s make 60, and the last second leaves room for the frames spent on
    // the requests.
    EXPECT_LE(Clock::Time() - start, 61.0);
}

}  // namespace
