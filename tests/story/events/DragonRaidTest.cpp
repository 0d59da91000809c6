/*
 * Checks a raid event in which won battles fill a gauge and a dragon's hit points come from the
 * server. Some tests call pure functions on their own; those on the EventTest fixture also work
 * with stored progress and totals, a sender that records messages and a list of toasts. Near the
 * end a map scene is set up for a landing that fails, and the address that carries a message is
 * built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "online/NetAchieve.h"
#include "platform/map/MapFeature.h"
#include "platform/physics/BoxCollider.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "story/events/EventTest.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using EventTesting::EventTest;
using Raid = Quarn::GameEvent::DuvevaDerovaz2020;
using Info = Raid::DragonHPInfo;
using testing::ElementsAre;

TEST(DragonRaid, GaugeNumCountsTheBattlesLeftPlusOne) {
    struct Case {
        Info info;
        int gauges;
    };
    // Whole division plus one: 5000 / 2000 is 2, so 3 gauges. Nothing left, or less than one
    // battle's worth, still gives 1, and a battle worth 0 gives 1 without dividing.
    for (auto [info, gauges] : {Case{{20000, 5000, 2000}, 3},
                                {{20000, 0, 2000}, 1},
                                {{20000, 20000, 2500}, 9},
                                {{20000, 1999, 2000}, 1},
                                {{20000, 5000, 0}, 1}})
        EXPECT_EQ(Raid::GaugeNum(info), gauges) << info.remainHP << " / " << info.oneBattleHP;
}

TEST(DragonRaid, TheServersReplyIsThreeWholeNumbers) {
    EXPECT_EQ(Raid::ParseHPInfo("20000,5000,2500"), (Info{20000, 5000, 2500}));
    // A negative number is accepted, and so are spaces around the numbers and a line end after
    // them.
    EXPECT_EQ(Raid::ParseHPInfo("20000,-40,2500\r\n"), (Info{20000, -40, 2500}));
    EXPECT_EQ(Raid::ParseHPInfo(" 1, 2 ,3"), (Info{1, 2, 3}));
    // 99999999999 is too large for a 32-bit int, and the comma that ends the last entry opens a
    // fourth, empty field.
    for (const char* bad : {"", "1,2", "1,2,3,4", "1,,3", "a,b,c", "1.5,2,3", "99999999999,1,1", "<html>", "1,2,3,"})
        EXPECT_FALSE(Raid::ParseHPInfo(bad)) << "'" << bad << "'";
}

TEST(DragonRaid, TheDragonIsAnEnemyOfItsOwn) {
    // The text is compared whole, so the order of the keys counts, and the hit points travel as a
    // string like the other numbers.
    EXPECT_EQ(Raid::MakeParamJson(2500),
              R"({"rarity":"1000","alive":"1","level":"7","attack":"12","maxhp":"2500","type":"ancient_dragon",)"
              R"("modelpath":"Prefabs/Enemy/EventAncientRedDragon",)"
              R"("attribute":{"ice":"150","slash":"80","fire":"50","wind":"80"},"name":"ancient_red_dragon"})");
}

TEST_F(EventTest, EveryWonBattleFillsTheGaugeUntilTheDragonIsFought) {
    EXPECT_EQ(Raid::GetProgress(), Raid::Progress::start) << "a player who never joined";
    // Ten wins make a full gauge, so nine give 0.9.
    for (int i = 0; i < 9; ++i) Raid::OnDefeatEnemy();
    EXPECT_FLOAT_EQ(Raid::GetDragonGaugeRate(), 0.9f);
    Raid::OnDefeatEnemy();
    EXPECT_FLOAT_EQ(Raid::GetDragonGaugeRate(), 1.0f);
    Raid::OnDefeatEnemy();
    EXPECT_GT(Raid::GetDragonGaugeRate(), 1.0f) << "a full gauge still counts";
    Raid::ResetDragonGauge();
    EXPECT_EQ(Raid::GetDragonGauge(), 0);

    Raid::SetProgress(Raid::Progress::join);
    EXPECT_EQ(Raid::GetProgress(), Raid::Progress::join);
    // The join step is stored as 100 in an ordinary flag; -1 would show that the flag was never
    // written.
    EXPECT_EQ(Flag::TryGetValue(Raid::EvnetProgressFlag, -1), 100);
}

TEST_F(EventTest, TheTotalDamageOnlyGrowsAndKeepsWhatWouldOverflow) {
    Raid::AddTotalDamage(2500);
    Raid::AddTotalDamage(1200);
    EXPECT_EQ(Raid::GetTotalDamage(), 3700);
    // 3700 + INT_MAX does not fit an int, so this addition is dropped whole instead of being cut
    // down to the largest value.
    Raid::AddTotalDamage(INT_MAX);
    EXPECT_EQ(Raid::GetTotalDamage(), 3700);
}

TEST_F(EventTest, TheTotalGoesToTheServerWithTheNicknameAndThePlayerHearsHowItWent) {
    Utility::SetNickname("Mira, the bold");
    Raid::AddTotalDamage(2500);
    Raid::SubmitTotalDamage();
    ASSERT_EQ(sender_->sent.size(), 1u);
    // The nickname comes last, so a comma inside it does not shift the fields before it.
    EXPECT_EQ(sender_->sent[0].message, "Dhunter,2500,Mira, the bold");
    // The recorded callbacks let the test play the server's answer itself.
    sender_->sent[0].onSuccess("ok");
    EXPECT_THAT(toasts_->texts, ElementsAre(Term("Event/success_submit_total_damage")));

    toasts_->texts.clear();
    Raid::SubmitTotalDamage();
    // The sender tries five times; the player is told once.
    for (int attempt = 0; attempt < 5; ++attempt) sender_->sent[1].onFailure();
    EXPECT_THAT(toasts_->texts,
                ElementsAre(Term("Event/failed_submit_total_damage"), Term("Event/you_can_retry_from_event_menu")));
    EXPECT_EQ(Raid::GetTotalDamage(), 2500) << "the total stays stored";
}

TEST_F(EventTest, AwayFromTheMapNoDragonIsMadeButItsHitPointsAreKept) {
    EXPECT_FALSE(Raid::OnMap());
    EXPECT_EQ(Raid::TryCreateEnemy({20000, 5000, 2500}), nullptr);
    // The numbers are kept although no dragon was made, and GaugeNum without an argument reads
    // them: 5000 / 2500 + 1 is 3.
    EXPECT_EQ(Raid::MyDragonHpInfo, (Info{20000, 5000, 2500}));
    EXPECT_EQ(Raid::GaugeNum(), 3);
}

}  // namespace

namespace {

TEST_F(EventTest, ADragonCalledOverWaterLandsNowhereAndLeavesTheSummonedBoss) {
    // An empty scene under the map's name is enough for OnMap.
    Engine::World::Get().RegisterScene(std::string(G::MapSceneName), [](Engine::Scene&) {});
    Engine::World::Get().LoadSceneNow(std::string(G::MapSceneName));
    ASSERT_TRUE(Raid::OnMap());
    Engine::Object::Create("Manager").AddComponent<MapItemGen>();
    MapItemGen::InitMapObjectTable();
    MapItemGen::InsertMapObject(0.0f, 0.0f, R"({"alive":"1"})", "level_boss", 1, MapItemGen::kNeverExpire);
    // A lake where the dragon would land, 75 m east of the avatar.
    const glm::vec3 avatar = MapItemGen::AvatarPosition();
    Engine::Object& lake = Engine::Object::Create("lake", &Engine::Object::Create("Water"));
    lake.SetPosition({avatar.x + 75.0f, 0.0f, avatar.z});
    lake.AddComponent<Engine::Map::MapFeature>("water", "water", Engine::Map::FeatureGroup::Water);
    lake.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(20.0f, 0.1f, 20.0f));

    // A landing that fails must not cost the player the boss already there: the row inserted
    // above, which does not expire, has to be counted still.
    EXPECT_EQ(Raid::TryCreateEnemy({20000, 5000, 2500}), nullptr);
    EXPECT_EQ(DBHelper::Count(DBHelper::MapDBPath(), "select count(*) from map_object where type = 'level_boss'", {}),
              1);
}

TEST(DragonRaid, ANicknameTravelsAsDataAndCannotChangeTheAddress) {
    NetAchieve::SetURL("http://127.0.0.1:1/achieve/");
    // Percent encoding keeps the slashes, the ? and the # of the nickname inside the last path
    // segment, where they would otherwise start a new segment, a query or a fragment. The
    // character 竜 becomes its three UTF-8 bytes.
    EXPECT_EQ(NetAchieve::MessageUrl("r1d", "Dhunter,2500,Mi ra/../?x#竜"),
              "http://127.0.0.1:1/achieve/r1d-Dhunter%2C2500%2CMi%20ra%2F..%2F%3Fx%23%E7%AB%9C");
    // The address is static, so it is taken back before other tests run.
    NetAchieve::SetURL(std::nullopt);
}

}  // namespace
