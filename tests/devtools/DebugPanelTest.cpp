/*
 * Exercises the debug panel's buttons and text helpers, and the spawn grid's seeding, drawing and
 * seed-line parsing. The panel tests derive from the quest fixture, because the buttons write to
 * real tables and report through toasts, so results are read back from the recorded toasts and the
 * databases. The grid tests need no fixture: they call static functions and compare plain values.
 * The language and the random generator are global, so a test that changes the language sets it
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/util/Utility.h"
#include "devtools/DebugSpawnGrid.h"
#include "devtools/DebugUI.h"
#include "items/Storage.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "story/minievents/MiniEventDB.h"
#include "story/quests/QuestTestFixture.h"

using Quarn::Dev::DebugSpawnGrid;
using Quarn::Dev::DebugUI;

namespace {

// The quest service's fresh data folder with the built item catalogue and the mini-event table.
class DebugPanelTest : public QuestTest {
  protected:
    // The base SetUp runs first, since the copy goes into the folder behind dir_. The catalogue is
    // looked for in "content" beside the folder that holds the test binary, and copy_file throws
    // if it is missing there or already present in the target.
    void SetUp() override {
        QuestTest::SetUp();
        const auto built = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
        std::filesystem::copy_file(built / "item_catalog.sqlite", dir_.Path() / "item_catalog.sqlite");
        MiniEventDB::CreateTable();
    }
};

}  // namespace

TEST_F(DebugPanelTest, AMiniEventNameThatNamesNoScenarioToastsAndMakesNothing) {
    // An unknown name, a wrong case, a bare number and a leading space: the lookup must match
    // exactly, without folding case or trimming.
    for (const char* name : {"no_such_event", "PICK_GOLD", "1", " pick_gold"}) {
        EXPECT_EQ(DebugUI::StartMiniEvent(name), nullptr) << name;
        ASSERT_FALSE(toast_->texts.empty()) << name;
        EXPECT_EQ(toast_->texts.back(), "wrong minievent id") << name;
    }
    // The table created in SetUp is still empty, so no refused name left a half-made event behind.
    EXPECT_TRUE(MiniEventDB::LoadAll().empty());
    Engine::Localization::SetCurrent(Engine::Language::Japanese);
    DebugUI::StartMiniEvent("no_such_event");
    EXPECT_EQ(toast_->texts.back(), "そのミニイベントIDはありません") << "in the player's language";
    // The language outlives the test, and later tests in the same process compare English text.
    Engine::Localization::SetCurrent(Engine::Language::English);
}

TEST_F(DebugPanelTest, KillerGemsAreStoredEvenWithoutAWeapon) {
    DebugUI panel;
    EXPECT_THROW(panel.HButton(), std::runtime_error);
    // The three gems are in storage although the button threw, which pins the order inside it:
    // store first, then try the battle that needs a weapon.
    EXPECT_EQ(Storage::CountItemByName("gem_specific_killer", Storage::DefaultStoragePlace), 3);
}

TEST_F(DebugPanelTest, AFailingButtonToastsItsErrorAndTheGameGoesOn) {
    DebugUI::RegisterTemplate();
    Engine::Object* window = Engine::Templates::Instantiate(DebugUI::kTemplatePath);
    ASSERT_NE(window, nullptr);
    window->SetActive(true);
    Engine::Object* button = window->FindDeep("HButton");
    ASSERT_NE(button, nullptr);
    // This is the failure of the test above, but reached through a click: the exception has to end
    // as a toast instead of leaving Clicked().
    EXPECT_NO_THROW(button->GetComponent<Engine::Ui::Button>()->Clicked());
    ASSERT_FALSE(toast_->texts.empty());
    EXPECT_EQ(toast_->texts.back(), Utility::Translate("etc/cannot_battle_without_weapon"))
        << "in the player's language";
    EXPECT_EQ(Storage::CountItemByName("gem_specific_killer", Storage::DefaultStoragePlace), 3);
}

TEST_F(DebugPanelTest, QuestDumpWritesTwoLinesAQuest) {
    using Quarn::Quest::QuestDict;
    const Quest quest(7, "q1", Quest::QuestType::general, Quest::QuestStatus::start, Quest::ConditionType::get_item,
                      QuestDict{{"name", "wood"}, {"num", "3"}}, Quest::RewardType::gold, QuestDict{{"num", "100"}},
                      QuestDict{}, QuestDict{});
    // Each dictionary entry brings its own leading line break and space, so the text needs no
    // separator and an empty dictionary adds nothing after "CondDict ".
    EXPECT_EQ(DebugUI::QuestInfoLines(quest),
              (std::vector<std::string>{
                  "name: q1, CondType get_item, CondDict \n KEY=name, VALUE=wood\n KEY=num, VALUE=3, Status: start",
                  "QuestTYpe: general, RewardType: gold, RewardDict \n KEY=num, VALUE=100",
              }));
    const Quest empty(8, "q2", Quest::QuestType::main, Quest::QuestStatus::clear, Quest::ConditionType::none, {},
                      Quest::RewardType::none, {}, {}, {});
    EXPECT_EQ(DebugUI::QuestInfoLines(empty),
              (std::vector<std::string>{"name: q2, CondType none, CondDict , Status: clear",
                                        "QuestTYpe: main, RewardType: none, RewardDict "}));
}

TEST(DebugSpawnGridTest, CellSeedsTakeTheLastFourDigitsOfEachCoordinate) {
    struct Case {
        double lat, lon;
        std::int32_t seed;
    };
    // The sign and the whole degrees drop out. 37.7665, -122.4487 gives 7665 + 44870000 =
    // 44877665, and the largest possible seed, 99999999, still fits 32 bits.
    const Case cases[] = {
        {37.7665, -122.4487, 7665 + 10000 * 4487},
        {37.7620, -122.4530, 7620 + 10000 * 4530},
        {-33.8688, 151.2093, 8688 + 10000 * 2093},
        {0.0005, 5.0, 5},
        // A cell added up from offsets lands a hair off its value; four decimals put it back.
        {37.766 - 0.005 + 7 * 0.0005, -122.448 + 0.0045, 7645 + 10000 * 4435},
    };
    for (const Case& c : cases) EXPECT_EQ(DebugSpawnGrid::CellSeed(c.lat, c.lon), c.seed) << c.lat << "," << c.lon;
}

TEST(DebugSpawnGridTest, OrbsDependOnTheCellsAloneAndGlow) {
    const Engine::GeoPosition here{37.766517, -122.448771};
    Engine::Random::Global().InitState(1);
    const auto first = DebugSpawnGrid::DrawOrbs(here);
    // Two different global seeds around the same position: equal orbs show that the draw does not
    // hang on the state of the global generator.
    Engine::Random::Global().InitState(99);
    const auto second = DebugSpawnGrid::DrawOrbs(here);
    ASSERT_EQ(first.size(), second.size());
    // One cell in six on average among 400.
    EXPECT_GT(first.size(), 30u);
    // The mean is 400 / 6, about 67. The bounds lie far from it on both sides, so they test the
    // odds without fixing an exact count.
    EXPECT_LT(first.size(), 110u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].latitude, second[i].latitude);
        EXPECT_EQ(first[i].longitude, second[i].longitude);
        EXPECT_EQ(first[i].r, second[i].r);
        for (float channel : {first[i].r, first[i].g, first[i].b}) {
            EXPECT_GE(channel, 0.35f);
            EXPECT_LE(channel, 1.0f);
        }
        // Inside the grid of ten cells each way around the truncated position.
        EXPECT_GE(first[i].latitude, 37.761 - 1e-9);
        // 37.766517 is cut to 37.766 and -122.448771 towards zero to -122.448; 0.005 each way
        // gives these limits. The lower edge belongs to the grid, with 1e-9 for rounding, and the
        // upper one does not.
        EXPECT_LT(first[i].latitude, 37.771);
        EXPECT_GE(first[i].longitude, -122.453 - 1e-9);
        EXPECT_LT(first[i].longitude, -122.443);
    }
}

TEST(DebugSpawnGridTest, SeedLinesGiveTheirExpiries) {
    const std::string body =
        "5M,11,1000\n1H,12,1000\r\n1D,13,1000\n3600,14,2000\n2W,15,1000\n"
        "garbage\n1H,16\n1H,17,soon\n\n86400,18,0";
    // An expiry is start plus period: 5M is 1000 + 300 = 1300, and a bare 3600 counts as seconds,
    // 2000 + 3600 = 5600. The unit W is not known and yields -1, yet keeps its place in the list.
    // Lines with too few fields, a start that is no number, or nothing in them are skipped, and
    // the last line needs no line break.
    EXPECT_EQ(DebugSpawnGrid::SeedExpiries(body), (std::vector<std::int64_t>{1300, 4600, 87400, 5600, -1, 86400}));
    EXPECT_TRUE(DebugSpawnGrid::SeedExpiries("").empty());
}
