/*
 * Checks the lock picking game: starting it costs a lockpick, right answers open the lock, and a
 * wrong answer springs its trap. The window works on any ILockable; most tests use a small lock
 * that counts what is done to it, the last one uses real map chests. Open prepares the window and
 * shows it, a confirm button starts the countdown, and Answer presses number buttons. With the
 * bonus off, the lock opens by itself at the needed answers; with it on, the player can go on for
 * a bonus until pressing unlock or running out of time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/flags/Flag.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/minigame/UnlockFailTrap.h"
#include "items/Storage.h"
#include "items/loot/LootTest.h"
#include "online/AchievementManager.h"
#include "platform/core/Templates.h"
#include "platform/text/Localization.h"
#include "platform/ui/Label.h"
#include "player/skills/ISkillManager.h"
#include "story/GameEvent.h"
#include "story/events/TreasureHunterEvent.h"
#include "ui/unlock/UnlockUI.h"
#include "worldmap/MapChest.h"
#include "worldmap/spawner/MapItemGen.h"

namespace {

using Quarn::Field::ILockable;
using Quarn::Field::IUnlockBonusable;
using SkillType = Quarn::Skill::AbstractSkill::SkillType;

// A lock that records what the game did to it; its trap is the game's own.
struct TestLock final : ILockable, IUnlockBonusable {
    int difficulty = 0;
    G::LockTrapType trap = G::LockTrapType::notrap;
    int unlocked = 0;
    int trapped = 0;
    std::int8_t quantity = 0;

    void Open() override {}
    bool TryOpen() override { return true; }
    void Close() override {}
    void Lock() override {}
    void Unlock() override { ++unlocked; }
    // The call is counted first, then passed to the game's own trap code, so tests see both the
    // count and the real effect on the player.
    void TriggerTrap() override {
        ++trapped;
        Quarn::Field::UnlockFailTrap::OnStartTrap(this);
    }
    bool Locked() const override { return unlocked == 0; }
    std::string GetName() const override { return "test lock"; }
    G::LockTrapType TrapType() const override { return trap; }
    int Difficulty() const override { return difficulty; }
    std::int8_t QualityUPBonus() const override { return 0; }
    void SetQualityUPBonus(std::int8_t) override {}
    std::int8_t QuantityUPBonus() const override { return quantity; }
    void SetQuantityUPBonus(std::int8_t value) override { quantity = value; }
};

// Skills of fixed levels, nothing else.
struct FixedSkills final : Engine::Component, Quarn::Skill::ISkillManager {
    std::map<SkillType, int> levels;
    void UseSkill(Quarn::Skill::AbstractSkill&) override {}
    void LoadUnlockedSkill() override {}
    std::vector<SkillType> GetUnlockSkillList() override { return {}; }
    Quarn::Skill::SkillInfo GetSkillInfo(SkillType) override { throw std::logic_error("not asked"); }
    void StartSkillEffect(SkillType) override {}
    int GetClassLevel(Quarn::Skill::SkillClass::SkillClassType) override { return 0; }
    int GetClassRank(Quarn::Skill::SkillClass::SkillClassType) override { return 3; }
    int GetSkillLevel(SkillType type) override { return levels.contains(type) ? levels[type] : 0; }
    void ShowOnlyUseInBattle() override {}
    const std::map<SkillType, int>& UnlockSKillDict() override { return levels; }
};

class UnlockUITest : public LootTest {
  protected:
    // The window is made inactive first because Init has to give it a lock before it is shown. The
    // skill manager is provided before any game starts, and the three lockpicks are the number
    // that later counts are measured from.
    void SetUp() override {
        LootTest::SetUp();
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        Engine::Templates::Clear();
        RegisterUnlockWindow();
        window_ = Engine::Templates::Instantiate(UnlockUI::kTemplatePath);
        ASSERT_NE(window_, nullptr);
        window_->SetActive(false);
        ui_ = window_->GetComponent<UnlockUI>();
        skillsObj_ = &Engine::Object::Create("Skills").AddComponent<FixedSkills>();
        Locator::ProvideSkillManager(skillsObj_);
        Storage::AddItem2Inventory("lockpick", "", 3);
    }
    // Init comes before SetActive so that the window already has its lock when it appears. The
    // short run then lets it go through its first frames.
    void Open(ILockable& lock, bool bonus) {
        ui_->Init(lock, bonus);
        window_->SetActive(true);
        Run(0.1);
    }
    // The numbers on the buttons can change with each question, so the button is searched anew
    // every time. For a wrong answer the condition picks the first number that differs from the
    // answer. OnNumButton takes the position of the button, not its number.
    void Answer(bool right) {
        const int answer = ui_->Logic()->Answer();
        const auto& numbers = ui_->ButtonNumbers();
        auto it = std::find_if(numbers.begin(), numbers.end(), [&](int n) { return (n == answer) == right; });
        ASSERT_NE(it, numbers.end());
        ui_->OnNumButton(static_cast<int>(it - numbers.begin()));
    }
    bool Shown(const char* name) const {
        Engine::Object* o = window_->FindDeep(name);
        return o && o->ActiveInHierarchy();
    }
    static int Lockpicks() { return Storage::CountItemByName("lockpick", "inventory"); }
    // The term is translated just as the game does it and compared as a whole, so the tests don't
    // repeat the English texts.
    bool Toasted(std::string_view term) const {
        const std::string text = Utility::Translate(term);
        return std::find(toast_->texts.begin(), toast_->texts.end(), text) != toast_->texts.end();
    }

    Engine::Object* window_ = nullptr;
    UnlockUI* ui_ = nullptr;
    FixedSkills* skillsObj_ = nullptr;
};

TEST_F(UnlockUITest, ADoorOpensTheMomentTheNeededAnswersAreRight) {
    TestLock door;
    door.difficulty = 1;  // two right answers
    Open(door, false);
    EXPECT_TRUE(Shown("unlockConfirmBKGPanel"));
    EXPECT_FALSE(Shown("unlockGameBKGPanel"));
    ui_->OnConfirmOK();
    EXPECT_EQ(Lockpicks(), 2) << "starting spends one lockpick";
    EXPECT_EQ(ui_->RemainSec(), 30);
    Answer(true);
    // One of two right answers must not open the door yet.
    EXPECT_EQ(door.unlocked, 0);
    Answer(true);
    EXPECT_EQ(door.unlocked, 1);
    EXPECT_FALSE(window_->ActiveSelf());
    // The window lets go of the lock when it is done, which matters because the lock belongs to
    // the test and ends with it.
    EXPECT_FALSE(ui_->ExistUnlockTarget());
    EXPECT_TRUE(Toasted("Unlock/success_unlock"));
    EXPECT_EQ(Locator::GetAchievementManager().GetAchieveCount(Quarn::AchievementManager::Unlock), 1);
}

TEST_F(UnlockUITest, DuringTheContestEveryUnlockCountsItsRightAnswersForTheDay) {
    using Contest = Quarn::GameEvent::TreasureHunterEvent;
    // The schedule spans the present, so the contest is running while the two locks are opened.
    GameEvent::TakeSchedule(R"({"infoArray":[{"eventName":"TreasureHunterContest2019","startUnixTime":0,)"
                            R"("endUnixTime":4102444800,"requierVersion":""}]})");
    for (int round = 1; round <= 2; ++round) {
        TestLock door;
        door.difficulty = 1;  // two right answers
        Open(door, false);
        ui_->OnConfirmOK();
        Answer(true);
        Answer(true);
        ASSERT_EQ(door.unlocked, 1);
        // The day's count adds up over unlocks: 2 after the first door and 4 after the second. The
        // last message sent carries that sum of 4, not the 2 of the latest door.
        EXPECT_EQ(Flag::TryGetValue(Contest::TodayKey(), 0), 2 * round);
    }
    ASSERT_FALSE(achievements_->sent.empty());
    EXPECT_TRUE(achievements_->sent.back().starts_with("Thunter,4,"));
    // The schedule outlives the test and would leave the contest running for later ones.
    GameEvent::ForgetSchedule();
}

TEST_F(UnlockUITest, AChestWaitsForItsButtonAndRightAnswersBeyondTheNeedRaiseItsBonus) {
    TestLock chest;
    // Difficulty 0 needs a single right answer, so the bonus phase begins right after the first.
    chest.difficulty = 0;
    Open(chest, true);
    ui_->OnConfirmOK();
    Answer(true);
    EXPECT_EQ(chest.unlocked, 0) << "with the bonus on the need only offers the unlock button";
    EXPECT_TRUE(Shown("unlockButton"));
    EXPECT_TRUE(Shown("bonusBackground"));
    EXPECT_EQ(chest.quantity, 0) << "reaching the need writes no bonus";
    // At one in five, 40 answers give about 8 hits on average. The chance of none is 0.8 to the
    // power of 40, about 1 in 7500, so the check below practically never fails by luck.
    for (int i = 0; i < 40; ++i) Answer(true);
    EXPECT_EQ(chest.quantity, ui_->Logic()->BonusNum());
    EXPECT_GT(chest.quantity, 0) << "40 answers at one in five";
    // Pressing the button is what opens the chest; the answers before it raised the bonus but left
    // the lock closed.
    ui_->UnlockChest();
    EXPECT_EQ(chest.unlocked, 1);
    EXPECT_FALSE(window_->ActiveSelf());
}

TEST_F(UnlockUITest, TheCountdownEndingInTheBonusPhaseLosesTheUnlockAndTheLockpick) {
    TestLock chest;
    chest.difficulty = 5;  // five answers in ten seconds
    Open(chest, true);
    ui_->OnConfirmOK();
    for (int i = 0; i < 5; ++i) Answer(true);
    EXPECT_TRUE(Shown("unlockButton"));
    // After 9.5 seconds the ten have not run out, after 10.5 they have. Staying half a second off
    // the limit keeps frame steps from deciding the result. The countdown goes on in the bonus
    // phase, so waiting too long loses a lock that could have been opened.
    Run(9.5);
    EXPECT_TRUE(window_->ActiveSelf()) << "still counting down";
    Run(1.0);
    EXPECT_FALSE(window_->ActiveSelf());
    EXPECT_EQ(chest.unlocked, 0);
    EXPECT_EQ(Lockpicks(), 2);
}

TEST_F(UnlockUITest, AWrongAnswerSpringsTheTrapUnlessTheUnlockTrickForgivesIt) {
    // HP and WP are brought to 5 and 3 by adding the difference, since odd values show how the
    // halving rounds.
    player_->AddHP(5 - player_->HP());
    player_->AddWP(3 - player_->WP());
    TestLock lock;
    lock.difficulty = 2;
    lock.trap = G::LockTrapType::half_status;
    skillsObj_->levels[SkillType::unlock_trick] = 1;  // one forgiven wrong answer at the lowest thief rank
    Open(lock, true);
    ui_->OnConfirmOK();
    // The numbers are copied, because comparing a reference to the list with itself would prove
    // nothing.
    const std::vector<int> before = ui_->ButtonNumbers();
    Answer(false);
    EXPECT_EQ(lock.trapped, 0);
    EXPECT_EQ(ui_->ButtonNumbers(), before) << "a forgiven answer keeps the question";
    EXPECT_TRUE(window_->ActiveSelf());
    // The skill's one pardon is used up, so this second wrong answer springs the trap and closes
    // the window.
    Answer(false);
    EXPECT_EQ(lock.trapped, 1);
    EXPECT_FALSE(window_->ActiveSelf());
    // Half of each value is taken, rounded down: 5 loses 2 and keeps 3, 3 loses 1 and keeps 2.
    EXPECT_EQ(player_->HP(), 3);
    EXPECT_EQ(player_->WP(), 2);
    EXPECT_TRUE(Toasted("etc/trigger_trap_half_status"));
}

TEST_F(UnlockUITest, WithoutALockpickTheGameIsRefusedAndTheWindowStays) {
    // All three lockpicks from the setup are taken away, so the game can't be paid for.
    Storage::SubItemByName("lockpick", "inventory", 3);
    TestLock lock;
    Open(lock, true);
    ui_->OnConfirmOK();
    EXPECT_TRUE(Toasted("Unlock/no_lockpick"));
    // The refusal leaves the player at the question, from where the window can still be closed
    // normally.
    EXPECT_TRUE(Shown("unlockConfirmBKGPanel"));
    EXPECT_FALSE(Shown("unlockGameBKGPanel"));
    ui_->OnConfirmCancel();
    EXPECT_FALSE(window_->ActiveSelf());
}

TEST_F(UnlockUITest, TheNoLockKeyOpensForOneWPAndGivesBackNoLockpickItDidNotSpend) {
    // The skill is set before a normal game, so that a lockpick has really been spent before the
    // key is used. A count of spent lockpicks left over from it is what the later locks must not
    // refund.
    skillsObj_->levels[SkillType::thief_saving] = 10;  // gives the spent lockpicks back half the time
    TestLock first;
    Open(first, false);
    ui_->OnConfirmOK();
    Answer(true);
    EXPECT_EQ(first.unlocked, 1);

    Storage::AddArtifact("no_lock_key", "", 1);
    player_->AddWP(20 - player_->WP());
    // The value is read back because the player's maximum may keep it below 20. The loop needs at
    // least 10, one for each lock.
    const int wp = player_->WP();
    ASSERT_GE(wp, 10);
    // Counted after the first lock, whose own refund may or may not have come and must not matter
    // here.
    const int lockpicks = Lockpicks();
    // Ten locks opened by the key: a refund of the earlier game's lockpick would show in one of them.
    for (int i = 0; i < 10; ++i) {
        TestLock keyed;
        // The key opens even a lock of difficulty 5 without a question. At half the time, a wrong
        // refund would stay unseen in all ten locks about once in 1024 runs.
        keyed.difficulty = 5;
        Open(keyed, true);
        ASSERT_TRUE(Shown("useNoLockKeyButton"));
        ui_->OnUseNoLockKeyButton();
        EXPECT_EQ(keyed.unlocked, 1);
    }
    EXPECT_EQ(player_->WP(), wp - 10) << "one WP a lock";
    EXPECT_EQ(Lockpicks(), lockpicks) << "no lockpick was spent on those locks, so none comes back";

    // With 0 WP the key can't be paid for, so the lock stays closed and the player is told why.
    player_->AddWP(-player_->WP());
    TestLock third;
    Open(third, true);
    ui_->OnUseNoLockKeyButton();
    EXPECT_EQ(third.unlocked, 0);
    EXPECT_TRUE(Toasted("etc/NotEnoughWP"));
}

TEST_F(UnlockUITest, AMapChestLeftAloneStaysTwoMinutesAndItsVanishingTrapTakesItsLoot) {
    MapItemGen::InitMapObjectTable();
    const std::int32_t now = static_cast<std::int32_t>(Engine::Clock::UnixTime());
    // The chest object takes its id from the row inserted just before, because opening it writes
    // to that row. Both get the same seed and expiry.
    auto chestAt = [&](std::int32_t expire, const char* trap) -> MapChest& {
        const std::int64_t id =
            MapItemGen::InsertMapObject(0.0f, 0.0f, R"({"open":"0","rarity":"3"})", "chest", 77, expire);
        auto& chest = Engine::Object::Create("chest").AddComponent<MapChest>();
        chest.Init(id, 0, 3, 0.0f, 0.0f, false, 3, trap, 77, expire, false);
        return chest;
    };
    MapChest& soon = chestAt(now + 30, "notrap");
    Open(soon, true);
    ui_->OnConfirmCancel();
    // Closing the window gives back the old expiry, but at least two minutes from now. Thirty
    // seconds become 120, while the 1000 of the next chest stay as they were.
    EXPECT_EQ(soon.ExpireTime(), now + 120) << "a chest about to go waits two minutes after the window closes";
    MapChest& later = chestAt(now + 1000, "notrap");
    Open(later, true);
    ui_->OnConfirmOK();
    // The largest 32-bit value stands in for the expiry while the game runs, and closing the
    // window has to put the real one back, or the chest would stay on the map forever.
    EXPECT_EQ(later.ExpireTime(), std::numeric_limits<std::int32_t>::max()) << "it cannot expire during the game";
    ui_->CloseUnlockCanvas();
    EXPECT_EQ(later.ExpireTime(), now + 1000);

    // A handle is used because the trap destroys this chest, and its emptiness is checked at the
    // end.
    Engine::Handle<MapChest> trapped(chestAt(now + 1000, "disapear"));
    Open(*trapped, true);
    ui_->OnConfirmOK();
    // The id is read before the wrong answer, as the chest may not be there to ask afterwards.
    const std::int64_t id = trapped->Id();
    Answer(false);
    // The row is not deleted but marked as opened, so the chest's loot can't be had by building it
    // from the database again.
    EXPECT_EQ(nlohmann::json::parse(*MapObject::GetJSONByID(id))["open"], "1");
    EXPECT_TRUE(Toasted("etc/trigger_trap_disapear"));
    Run(0.1);
    EXPECT_FALSE(trapped) << "the chest is gone with its loot";
}

}  // namespace
