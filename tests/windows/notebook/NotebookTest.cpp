/*
 * Runs the notebook's quest pages, quest badge, seed rows and walking log, the quest parts against
 * real tables in a temporary folder. A quest test usually adds its quests, opens the window
 * through Open() and then calls the button handlers directly, reading labels, active flags,
 * recorded toasts and quest states. The quest manager is used through static calls and outlives a
 * single test, so the fixture resets it on both sides. The seed and walking tests need no quest
 * tables and stand outside the fixture.
 */
#include <gtest/gtest.h>

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/registry/IToast.h"
#include "app/status/RepositoryLocator.h"
#include "dialogs/DialogTestSupport.h"
#include "items/Storage.h"
#include "platform/core/Paths.h"
#include "platform/io/TempFolder.h"
#include "platform/ui/Label.h"
#include "story/quests/QuestManager.h"
#include "windows/notebook/NoteUI.h"
#include "windows/notebook/QuestUI.h"
#include "windows/notebook/SeedInfoUI.h"
#include "windows/notebook/WalkingLogUI.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using Quarn::Quest::Quest;
using Quarn::Quest::QuestManager;
using Cond = Quest::ConditionType;

// Keeps messages instead of drawing them. Both overloads append to the same list, so texts.back()
// is the latest message whichever one was called; the float is dropped.
struct NoteToast final : Engine::Component, IToast {
    std::vector<std::string> texts;
    void AddText(const std::string& text) override { texts.push_back(text); }
    void AddText(const std::string& text, float) override { texts.push_back(text); }
};

// The notebook in a scene without a map, over a fresh data folder with the quest table.
class NotebookTest : public Quarn::Dialogs::Testing::DialogTest {
  protected:
    // The order matters: the folders are set before the first database path is asked for, the
    // tables are created before the repository and the quest manager use them, and the toast
    // recorder is provided before a window can send a message.
    void SetUp() override {
        DialogTest::SetUp();
        Engine::Paths::SetDataDir(dir_.Path());
        Engine::Paths::SetContentRoot(std::filesystem::path(HM_SOURCE_DIR) / "content");
        DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
        Storage::CreateStorageTable();
        Quarn::ServiceLocator::RepositoryLocator::GetIntStatusRepository().PrepareForFirstUse();
        QuestManager::TryCreateDB();
        QuestManager::Reset();
        toast_ = &Engine::Object::Create("Toasts").AddComponent<NoteToast>();
        Locator::ProvideItoast(toast_);
        RegisterNotebookWindow();
    }
    void TearDown() override {
        QuestManager::Reset();
        DialogTest::TearDown();
    }

    // The name is the key the tests look quests up by; the visible title is "Title " plus that
    // name. Condition values are passed as text, numbers included, and there is no reward, so
    // claiming adds nothing to the inventory.
    static void AddQuest(const std::string& name, Cond type, Quarn::Quest::QuestDict condition) {
        Quest::GenGeneralQuest(name, type, condition, Quest::RewardType::none, {},
                               {{"main_title", "Errand"}, {"quest_title", "Title " + name}, {"description", "Do it."}});
    }
    QuestUI& Open() {
        // Init() runs before the window is built, so quests added before Open() are in its first
        // list. The tutorial quest tutorial_check_questmenu is there without a test adding it,
        // which makes the list one longer than the number of AddQuest calls.
        QuestManager::Init();
        Engine::Object& note = Make(NoteUI::kTemplatePath);
        return *note.GetComponentInChildren<QuestUI>(true);
    }
    static std::string TextOf(Engine::Object* o) {
        auto* label = o ? o->GetComponentInChildren<Engine::Ui::Label>(true) : nullptr;
        return label ? label->GetText() : "<none>";
    }
    static int ShownRows(QuestUI& ui) {
        int n = 0;
        // The rows are frames that get switched on and off, so the length of the list says nothing
        // about how many quests are shown; the active ones have to be counted.
        for (auto& row : ui.questFrameList) n += row->ActiveSelf() ? 1 : 0;
        return n;
    }

    TempFolder dir_;
    NoteToast* toast_ = nullptr;
};

