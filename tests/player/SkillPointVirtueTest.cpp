/*
 * Checks how skill points and reputation follow from plain numbers, then how PlayerManager takes
 * both to and from the store. The first two tests need no world, since a fixed store supplies the
 * learned total and virtue starts from a constructor value. The later two run on PlayerTest, where
 * toasts and stored rows show the side effects.
 */
#include <gmock/gmock.h>

#include <climits>

#include "player/PlayerSkillPoint.h"
#include "player/PlayerTest.h"
#include "player/PlayerVirture.h"

using testing::ElementsAre;

namespace {

struct FixedSkillStore final : Quarn::Interface::ISkillDataAccess {
    int total = 0;
    int saved = -1;
    int GetTotalSkillLevel() override { return total; }
    void UpdatePraySkillPointRecord(int points) override { saved = points; }
};

TEST(PlayerSkillPoint, TwoPerLevelPlusPrayPointsLessWhatIsLearned) {
    struct Case {
        int level, pray, learned, points, remain;
    };
    // Level 5 with 3 pray points gives 5 * 2 + 3 = 13, and 10 learned leave 3. The last case has 2
    // points and 3 learned: the remainder goes to -1 and is not held at 0.
    for (Case c : {Case{5, 3, 10, 13, 3}, Case{1, 0, 1, 2, 1}, Case{24, 0, 0, 48, 48}, Case{1, 0, 3, 2, -1}}) {
        auto store = std::make_unique<FixedSkillStore>();
        store->total = c.learned;
        PlayerSkillPoint points(std::move(store), c.pray);
        EXPECT_EQ(points.GetSkillPoint(c.level), c.points) << "level " << c.level;
        EXPECT_EQ(points.GetRemainSkillPoint(c.level), c.remain) << "level " << c.level;
    }
}

TEST(PlayerVirture, SevenReputationsByValue) {
    using R = PlayerVirture::Reputation;
    // The bad names include their border value and the good ones start one past it: -3000 is
    // already bad, while 2000 is still normal.
    for (auto [value, reputation] : {std::pair{INT_MIN, R::devil},
                                     {-100000, R::devil},
                                     {-99999, R::very_bad},
                                     {-20000, R::very_bad},
                                     {-3000, R::bad},
                                     {-2999, R::normal},
                                     {2000, R::normal},
                                     {2001, R::good},
                                     {10001, R::very_good},
                                     {100000, R::very_good},
                                     {100001, R::god}})
        EXPECT_EQ(PlayerVirture(value).GetReputation(), reputation) << value;
}

using VirtueTest = PlayerTest;

// Three deeds leave two toasts, and the value is 500 + 0 - 5000 = -4500.
TEST_F(VirtueTest, DeedsPraiseOrBlameAndAnOverflowChangesNothing) {
    PlayerVirture virtue(0);
    virtue.Add(500, true);
    virtue.Add(0, true);
    virtue.Add(-5000, false);
    EXPECT_EQ(virtue.Value(), -4500);
    EXPECT_THAT(toast_->texts, ElementsAre("", "etc/you_ware_blamed")) << "no terms are loaded in this test";

    // One more would pass INT_MAX, so the whole deed is dropped: the value stays and no third
    // toast appears.
    PlayerVirture top(INT_MAX);
    top.Add(1, true);
    EXPECT_EQ(top.Value(), INT_MAX);
    EXPECT_EQ(toast_->texts.size(), 2u);

    PlayerManager& player = NewManager();
    // No frame has run, so the stored row comes from this call itself.
    player.AddVirture(-3000, false);
    EXPECT_THAT(Stored("virture"), ElementsAre("-3000"));
    EXPECT_EQ(player.GetReputation(), PlayerVirture::Reputation::bad);
}

TEST_F(VirtueTest, PrayPointsAreReadOnceAndSavedOnRequest) {
    Store("pray_skill_point", 4);
    PlayerManager& player = NewManager();
    EXPECT_EQ(player.PraySkillPoint(), 4);
    player.SetPraySkillPoint(5);
    // The setter changes only the value in memory; the row keeps 4 until the update is asked for.
    EXPECT_THAT(Stored("pray_skill_point"), ElementsAre("4"));
    player.UpdatePraySkillPointRecord();
    EXPECT_THAT(Stored("pray_skill_point"), ElementsAre("5"));
    // Two points for level 1 plus the 5 pray points.
    EXPECT_EQ(player.SkillPoint(), 7);
}

}  // namespace
