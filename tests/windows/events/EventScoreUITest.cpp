/*
 * Drives the event score window through its buttons and through the callbacks of the web requests
 * it makes, then checks the toasts, the sent messages and the raid's progress. The fixture puts
 * recorders in place of the push and toast services, so a test taps and reads back what was said
 * or sent. Replies are played by hand: a test finds the request object in the world and calls its
 * text or error callback, which lets it check the window before, during and after the connection.
 * Progress and gauge are set before the window opens, because the hit point request already exists
 * once Open returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/G.h"
#include "app/net/EasyWebRequester.h"
#include "battle/BattleManager.h"
#include "dialogs/DialogTestSupport.h"
#include "platform/html/Browser.h"
#include "platform/map/MapFeature.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "story/events/EventTest.h"
#include "windows/events/EventScoreUI.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using Raid = Quarn::GameEvent::DuvevaDerovaz2020;
using testing::ElementsAre;

class EventScoreUITest : public Quarn::Dialogs::Testing::DialogTest {
  protected:
    // The data folder is switched to the temporary one before the flag table is created, so that
    // the database path is asked for with the switch already in place.
    void SetUp() override {
        DialogTest::SetUp();
        Engine::Paths::SetDataDir(dir_.Path());
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Engine::Object& fakes = Engine::Object::Create("ServerAndToasts");
        sender_ = &fakes.AddComponent<EventTesting::Sender>();
        toasts_ = &fakes.AddComponent<EventTesting::Toasts>();
        Locator::ProvideIPushAchieve(sender_);
        Locator::ProvideItoast(toasts_);
        Utility::SetNickname("Mira");
        // The schedule is shared state that outlives a test, so an event left over from another
        // one would change which buttons show.
        GameEvent::ForgetSchedule();
        RegisterEventScoreWindow();
    }
    // Each call makes a further window and leaves earlier ones alone. The component is
    // dereferenced unchecked, so the template has to carry an EventScoreUI.
    EventScoreUI& Open() {
        Engine::Object& window = Make(EventScoreUI::kTemplatePath);
        return *window.GetComponent<EventScoreUI>();
    }
    // Searches the world anew on each call, so the list grows as windows ask. The world owns the
    // requests; the pointers are only borrowed.
    static std::vector<EasyWebRequester*> Requests() {
        return Engine::World::Get().FindObjectsOfType<EasyWebRequester>(true);
    }
    static std::string Term(std::string_view term) { return Utility::Translate(term, true); }
    // The gauge is added to, not set: on the fresh database Join(9) means nine wins, and a second
    // Join would add to them.
    void Join(int gauge) {
        Raid::SetProgress(Raid::Progress::join);
        Raid::AddDragonGauge(gauge);
    }
    // Gives an empty text when nothing was said, so a missing toast fails the comparison instead
    // of reading the back of an empty vector.
    std::string LastToast() const { return toasts_->texts.empty() ? "" : toasts_->texts.back(); }

    TempFolder dir_;
    EventTesting::Sender* sender_ = nullptr;
    EventTesting::Toasts* toasts_ = nullptr;
};

// Join is not called here, so both buttons must answer with the same toast and no request may go
// out.
TEST_F(EventScoreUITest, ANewHunterIsPointedToTheSoldierAndCannotCallTheDragon) {
    EventScoreUI& ui = Open();
    EXPECT_EQ(ui.scoreText->GetText(), Term("etc/total_damage_you_deal") + "\n0");
    EXPECT_TRUE(ui.eventGuideArrow);
    EXPECT_TRUE(Requests().empty());
    TapOn(ui.Owner(), "CreateEnemyButton");
    EXPECT_EQ(LastToast(), Term("Event/you_need_more_progress"));
    TapOn(ui.Owner(), "RankingButton");
    EXPECT_EQ(LastToast(), Term("Event/you_need_more_progress"));
}

// Nine of the ten wins fill the gauge to 9 / 10 = 0.9. One short of full, the window must not
// connect at all.
TEST_F(EventScoreUITest, NineWinsOfTenAskNothingOfTheServerAndRefuseTheCall) {
    Join(9);
    Raid::AddTotalDamage(1234);
    EventScoreUI& ui = Open();
    EXPECT_FALSE(ui.eventGuideArrow) << "joined: the pointer is gone";
    EXPECT_EQ(ui.scoreText->GetText(), Term("etc/total_damage_you_deal") + "\n1234");
    EXPECT_FLOAT_EQ(ui.coloredImage->FillAmount(), 0.9f);
    EXPECT_FALSE(ui.isConnectionStart);
    EXPECT_TRUE(Requests().empty());
    TapOn(ui.Owner(), "CreateEnemyButton");
    EXPECT_EQ(LastToast(), Term("Event/you_need_more_battle"));
}

// The second number of the reply decides: 0 turns the progress to win, while the 5000 of the
// landing test lets the call go on to its map checks.
TEST_F(EventScoreUITest, AFullGaugeAsksForTheHitPointsAndADefeatedDragonIsNotCalled) {
    Join(10);
    EventScoreUI& ui = Open();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0]->Url(), Raid::RemainHPURL());
    EXPECT_EQ(Requests()[0]->RetryCount(), 3);
    TapOn(ui.Owner(), "CreateEnemyButton");
    EXPECT_EQ(LastToast(), Term("etc/now_connecting_wait"));

    // Cleared first, so that the comparison at the end shows that neither the reply nor the tap
    // filled in a dragon.
    Raid::MyDragonHpInfo = {};
    Requests()[0]->ResponseTextCallBack()("20000,0,2500");
    EXPECT_EQ(Raid::GetProgress(), Raid::Progress::win);
    TapOn(ui.Owner(), "CreateEnemyButton");
    EXPECT_EQ(LastToast(), Term("Event/success_defeat_dragon"));
    EXPECT_EQ(Raid::MyDragonHpInfo, Raid::DragonHPInfo{}) << "no dragon was made";
}

TEST_F(EventScoreUITest, ADragonThatCannotLandIsRefusedAndTheWindowStays) {
    Join(10);
    EventScoreUI& ui = Open();
    Requests()[0]->ResponseTextCallBack()("20000,5000,2500");
    // Away from the map the call is refused at once.
    TapOn(ui.Owner(), "CreateEnemyButton");
    EXPECT_EQ(LastToast(), Term("etc/check_at_map"));

    // The scene is registered with an empty builder, so what stands on the map is what the test
    // creates next.
    Engine::World::Get().RegisterScene(std::string(G::MapSceneName), [](Engine::Scene&) {});
    Engine::World::Get().LoadSceneNow(std::string(G::MapSceneName));
    // The new scene has lost the old one's objects: the toasts are caught afresh.
    toasts_ = &Engine::Object::Create("Toasts").AddComponent<EventTesting::Toasts>();
    Locator::ProvideItoast(toasts_);
    MapItemGen::InitMapObjectTable();
    Engine::Object::Create("Manager").AddComponent<MapItemGen>();
    EventScoreUI& onMap = Open();
    Requests().back()->ResponseTextCallBack()("20000,5000,2500");
    const glm::vec3 avatar = MapItemGen::AvatarPosition();
    Engine::Object& lake = Engine::Object::Create("lake", &Engine::Object::Create("Water"));
    // Placed relative to the avatar, 75 units along x at the same z, so the water lies in the same
    // spot for the landing check wherever the avatar stands.
    lake.SetPosition({avatar.x + 75.0f, 0.0f, avatar.z});
    lake.AddComponent<Engine::Map::MapFeature>("water", "water", Engine::Map::FeatureGroup::Water);
    lake.AddComponent<Engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(20.0f, 0.1f, 20.0f));
    TapOn(onMap.Owner(), "CreateEnemyButton");
    EXPECT_EQ(LastToast(), Term("Event/dragon_cannot_land"));
    EXPECT_FALSE(onMap.Owner().IsDestroyed()) << "the window stays open for another try";
}

// Text that cannot be read must not pass for 0 hit points, which would hand the player a win. The
// progress therefore has to stay at join.
TEST_F(EventScoreUITest, AReplyThatIsNoHitPointsCountsAsAFailedConnection) {
    Join(10);
    EventScoreUI& ui = Open();
    Requests()[0]->ResponseTextCallBack()("<html>maintenance</html>");
    EXPECT_TRUE(ui.isConectioFailed);
    TapOn(ui.Owner(), "CreateEnemyButton");
    EXPECT_EQ(LastToast(), Term("etc/server_connection_failed"));
    EXPECT_EQ(Raid::GetProgress(), Raid::Progress::join);
}

TEST_F(EventScoreUITest, AnErrorStatusRefusesTheCallUntilTheWindowOpensAgain) {
    Join(10);
    Engine::Handle<Engine::Object> window(Open().Owner());
    Requests()[0]->ErrorResponseCallBack()(503);
    TapOn(*window, "CreateEnemyButton");
    EXPECT_EQ(LastToast(), Term("etc/server_connection_failed"));
    // Switching the same object off and on repeats the opening steps: the failure mark is cleared
    // and a second request is made. The first request is still in the world, hence the count of 2.
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_FALSE(window->GetComponent<EventScoreUI>()->isConectioFailed);
    EXPECT_EQ(Requests().size(), 2u) << "opened again, it asks again";
}

// The reply carries 0 hit points, which would mean a win if the window still listened. The request
// pointer is taken before closing and used after it, so the test relies on the request outliving
// the window.
TEST_F(EventScoreUITest, AReplyAfterTheWindowClosedChangesNothing) {
    Join(10);
    EventScoreUI& ui = Open();
    EasyWebRequester* request = Requests()[0];
    TapOn(ui.Owner(), "CloseButton");
    Frame();
    request->ResponseTextCallBack()("20000,0,2500");
    EXPECT_EQ(Raid::GetProgress(), Raid::Progress::join);
}

// Three wins are enough here: sending the damage does not wait for a full gauge. The message holds
// a tag, the total damage and the nickname from SetUp.
TEST_F(EventScoreUITest, TheTotalDamageCanBeSentAgainFromTheWindow) {
    Join(3);
    Raid::AddTotalDamage(4800);
    EventScoreUI& ui = Open();
    TapOn(ui.Owner(), "SubmitDamageButton");
    EXPECT_THAT(sender_->Messages(), ElementsAre("Dhunter,4800,Mira"));
    EXPECT_EQ(LastToast(), Term("etc/posting"));
}

TEST_F(EventScoreUITest, TheContestScoreButtonShowsOnlyWhileTheContestRuns) {
    EXPECT_FALSE(Open().postScoreButton->ActiveSelf());
    // The span runs from 0 to 4102444800 in Unix seconds, the start of the year 2100, so the
    // contest is on for any present clock.
    GameEvent::TakeSchedule(EventTesting::Schedule("TreasureHunterContest2019", 0, 4102444800));
    EventScoreUI& ui = Open();
    ASSERT_TRUE(ui.postScoreButton->ActiveSelf());
    // Written after the window opened, yet the message carries 12: the score is read when the
    // button is tapped.
    Flag::UpdateOrInsertValue("Event,TreasureHunterContest2019,2026,2,9", 12);
    Engine::Handle<Engine::Object> window(ui.Owner());
    TapOn(*window, "PostScoreButton");
    EXPECT_THAT(sender_->Messages(), ElementsAre("Thunter,12,Mira"));
    Frame();
    EXPECT_FALSE(window) << "posting closes the window";
    // The failure arrives when the window is already gone, so its toast must not depend on the
    // window.
    sender_->sent[0].onFailure();
    EXPECT_EQ(LastToast(), Term("etc/fail2post"));
    GameEvent::ForgetSchedule();
}

}  // namespace

namespace {

// The ranking comes from the side server and the help page from the main one. The language changes
// between the two taps, and the help address follows it into the jp folder.
TEST_F(EventScoreUITest, AJoinedHunterOpensTheRankingAndTheHelpPageInTheBrowser) {
    Engine::Browser::SetRecording(true);
    Engine::Browser::ClearRecorded();
    G::SetBuiltInServerDomain("127.0.0.1:4000");
    G::SetBuiltInSideServerDomain("127.0.0.1:4001");
    Join(0);
    EventScoreUI& ui = Open();
    TapOn(ui.Owner(), "RankingButton");
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    TapOn(ui.Owner(), "DetailButton");
    EXPECT_THAT(Engine::Browser::Recorded(),
                ElementsAre("http://127.0.0.1:4001/dragon_hunter2020/ranking",
                            "http://127.0.0.1:4000/ingamehelp/html/jp/tutorial/dragon-hunter-event.html"));
    // Domains and recording are global and would leak into later tests. The check above is an
    // EXPECT, so these lines run even when it fails.
    G::SetBuiltInServerDomain("");
    G::SetBuiltInSideServerDomain("");
    Engine::Browser::SetRecording(false);
}

}  // namespace

namespace {

// The battle manager is provided before the window opens, so that the window can subscribe to it.
// The handle turns empty once the window is destroyed, which a plain reference could not show.
TEST_F(EventScoreUITest, ABattleThatStartsClosesTheWindow) {
    auto& battle = Engine::Object::Create("BattleManager").AddComponent<BattleManager>();
    Locator::ProvideBattleManager(&battle);
    Frame();
    Engine::Handle<Engine::Object> window(Open().Owner());
    EXPECT_EQ(battle.OnStartBattleNotify.Count(), 1u);
    battle.OnStartBattleNotify.Notify();
    Frame();
    EXPECT_FALSE(window);
    EXPECT_EQ(battle.OnStartBattleNotify.Count(), 0u) << "the window leaves no listener behind";
}

}  // namespace