TEST_F(NotebookTest, ElevenQuestsPageByFives) {
    // With the notebook's own tutorial, eleven quests in all.
    for (int i = 0; i < 10; ++i) AddQuest("q" + std::to_string(i), Cond::none, {});
    QuestUI& ui = Open();
    struct Page {
        const char* label;
        int rows;
        bool previous, next;
    };
    // Eleven quests at five a page give 5 + 5 + 1 rows. The label counts pages from 1, while
    // CurrentPage() counts from 0.
    const Page pages[] = {{"1 / 3", 5, false, true}, {"2 / 3", 5, true, true}, {"3 / 3", 1, true, false}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.label);
        EXPECT_EQ(TextOf(ui.pageText.Get()), page.label);
        EXPECT_EQ(ShownRows(ui), page.rows);
        EXPECT_EQ(ui.previousButton->ActiveSelf(), page.previous);
        EXPECT_EQ(ui.nextButton->ActiveSelf(), page.next);
        // This is also pressed on the last page: the third call must change nothing, which is why
        // the page index is still 2 after the loop.
        ui.NextButton();
    }
    EXPECT_EQ(ui.CurrentPage(), 2) << "no page after the last";
    EXPECT_EQ(QuestUI::CalcMaxPage(11), 3);
}

TEST_F(NotebookTest, AnEmptyListShowsOnePageAndNoRows) {
    QuestUI& ui = Open();
    // Cancelling the tutorial quest empties the list after the window was built, so BuildList() is
    // called to show it. The page count must not drop to 0: an empty list still reads "1 / 1".
    QuestManager::CancelQuest("tutorial_check_questmenu");
    ui.BuildList();
    EXPECT_EQ(TextOf(ui.pageText.Get()), "1 / 1");
    EXPECT_EQ(ShownRows(ui), 0);
    EXPECT_FALSE(ui.previousButton->ActiveSelf());
    EXPECT_FALSE(ui.nextButton->ActiveSelf());
}

TEST_F(NotebookTest, AQuestsPageTellsItsProgressAndOffersWhatItAllows) {
    AddQuest("walk", Cond::walk_distance, {{"num", "800"}});
    AddQuest("bring", Cond::submit_item, {{"item", "stone"}, {"num", "2"}});
    QuestUI& ui = Open();
    // This follows Open() because the walked distance goes to quests that Init() has made active.
    // Of the 800 m asked for, 120 are walked, so the page must name the remaining 680.
    QuestManager::CheckDistance(120.0f);
    // Finds a quest's row on the current page by name, so the test does not depend on the list's
    // order. Three quests fit on one page of five; -1 means the name is not shown.
    auto row = [&](const std::string& name) {
        for (int r = 0; r < QuestUI::QuestFrameNum; ++r)
            if (ui.FrameName(r) == name) return r;
        return -1;
    };
    ui.OnDetailButton(row("walk"));
    const std::string description = TextOf(ui.detailPanel->FindDeep("DescriptionText"));
    EXPECT_NE(description.find("Do it.\n\n"), std::string::npos) << description;
    EXPECT_NE(description.find(" 680 \tm"), std::string::npos) << description;
    EXPECT_TRUE(ui.questCancelButton->ActiveSelf()) << "a merchant's quest may be given up";
    EXPECT_FALSE(ui.itemSubmitButton->ActiveSelf());
    ui.OnDetailCheckButton();

    // One stone of two: nothing to hand over yet.
    Storage::AddItem2Inventory("stone", "{}", 1);
    ui.OnDetailButton(row("bring"));
    EXPECT_FALSE(ui.itemSubmitButton->ActiveSelf());
    ui.OnDetailCheckButton();

    ui.OnDetailButton(row("tutorial_check_questmenu"));
    EXPECT_FALSE(ui.questCancelButton->ActiveSelf()) << "the notebook's own quests stay";
    EXPECT_EQ(TextOf(ui.checkButton.Get()), "OK");
    // Confirming the tutorial's page is what fulfils it: its state becomes clear, and its row then
    // offers the claim.
    ui.OnDetailCheckButton();
    EXPECT_EQ(QuestManager::GetActiveQuestByName("tutorial_check_questmenu")->Status(), Quest::QuestStatus::clear);
    EXPECT_EQ(TextOf(ui.questFrameList[static_cast<std::size_t>(row("tutorial_check_questmenu"))]->FindDeep("Button")),
              "Claim");
}

