/*
 * Checks the window that lists and uses learned skills and the one that teaches new levels, along
 * with their page symbols and icons. Plain tests cover the static helpers and the built content;
 * the fixture opens the windows in a player scene, where Learn prepares skills and the windows are
 * then driven through their own methods. Results are read from the labels, the player's values and
 * the skill table in the database, so a test sees both what is shown and what is stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "player/PlayerSceneTest.h"
#include "player/skills/SkillFactory.h"
#include "windows/skills/SkillGetUI.h"
#include "windows/skills/SkillUI.h"

namespace {

using SkillType = Quarn::Skill::AbstractSkill::SkillType;
using ClassType = Quarn::Skill::SkillClass::SkillClassType;
using Activate = Quarn::Skill::AbstractSkill::ActivateType;

// The index counts from 0, so 3 fills the fourth of six symbols, and a single page has no
// separator. Paging wraps at both ends: 5 + 1 gives 0 and 0 - 1 gives 5. The backward case matters
// because the C++ remainder of -1 by 6 is -1, not 5.
TEST(SkillWindowTexts, PageSymbolsMarkTheCurrentClassAndPagingGoesRoundTheSix) {
    EXPECT_EQ(SkillGetUI::GenSymbolText(3, 6), "\u25C7\u3000\u25C7\u3000\u25C7\u3000\u25C6\u3000\u25C7\u3000\u25C7");
    EXPECT_EQ(SkillGetUI::GenSymbolText(0, 1), "\u25C6");
    for (auto [index, step, next] : {std::tuple{5, 1, 0}, {0, -1, 5}, {3, 0, 3}, {2, 1, 3}})
        EXPECT_EQ(SkillGetUI::StepClassIndex(index, step, 6), next) << index << " " << step;
    for (int start = 0; start < 6; ++start) {
        int index = start;
        for (int i = 0; i < 6; ++i) index = SkillGetUI::StepClassIndex(index, -1, 6);
        EXPECT_EQ(index, start) << "six pages back from " << start;
    }
}

TEST(SkillWindowIcons, EverySkillAndClassHasAnIconOfItsOwnInTheBuiltContent) {
    // Finds the content from the running program through Linux's /proc, so the working directory
    // does not matter. A program at build/bin/tests looks in build/content, which means the
    // content must have been built beforehand.
    const std::filesystem::path content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    std::set<std::string> paths;
    for (SkillType type : Engine::EnumValues<SkillType>()) {
        if (type == SkillType::none) continue;
        const std::string path = Quarn::Skill::SkillFactory::Generate(type)->MyIconPath();
        EXPECT_TRUE(std::filesystem::exists(content / (path + ".svg"))) << Engine::EnumName(type) << ": " << path;
        // insert reports false for a path already in the set, which exposes two skills sharing an
        // icon.
        EXPECT_TRUE(paths.insert(path).second) << Engine::EnumName(type) << " shares " << path;
    }
    for (const auto& [type, file] : SkillGetUI::ClassIconDict())
        EXPECT_TRUE(std::filesystem::exists(content / SkillGetUI::ClassIconBasePath / (file + ".svg")))
            << Engine::EnumName(type);
    // The loop above sees just the classes that have an entry; comparing the sizes catches one
    // that was left out.
    EXPECT_EQ(SkillGetUI::ClassIconDict().size(), Engine::EnumCount<ClassType>());
}

// Both windows in a started scene, with the game's terms and a player at level 1 (two skill points).
class SkillWindowsTest : public PlayerScene::Test {
  protected:
    void Arrange() override {
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        RegisterSkillWindows();
    }
    // Creates the list on first use and leaves it closed, so a test decides when it opens and what
    // is true at that moment, such as a battle going on.
    SkillUI& List() {
        if (!list_) {
            list_ = Engine::Templates::Instantiate(SkillUI::kTemplatePath);
            list_->SetActive(false);
        }
        return *list_->GetComponent<SkillUI>();
    }
    // Unlike the list, this window is opened at once and given a frame before its labels and rows
    // are read. Skills and points should be prepared before the first call.
    SkillGetUI& Learning() {
        if (!learning_) {
            learning_ = Engine::Templates::Instantiate(SkillGetUI::kTemplatePath);
            learning_->SetActive(true);
            Frame();
        }
        return *learning_->GetComponent<SkillGetUI>();
    }
    // A missing row gives a text of its own, so a comparison fails readably instead of following a
    // null pointer.
    static std::string TextOf(Engine::Object* row) {
        if (!row) return "(no row)";
        return row->FindDeep("SkillText")->GetComponent<Engine::Ui::Label>()->GetText();
    }
    static std::string Text(const Engine::Handle<Engine::Ui::Label>& label) { return label->GetText(); }
    // Gives the level when the skill has exactly one row, 0 when it has none, and minus the number
    // of rows otherwise: two rows give -2. A single comparison thus checks the level and rules out
    // duplicates.
    static int StoredLevel(SkillType type) {
        auto rows = DBHelper::Read(DBHelper::StatusDBPath(), "select level from skill where name = ?",
                                   {std::string(Engine::EnumName(type))});
        return rows.size() == 1 ? std::stoi(rows.front()) : -static_cast<int>(rows.size());
    }

    Engine::Object* list_ = nullptr;
    Engine::Object* learning_ = nullptr;
};

TEST_F(SkillWindowsTest, ListShowsTheLearnedSkillsOfOneKindInTheOrderLearned) {
    Learn(SkillType::observe, 1);
    Learn(SkillType::physical_toughness, 2);
    Learn(SkillType::heal, 1);
    List().UpdateSkillNodes(Activate::active);
    ASSERT_EQ(List().NodeCount(), 2u);
    EXPECT_EQ(TextOf(List().NodeOf(SkillType::observe)),
              "Observe LV.1 (WP1)<br>" + Engine::Localization::Translate("SkillDesc/observe"));
    EXPECT_EQ(TextOf(List().NodeOf(SkillType::heal)).substr(0, 20), "Heal LV.1 (WP3)<br>R");
    // Rows stand in the grid in the order the skills reached their levels.
    auto* grid = List().skillGrid.Get();
    std::vector<SkillType> order;
    // Inactive children are skipped because they are not visible rows.
    for (const auto& child : grid->Children())
        if (child->ActiveSelf()) order.push_back(child->GetComponent<SkillButton>()->SkillType());
    EXPECT_EQ(order, (std::vector{SkillType::observe, SkillType::heal}));

    // Switching the kind on the same window must replace the two active skills, so a count of 1
    // also shows that no old row remains.
    List().UpdateSkillNodes(Activate::passive);
    ASSERT_EQ(List().NodeCount(), 1u);
    EXPECT_EQ(TextOf(List().NodeOf(SkillType::physical_toughness)).substr(0, 27), "Toughness LV.2 (WP0)<br>Rai");
}

TEST_F(SkillWindowsTest, TheWayToLearningShowsOnlyOutsideABattle) {
    List().Owner().SetActive(true);
    EXPECT_TRUE(List().switchSkillGetButton->ActiveSelf());
    List().Owner().SetActive(false);
    // The battle starts while the list is closed, so the button's state after reopening shows what
    // opening itself decides.
    battle->SetBattleMode(true);
    List().Owner().SetActive(true);
    EXPECT_FALSE(List().switchSkillGetButton->ActiveSelf());
}

TEST_F(SkillWindowsTest, ARowUsesItsSkillOnceAndTheListCloses) {
    Learn(SkillType::heal, 1);
    player->SetHP(20);
    player->SetWP(4);
    List().Owner().SetActive(true);
    List().UpdateSkillNodes(Activate::active);
    Engine::Object* row = List().NodeOf(SkillType::heal);
    ASSERT_NE(row, nullptr);
    // Heal costs 3 WP, so 4 falls to 1 while HP rises from 20 to 50. The remaining 1 WP is too
    // little for another use, which sets up the refusal below.
    row->GetComponent<SkillButton>()->OnSkillButton();
    EXPECT_EQ(player->HP(), 50) << "heal at level 1 gives 30 of 100";
    EXPECT_EQ(player->WP(), 1);
    EXPECT_FALSE(List().Owner().ActiveSelf());

    // Refused for want of WP: nothing healed, and the list closes all the same.
    List().Owner().SetActive(true);
    List().UpdateSkillNodes(Activate::active);
    List().NodeOf(SkillType::heal)->GetComponent<SkillButton>()->OnSkillButton();
    EXPECT_EQ(player->HP(), 50);
    EXPECT_EQ(player->WP(), 1);
    ASSERT_FALSE(toast->texts.empty());
    EXPECT_EQ(toast->texts.back(), Engine::Localization::Translate("NotEnoughWP"));
    EXPECT_FALSE(List().Owner().ActiveSelf());
}

TEST_F(SkillWindowsTest, LearningTheNextLevelRewritesTheRowAndRefreshesTheWindow) {
    Learn(SkillType::twice_attack, 2);
    player->SetPraySkillPoint(3);
    SkillGetUI& ui = Learning();
    // The adventurer is the starting page and the warrior lies three pages back, so the three
    // calls must stay in step with the order of the classes.
    EXPECT_EQ(ui.SelectedClass(), ClassType::adventure) << "a new scene starts at the adventurer";
    ui.BackClass();
    ui.BackClass();
    ui.BackClass();
    ASSERT_EQ(ui.SelectedClass(), ClassType::warrior);
    EXPECT_EQ(Text(ui.classText), "Warrior");
    EXPECT_EQ(Text(ui.classLevelText), "Level 2 \u00B7 Rank 1");
    const int points = player->GetRemainSkillPoint();
    EXPECT_EQ(Text(ui.remainSkillPointText), "Skill points: " + std::to_string(points));
    EXPECT_EQ(TextOf(ui.NodeOf(SkillType::twice_attack)).substr(0, 27), "Double Strike LV.2/3 (WP3)<");

    ui.ShowSkillDetailWindow(SkillType::twice_attack);
    EXPECT_TRUE(ui.skillDetailWindow->ActiveSelf());
    EXPECT_EQ(Text(ui.skillDetailText).substr(0, 26), "Double Strike LV.3\nWP cost");
    // Learning from 2 to the highest level, 3, has to update several things together: the stored
    // row, the list, the detail panel, the point count and the class level. Points are compared
    // with the number read earlier, so the check does not depend on how many the player started
    // with.
    ui.LearnSelectedSkill();
    EXPECT_EQ(StoredLevel(SkillType::twice_attack), 3) << "one row, at the new level";
    EXPECT_EQ(ui.NodeOf(SkillType::twice_attack), nullptr) << "a skill at its highest level has no row";
    EXPECT_FALSE(ui.skillDetailWindow->ActiveSelf());
    EXPECT_EQ(Text(ui.remainSkillPointText), "Skill points: " + std::to_string(points - 1));
    EXPECT_EQ(Text(ui.classLevelText), "Level 3 \u00B7 Rank 1");

    // The class shown stays while the scene lives.
    ui.Owner().SetActive(false);
    ui.Owner().SetActive(true);
    EXPECT_EQ(ui.SelectedClass(), ClassType::warrior);
}

TEST_F(SkillWindowsTest, ARequiredClassLevelShowsInRedUntilReachedAndRefusesTheLearning) {
    // Heavy impact needs warrior level 5.
    Learn(SkillType::twice_attack, 3);
    Learn(SkillType::increase_fight_spirit, 1);
    // Enough points are given that the class level is the sole obstacle. The warrior's level adds
    // up the levels of its skills: 3 + 1 is 4, one short of 5, and raising the second skill to 2
    // reaches it.
    player->SetPraySkillPoint(5);
    SkillGetUI& ui = Learning();
    for (int i = 0; i < 3; ++i) ui.BackClass();
    ui.ShowSkillDetailWindow(SkillType::heavy_impact);
    EXPECT_NE(Text(ui.skillDetailText).find("\n<color=\"red\">Needs class level 5</color>"), std::string::npos);
    ui.LearnSelectedSkill();
    EXPECT_EQ(StoredLevel(SkillType::heavy_impact), 0);
    EXPECT_EQ(toast->texts.back(), Engine::Localization::Translate("etc/not_enough_classlevel"));
    EXPECT_TRUE(ui.skillDetailWindow->ActiveSelf()) << "a refusal leaves the panel open";

    Learn(SkillType::increase_fight_spirit, 2);
    // The panel is shown again to renew its text after the level has changed. The search includes
    // the line breaks on both sides, so the red version, with its colour tags, could not match.
    ui.ShowSkillDetailWindow(SkillType::heavy_impact);
    EXPECT_NE(Text(ui.skillDetailText).find("\nNeeds class level 5\n"), std::string::npos);
    ui.LearnSelectedSkill();
    EXPECT_EQ(StoredLevel(SkillType::heavy_impact), 1);
}

TEST_F(SkillWindowsTest, WithoutSkillPointsNothingIsLearned) {
    Learn(SkillType::observe, 1);
    Learn(SkillType::heal, 1);
    // The two points of level 1 went to observe and heal, so the refusal has a lack of points as
    // its cause.
    ASSERT_EQ(player->GetRemainSkillPoint(), 0);
    SkillGetUI& ui = Learning();
    ui.ShowSkillDetailWindow(SkillType::observe);
    ui.LearnSelectedSkill();
    EXPECT_EQ(StoredLevel(SkillType::observe), 1);
    EXPECT_EQ(toast->texts.back(), Engine::Localization::Translate("etc/not_enough_skill_point"));
}

TEST_F(SkillWindowsTest, AClosedClassIsCoveredWithHowToOpenIt) {
    SkillGetUI& ui = Learning();
    ui.NextClass();
    ASSERT_EQ(ui.SelectedClass(), ClassType::seeker);
    EXPECT_TRUE(ui.lockPanel->ActiveSelf());
    EXPECT_EQ(Text(ui.lockText), Quarn::Skill::SkillClass::GetLockedClassText(ClassType::seeker));
    EXPECT_GT(ui.NodeCount(), 0u) << "its skills show beneath the cover";
    // Going back to an open class must lift the cover again, so its state has to follow the page
    // shown.
    ui.BackClass();
    EXPECT_FALSE(ui.lockPanel->ActiveSelf());
}

}  // namespace
