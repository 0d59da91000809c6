/*
 * Starts the built-in server and talks to it through the game's HTTP client about seeds, the event
 * calendar, pages, mail and the raid on the dragon. A test calls Run, writes an address as the
 * game would, and Endpoints().Resolve turns it into the one the server listens on; Wait then polls
 * until the answer is there. Each test works on its own copy of the packaged data in a temporary
 * folder, so it can change files even while the server is running. Time comes from the fixture's
 * now_. Mail requests and the letters sent back go through TextCipher with the same key source on
 * both sides.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/io/Files.h"
#include "platform/net/Http.h"
#include "server/BuiltInServer.h"
#include "server/ServerSeeds.h"
#include "server/TextCipher.h"

using namespace Server;
using Engine::Net::Http;
using Engine::Net::HttpRequest;
namespace fs = std::filesystem;

namespace {

// The server and the tests' own TextCipher must be given the same text, or neither could read the
// other's mail. Its length matters too: Start throws on a key source that is too short.
const std::string kKeySource =
    "0123456789abcdef0123456789abcdef"
    "fedcba9876543210"
    "zyxwvutsrqponmlkjihgfe";
// A player id of 64 characters. Achievement addresses carry it in front of a hyphen, and mail
// requests carry it as "rid".
const std::string kRandomId = "k3v9q0a8m2x7c4n6b1z5l0p9o8i7u6y5t4r3e2w1q0a9s8d7f6g5h4j3k2l1m0n9";
constexpr std::int64_t kJuly2026 = 1782864000;

// The packaged data as the build lays it out beside the test program's folder.
fs::path BuiltServerData() {
    // The link /proc/self/exe names the running program, so the data is found from any working
    // directory. A program at out/tests/run leads to out/content/server.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content" / "server";
}

// The built-in server on the packaged data, or a copy of it that a test changes; the game's clock is a number here.
class BuiltInServerTest : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X at the end with a unique name and writes it into this very
        // string, so the pattern must be a buffer that can be changed.
        std::string pattern = (fs::temp_directory_path() / "hm-server-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::copy(BuiltServerData(), folder_ / "data", fs::copy_options::recursive);
    }
    void TearDown() override {
        // The server goes before the folder, since it reads its files there and may write its
        // state there.
        server_.reset();
        fs::remove_all(folder_);
    }

    // Also serves as a restart: the old server is destroyed before the new one is built, so two of
    // them never share a state file. Without an argument the state path is empty.
    BuiltInServer& Run(fs::path stateFile = {}) {
        server_.reset();
        // The options are filled by position: data, help, state file, key source, clock. The clock
        // captures this fixture and reads now_ at each call, so the server must not outlive the
        // fixture. The help folder need not exist; most tests never create it.
        server_ = std::make_unique<BuiltInServer>(ServerOptions{
            folder_ / "data", folder_ / "help", std::move(stateFile), kKeySource, [this] { return now_; }});
        server_->Start();
        return *server_;
    }

    // Sets the game's clock; the next frame hands it on.
    void SetClock(std::int64_t unixTime) {
        now_ = unixTime;
        Engine::World::Get().Frame(1.0 / 30);
    }

    // Polls as the frame loop would until the request is ready; bounded so that a fault fails instead of hanging.
    static HttpRequest Wait(HttpRequest request) {
        // 2000 turns with a sleep of 2 ms give a request at least four seconds. Poll has to be
        // called in each turn, since the request makes its progress there.
        for (int i = 0; i < 2000 && !request.Ready(); ++i) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(request.Ready()) << "the request never finished";
        return request;
    }
    // An address as the game builds it from its host, sent where the built-in server says.
    HttpRequest Get(const std::string& gameUrl) { return Wait(Http::Get(server_->Endpoints().Resolve(gameUrl))); }
    // The body is sent as it is, without encoding, so that a test can also send one the server has
    // to refuse.
    HttpRequest PostMail(const std::string& body) {
        return Wait(Http::Post(server_->Endpoints().Resolve("http://127.0.0.1:55555/post/"), body, "application/json"));
    }
    std::string MailRequest(const std::string& randomId) {
        return TextCipher(kKeySource).Encode(nlohmann::json{{"rid", randomId}}.dump());
    }

    fs::path folder_;
    std::int64_t now_ = kJuly2026;
    std::unique_ptr<BuiltInServer> server_;
};

// regex_match must cover the whole text, so a stray line break or an extra line in an answer
// fails.
bool Matches(const std::string& text, const char* pattern) {
    return std::regex_match(text, std::regex(pattern));
}

}  // namespace

TEST_F(BuiltInServerTest, EveryAddressAnswersInItsFormat) {
    Run();
    auto seeds = Get("https://127.0.0.1/data/seed");
    EXPECT_EQ(seeds.Status(), 200);
    // Five lines of period, seed and start time, each with its line break. The seed may be
    // negative, the other two may not.
    EXPECT_TRUE(Matches(seeds.Body(), R"((\d+,-?\d+,\d+\n){5})")) << seeds.Body();
    EXPECT_EQ(seeds.Body(), SeedList(kJuly2026));

    auto schedule = Get("https://127.0.0.1/event/v2.html");
    ASSERT_EQ(schedule.Status(), 200);
    std::set<std::string> names;
    // ordered_json keeps the keys in the order they were written, so the comparison below also
    // checks the order of the fields. Plain json would sort them.
    auto parsed = nlohmann::ordered_json::parse(schedule.Body());
    for (auto& info : parsed.at("infoArray")) {
        std::vector<std::string> keys;
        for (auto& [key, value] : info.items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"eventName", "startUnixTime", "endUnixTime", "requierVersion"}));
        EXPECT_LE(info["startUnixTime"].get<std::int64_t>(), info["endUnixTime"].get<std::int64_t>());
        // An event may be listed for more than one year; the set folds those entries into one
        // name.
        names.insert(info["eventName"].get<std::string>());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Xmas2019", "TreasureHunterContest2019", "DuvevaDerovaz2020"}));

    // A developer build's calendar runs every event now.
    auto testSchedule = nlohmann::json::parse(Get("https://127.0.0.1/testdata/event/v2.html").Body());
    std::set<std::string> running;
    for (auto& info : testSchedule.at("infoArray"))
        if (info["startUnixTime"] <= kJuly2026 && kJuly2026 <= info["endUnixTime"]) running.insert(info["eventName"]);
    EXPECT_EQ(running, names);

    for (const char* page :
         {"https://127.0.0.1/en/info/test-releasenote.html", "https://127.0.0.1/en/info/version0.1.0.html",
          "https://127.0.0.1/ja/info/version0.1.0.html", "https://127.0.0.1/en/info/releasenote.html",
          "https://127.0.0.1/ja/info/releasenote.html", "http://127.0.0.1/privacy-policy.html",
          "https://127.0.0.1/ingamehelp/html/jp/tutorial/dragon-hunter-event.html",
          "https://127.0.0.1/ingamehelp/html/en/tutorial/dragon-hunter-event.html",
          "http://127.0.0.1:55555/dragon_hunter2020/ranking"}) {
        auto answer = Get(page);
        EXPECT_EQ(answer.Status(), 200) << page;
        EXPECT_FALSE(answer.Body().empty()) << page;
    }
    EXPECT_TRUE(Matches(Get("https://127.0.0.1/latest-version.html").Body(), R"(\d+\.\d+\.\d+)"));
    auto achieve = Get("https://127.0.0.1/achieve/" + kRandomId + "-Start");
    EXPECT_EQ(achieve.Status(), 200);
    // The second number is what the dragon has left. It still equals the first because no damage
    // has been reported.
    EXPECT_EQ(Get("http://127.0.0.1:55555/dragon_hunter2020/remain-hp").Body(), "20000,20000,2500");

    auto mail = PostMail(MailRequest(kRandomId));
    ASSERT_EQ(mail.Status(), 200);
    // The answer is encoded like the request and has to be decoded before it can be parsed.
    auto list = nlohmann::json::parse(TextCipher(kKeySource).Decode(mail.Body())).at("datalist");
    // The shipped letters, in the order of their file names: the welcome letter first.
    ASSERT_EQ(list.size(), 3u);
    auto data = list[0].at("data");
    // The title is a string that itself holds JSON with one text for each language, so it is
    // parsed a second time. The items below are packed the same way.
    EXPECT_EQ(nlohmann::json::parse(data.at("title").get<std::string>()).at("en"), "Welcome to Hollowmere!");
    // The time is sent as text, not as a number, and is the game's clock at the request.
    EXPECT_EQ(data.at("sec"), std::to_string(kJuly2026));
    EXPECT_EQ(data.at("item_list").size(), 3u);
    for (auto& item : data.at("item_list"))
        EXPECT_TRUE(nlohmann::json::parse(item.at("json").get<std::string>()).at("name").is_string());
}

TEST_F(BuiltInServerTest, SeedsFollowTheGamesClock) {
    Run();
    auto hourly = [this] {
        std::string body = Get("https://127.0.0.1/data/seed").Body();
        // The line break in the search text ties the match to the start of a line, so a seed or a
        // time containing 3600 cannot match. It also means that the hourly line must not be the
        // first one. The + 1 steps over the break.
        auto start = body.find("\n3600,") + 1;
        return body.substr(start, body.find('\n', start) - start);
    };
    std::string first = hourly();
    // kJuly2026 is a whole hour, 495240 times 3600. 3599 seconds later the same hour is still
    // running, and one second more begins the next.
    SetClock(kJuly2026 + 3599);
    EXPECT_EQ(hourly(), first);
    SetClock(kJuly2026 + 3600);
    EXPECT_NE(hourly(), first);
    // The last field is the start of the running hour, and the seed is worked out from the period
    // and that start.
    EXPECT_EQ(hourly(), fmt::format("3600,{},{}", SeedFor(3600, kJuly2026 + 3600), kJuly2026 + 3600));
}

TEST_F(BuiltInServerTest, MailGoesToEachPlayerOnceAcrossRuns) {
    fs::path state = folder_ / "state" / "server.json";
    // The folder "state" does not exist yet, so the server has to create it to keep its state.
    Run(state);
    EXPECT_NE(PostMail(MailRequest(kRandomId)).Body(), "no-mail");
    // With nothing left to send the answer is this plain word, not encoded, so it must be compared
    // before any decoding.
    EXPECT_EQ(PostMail(MailRequest(kRandomId)).Body(), "no-mail");
    // A missing id file sends an empty id, which is a player like any other.
    EXPECT_NE(PostMail(MailRequest("")).Body(), "no-mail");

    // The new server knows the earlier delivery only from the state file, since the old one and
    // its memory are gone.
    Run(state);
    EXPECT_EQ(PostMail(MailRequest(kRandomId)).Body(), "no-mail");
    EXPECT_EQ(Engine::Files::Read(state).find(kRandomId), std::string::npos) << "the random id is kept in the clear";
    // A new mail in the data folder reaches the player who had the others.
    Engine::Files::Replace(folder_ / "data" / "mail" / "news.json", R"({"title": "News", "message": "Hi"})");
    auto news = nlohmann::json::parse(TextCipher(kKeySource).Decode(PostMail(MailRequest(kRandomId)).Body()));
    // The News letter comes first because letters already delivered are left out. A title given as
    // plain text goes out as plain text, not as JSON for each language.
    EXPECT_EQ(news["datalist"][0]["data"]["title"], "News");
    // A letter without items still has the field, as an empty list.
    EXPECT_EQ(news["datalist"][0]["data"]["item_list"], nlohmann::json::array());
    // A mail written in both languages goes out whole; the game shows the player's.
    Engine::Files::Replace(folder_ / "data" / "mail" / "news2.json",
                           R"({"title": {"en": "Fair", "ja": "祭り"}, "message": {"en": "Come", "ja": "来てね"}})");
    auto fair = nlohmann::json::parse(TextCipher(kKeySource).Decode(PostMail(MailRequest(kRandomId)).Body()));
    EXPECT_EQ(nlohmann::json::parse(fair["datalist"][0]["data"]["title"].get<std::string>())["ja"], "祭り");
    EXPECT_EQ(nlohmann::json::parse(fair["datalist"][0]["data"]["message"].get<std::string>())["en"], "Come");
    Engine::Files::Replace(folder_ / "data" / "mail" / "news3.json", R"({"title": {"ja": "祭り"}, "message": "Hi"})");
    EXPECT_EQ(PostMail(MailRequest(kRandomId)).Status(), 500) << "a mail without its English text is refused";

    // Text that is not base64, a well encoded request without "rid", and an empty body. The broken
    // news3.json is still in the folder, so the 400 shows that the body is judged before the
    // letters are read.
    for (std::string bad :
         {std::string("not base64!"), TextCipher(kKeySource).Encode("{\"id\": \"x\"}"), std::string()})
        EXPECT_EQ(PostMail(bad).Status(), 400) << bad;
}

TEST_F(BuiltInServerTest, RefusesPathsOutOfTheDataFolder) {
    Engine::Files::Replace(folder_ / "secret.txt", "secret");
    Engine::Files::CreateFolder(folder_ / "help");
    Engine::Files::Replace(folder_ / "help" / "index.html", "help");
    // The link's own path lies inside the data folder and only its target lies outside, so
    // checking the name alone would let it through.
    fs::create_symlink(folder_ / "secret.txt", folder_ / "data" / "en" / "info" / "leak.html");
    Run();
    EXPECT_EQ(Get("https://127.0.0.1/ingamehelp/index.html").Body(), "help");
    // %2F stands for a slash and %2E for a dot, so a path has to be checked after decoding. A
    // refused path answers 403, not the 404 of a missing file.
    for (const char* path : {"/ingamehelp/..%2F..%2Fsecret.txt", "/ingamehelp/%2E%2E/%2E%2E/secret.txt",
                             "/ingamehelp/%2Fetc%2Fpasswd", "/en/info/leak.html", "/%2E%2E/info/releasenote.html"}) {
        auto answer = Get(std::string("https://127.0.0.1") + path);
        EXPECT_EQ(answer.Status(), 403) << path;
        EXPECT_EQ(answer.Body().find("secret"), std::string::npos) << path;
    }
}

TEST_F(BuiltInServerTest, MissingFilesAnswerNotFound) {
    Run();
    // A version without notices of its own gets the notice for every version.
    EXPECT_EQ(Get("https://127.0.0.1/en/info/version9.9.9.html").Body(),
              Engine::Files::Read(folder_ / "data" / "en" / "info" / "notice.html"));
    // Both files vanish while the server runs, and the next requests have to notice it. A missing
    // calendar is a 404, while a calendar with broken content is a 500.
    fs::remove(folder_ / "data" / "en" / "info" / "notice.html");
    fs::remove(folder_ / "data" / "event" / "schedule.json");
    for (const char* url : {"https://127.0.0.1/en/info/version9.9.9.html", "https://127.0.0.1/fr/info/releasenote.html",
                            "https://127.0.0.1//info/releasenote.html", "https://127.0.0.1/event/v2.html",
                            "https://127.0.0.1/ingamehelp/en/help/index.html", "https://127.0.0.1/nothing.html",
                            // Each side answers its own addresses only.
                            "http://127.0.0.1:55555/data/seed", "https://127.0.0.1/dragon_hunter2020/remain-hp"})
        EXPECT_EQ(Get(url).Status(), 404) << url;
    // The address is built from the secure endpoint by hand, because Resolve would send the game's
    // mail address to the other side, the one that does answer it.
    EXPECT_EQ(
        Wait(Http::Post(server_->Endpoints().secure + "/post/", MailRequest(kRandomId), "application/json")).Status(),
        404);
}

TEST_F(BuiltInServerTest, RaidDamageCountsAgainstTheDragon) {
    Run();
    // A second player, with an id of the same 64 characters in length.
    std::string other(64, 'b');
    // Running totals, in any order: the largest of each player counts.
    for (std::string message : {kRandomId + "-Dhunter,1000,<b>Rex</b>", kRandomId + "-Dhunter,1500,<b>Rex</b>",
                                other + "-Dhunter,700,Mira,the,Bold", kRandomId + "-Dhunter,1200,<b>Rex</b>",
                                other + "-Dhunter,lots,Mira", other + "-Thunter,9000,Mira"})
        EXPECT_EQ(Get("https://127.0.0.1/achieve/" + message).Status(), 200) << message;
    // Rex counts with 1500, although 1200 came later, and Mira with 700: 20000 - 1500 - 700 =
    // 17800. Adding up the messages instead would give a far lower number.
    EXPECT_EQ(Get("http://127.0.0.1:55555/dragon_hunter2020/remain-hp").Body(), "20000,17800,2500");
    std::string ranking = Get("http://127.0.0.1:55555/dragon_hunter2020/ranking").Body();
    // Names come from players and go into a page, so their angle brackets must arrive as entities,
    // not as tags.
    auto rex = ranking.find("<td>&lt;b&gt;Rex&lt;/b&gt;</td><td>1500</td>");
    auto mira = ranking.find("<td>Mira,the,Bold</td><td>700</td>");
    ASSERT_NE(rex, std::string::npos) << ranking;
    ASSERT_NE(mira, std::string::npos) << ranking;
    EXPECT_LT(rex, mira);

    // 99999 is more than the dragon has, and what is left stops at 0 instead of going negative.
    Get("https://127.0.0.1/achieve/" + other + "-Dhunter,99999,Mira");
    EXPECT_EQ(Get("http://127.0.0.1:55555/dragon_hunter2020/remain-hp").Body(), "20000,0,2500");
}

TEST_F(BuiltInServerTest, BrokenDataIsAServerErrorInTheLog) {
    Run();
    std::vector<std::string> lines;
    // The server's own lines; the request's own log is the client's.
    int token = Engine::Log::AddListener([&](Engine::Log::Level, std::string_view text) {
        if (text.starts_with("server: ")) lines.emplace_back(text);
    });
    Engine::Files::Replace(folder_ / "data" / "event" / "schedule.json", R"({"events": [{"eventName": "A"}]})");
    Engine::Files::Replace(folder_ / "data" / "dragon_hunter2020" / "dragon.json", R"({"maxHP": -1})");
    EXPECT_EQ(Get("https://127.0.0.1/event/v2.html").Status(), 500);
    EXPECT_EQ(Get("http://127.0.0.1:55555/dragon_hunter2020/remain-hp").Status(), 500);
    Get("https://127.0.0.1/achieve/" + kRandomId + "-Start");
    PostMail(MailRequest(kRandomId));
    // Pump runs before the listener is removed, so that lines the server still holds can reach the
    // list.
    server_->Pump();
    Engine::Log::RemoveListener(token);

    auto logged = [&](std::string_view part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](auto& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(logged("\"from\" is missing"));
    EXPECT_TRUE(logged("dragon_hunter2020/dragon.json"));
    // The log shows the path only up to the id, then dots, and gives the size of the body instead
    // of its content.
    EXPECT_TRUE(logged("GET /achieve/... -> 200, 2 bytes"));
    EXPECT_TRUE(logged("POST /post/ -> 200"));
    // The id was sent twice, once in the achievement's address and once inside the mail request,
    // and neither may show it in the log.
    EXPECT_FALSE(logged(kRandomId)) << "the random id reached the log";
    EXPECT_FALSE(logged("Welcome")) << "a body reached the log";
}

TEST_F(BuiltInServerTest, StopsAndRefusesAShortKey) {
    Run();
    // The address is taken while the server runs, to be tried again once it has stopped.
    std::string seedUrl = server_->Endpoints().secure + "/data/seed";
    server_->Stop();
    EXPECT_FALSE(server_->IsRunning());
    // A connection failure, not an error status: nobody listens at the address any more.
    EXPECT_TRUE(Wait(Http::Get(seedUrl)).IsConnectionFailure());
    // Stopping twice has to be harmless, since a caller may stop a server that is then destroyed.
    server_->Stop();
    // Frames after the server has gone no longer reach it.
    server_.reset();
    Engine::World::Get().Frame(1.0 / 30);

    // The constructor accepts the short key; only Start throws, and it leaves the server not
    // running.
    BuiltInServer keyless(ServerOptions{folder_ / "data", {}, {}, "short", {}});
    EXPECT_THROW(keyless.Start(), std::invalid_argument);
    EXPECT_FALSE(keyless.IsRunning());
}

TEST_F(BuiltInServerTest, DamagedStateIsNamedAndLeftAsItIs) {
    fs::path state = folder_ / "server.json";
    Engine::Files::Replace(state, "{\"mail\": [");
    std::vector<std::string> errors;
    // The listener is added before Run, because the state file is read while the server starts.
    int token = Engine::Log::AddListener([&](Engine::Log::Level level, std::string_view text) {
        if (level == Engine::Log::Level::Error) errors.emplace_back(text);
    });
    Run(state);
    Engine::Log::RemoveListener(token);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(state.string()), std::string::npos) << errors[0];
    // The run goes on from nothing, and the file stays for someone to look at.
    EXPECT_NE(PostMail(MailRequest(kRandomId)).Body(), "no-mail");
    // The second request is refused from memory alone. The last check shows that even a delivery
    // does not overwrite the damaged file.
    EXPECT_EQ(PostMail(MailRequest(kRandomId)).Body(), "no-mail");
    EXPECT_EQ(Engine::Files::Read(state), "{\"mail\": [");
}