TEST_F(NotebookTest, HandingOverTakesTheItemsAndClearsTheQuest) {
    AddQuest("bring", Cond::submit_item, {{"item", "wood"}, {"num", "1"}});
    Storage::AddItem2Inventory("wood", "{}", 1);
    QuestUI& ui = Open();
    // The list holds two quests, this one and the tutorial, so if row 0 is not "bring", row 1 is.
    const int r = ui.FrameName(0) == "bring" ? 0 : 1;
    ui.OnDetailButton(r);
    ASSERT_TRUE(ui.itemSubmitButton->ActiveSelf());
    // Handing over moves the quest to clear but does not end it. It keeps its row until the reward
    // is claimed below, which is a separate step even when the reward is none.
    ui.OnItemSubmitButton();
    EXPECT_EQ(Storage::CountItemByName("wood", Storage::DefaultStoragePlace), 0);
    EXPECT_EQ(QuestManager::GetActiveQuestByName("bring")->Status(), Quest::QuestStatus::clear);
    // The reward (none) ends it, and the list goes on without it.
    ui.OnDetailButton(r);
    EXPECT_EQ(TextOf(ui.checkButton.Get()), "Claim reward");
    ui.OnDetailCheckButton();
    // The state is read from the table because the claimed quest has left the list: its record
    // stays with status "end", and the one row still shown is the tutorial.
    EXPECT_EQ(DBHelper::Read(DBHelper::QuestDBPath(), "select status from quest where name = 'bring'"),
              std::vector<std::string>{"end"});
    EXPECT_EQ(ShownRows(ui), 1);
}

TEST_F(NotebookTest, AGateBossIsSummonedOnlyOnTheMap) {
    Quest::GenGeneralQuest(
        "gate", Cond::win_enemy,
        {{"enemy_type", "tree_guard"}, {"rarity", "0"}, {"num", "1"}, {"uniq_name", "boss_tree_guard"}},
        Quest::RewardType::none, {}, {{"quest_title", "Gate"}});
    QuestUI& ui = Open();
    ui.OnDetailButton(ui.FrameName(0) == "gate" ? 0 : 1);
    EXPECT_EQ(TextOf(ui.checkButton.Get()), "Summon");
    // The fixture's scene is not the map, so the summon must be turned down with a message, and
    // the quest must stay at start for another try.
    ui.OnDetailCheckButton();
    // An assertion and not an expectation, since back() on an empty vector is undefined.
    ASSERT_FALSE(toast_->texts.empty());
    EXPECT_EQ(toast_->texts.back(), Engine::Localization::Translate("etc/check_at_map"));
    EXPECT_EQ(QuestManager::GetActiveQuestByName("gate")->Status(), Quest::QuestStatus::start);
}

// Without a position the boss has nowhere to stand, and the player is not told it came.
TEST_F(NotebookTest, ABossThatFindsNoGroundIsNotReportedAsSummoned) {
    Engine::World::Get().RegisterScene(std::string(G::MapSceneName), [](Engine::Scene&) {
        Engine::Object::Create("Manager").AddComponent<MapItemGen>();
    });
    Engine::World::Get().LoadSceneNow(std::string(G::MapSceneName));
    // A second recorder is created and provided after the scene is loaded; the test reads this one
    // and not toast_, which was made in the scene before.
    Locator::ProvideItoast(&Engine::Object::Create("Toasts").AddComponent<NoteToast>());
    auto* toast = Engine::World::Get().FindObjectOfType<NoteToast>();
    Quest::GenGeneralQuest(
        "gate", Cond::win_enemy,
        {{"enemy_type", "tree_guard"}, {"rarity", "0"}, {"num", "1"}, {"uniq_name", "boss_tree_guard"}},
        Quest::RewardType::none, {}, {{"quest_title", "Gate"}});
    QuestUI& ui = Open();
    ui.OnDetailButton(ui.FrameName(0) == "gate" ? 0 : 1);
    ui.OnDetailCheckButton();
    ASSERT_FALSE(toast->texts.empty());
    EXPECT_EQ(toast->texts.back(), Engine::Localization::Translate("etc/boss_not_spawned"));
}

TEST_F(NotebookTest, TheBadgeCountsActiveQuestsAndHidesAtNone) {
    QuestManager::Init();
    Engine::Object& note = Make(NoteUI::kTemplatePath);
    NoteUI& ui = *note.GetComponent<NoteUI>();
    EXPECT_TRUE(ui.questCountObj->ActiveSelf());
    EXPECT_EQ(TextOf(ui.questCountObj.Get()), "1");
    // The 5 is not a number of quests: the badge goes from 1 to 2. The window is not reopened, so
    // the badge has to follow the quest manager by itself, here and for the two cancellations
    // below.
    QuestManager::AddGeneralQuest(5);
    EXPECT_EQ(TextOf(ui.questCountObj.Get()), "2");
    QuestManager::CancelQuest(QuestManager::ActiveQuestList().back().Name());
    QuestManager::CancelQuest("tutorial_check_questmenu");
    EXPECT_FALSE(ui.questCountObj->ActiveSelf());
}

TEST(SeedRows, ShowNameGrowthAndDistance) {
    // There is no fixture here, so the terms and the language are set by hand; the expected texts
    // depend on both.
    Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
    Engine::Localization::SetCurrent(Engine::Language::English);
    SeedInfoUI::SeedInfo chest;
    chest.seedType = G::SeedType::chest;
    // Distances go in as metres and come out as kilometres with one decimal: 1234 gives 1.2km, and
    // 50, which is 0.05 km, gives 0.1km. The chest's name is a translated term, while the crop row
    // shows the plain word "crop".
    EXPECT_EQ(SeedInfoUI::RowText(chest, 1234.0),
              Engine::Localization::Translate("Item/chest_seed") + " growing 1.2km");
    SeedInfoUI::SeedInfo odd;
    odd.seedType = G::SeedType::crop;
    odd.isMature = true;
    EXPECT_EQ(SeedInfoUI::RowText(odd, 50.0), "crop grown 0.1km");
    // In the house there is no map to measure on.
    EXPECT_EQ(SeedInfoUI::RowText(odd, std::nullopt), "crop grown");
}

TEST(SeedArrow, PointsTheWayFromNorthClockwise) {
    // The expected angles equal 90 degrees minus atan2(dz, dx): for (5, 0) that is 90 - 0 = 90,
    // for (0, -5) it is 90 + 90 = 180. West comes out as -90, not 270, and a target at the
    // player's own position gives 90.
    for (auto [dx, dz, yaw] : {std::tuple{0.0, 5.0, 0.0f},
                               {5.0, 0.0, 90.0f},
                               {0.0, -5.0, 180.0f},
                               {-5.0, 0.0, -90.0f},
                               {3.0, 3.0, 45.0f},
                               {0.0, 0.0, 90.0f}})
        EXPECT_NEAR(SeedInfoUI::ArrowYaw(dx, dz), yaw, 1e-3) << dx << "," << dz;
}

TEST(WalkingWeek, ListsSevenDaysAndTheTotalOfThoseWalked) {
    const Quarn::Models::Date last(2026, 3, 2);
    // The week is the last day and the six before it, newest first, so it runs from 2026-03-02
    // back across the month's end to 2026-02-24. Days without an entry still get a line with
    // zeros. The 1200 m come to 56.7 kcal and must read 56, not 57.
    const std::string text =
        WalkingLogUI::WeekText(last, {{"2026-03-01", 1000}, {"2026-02-24", 200}, {"2026-02-23", 999}}, 60.0f, "Total");
    // 60 kg x 0.0007875 kcal a metre: 1000 m is 47 kcal, 200 m 9, 1200 m 56; 2026-02-23 is outside the week.
    EXPECT_EQ(text,
              "2026-03-02 0 [m] 0 [kcal]\n"
              "2026-03-01 1000 [m] 47 [kcal]\n"
              "2026-02-28 0 [m] 0 [kcal]\n"
              "2026-02-27 0 [m] 0 [kcal]\n"
              "2026-02-26 0 [m] 0 [kcal]\n"
              "2026-02-25 0 [m] 0 [kcal]\n"
              "2026-02-24 200 [m] 9 [kcal]\n"
              "\nTotal\n1200 [m] 56 [kcal]");
}

TEST(WalkingWeek, NewerStopsAtThisWeek) {
    Engine::World::Get().Reset();
    TempFolder dir;
    Engine::Paths::SetDataDir(dir.Path());
    Engine::Object& o = Engine::Object::Create("Walks");
    auto& ui = o.AddComponent<WalkingLogUI>();
    // Index 0 is this week and older weeks are negative. Next at 0 must stay at 0, so the two
    // steps back end at -2; had it moved to 1, they would end at -1.
    ui.NextButton();
    EXPECT_EQ(ui.Index(), 0);
    ui.BackButton();
    ui.BackButton();
    EXPECT_EQ(ui.Index(), -2);
    // The world is shared by the tests in this program and no fixture clears it here, so the test
    // resets it before and after.
    Engine::World::Get().Reset();
}

}  // namespace
