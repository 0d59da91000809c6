/*
 * Pins down the rules of the unlock minigame without any scene: the time and need for each
 * difficulty, the range of the questions, the counting of answers and the numbers on the buttons.
 * The logic object is driven as a player would drive it, by giving it a formula and submitting
 * numbers, and is read back after each try. Random parts are checked over many draws, against
 * bounds that every draw must keep and a spread that the draws together must show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "field/minigame/UnlockGameLogic.h"
#include "platform/core/Clock.h"

namespace {

using Quarn::Field::MakeAnswerButtons;
using Quarn::Field::UnlockGameFormula;
using Quarn::Field::UnlockGameLogic;
using Op = UnlockGameFormula::Operator;

TEST(UnlockGameLogic, DifficultySetsTheTimeAndTheRightAnswersNeeded) {
    struct Case {
        int difficulty, seconds, need;
    };
    for (auto [difficulty, seconds, need] :
         {Case{0, 30, 1}, {1, 30, 2}, {2, 30, 3}, {3, 20, 3}, {4, 15, 4}, {5, 10, 5}}) {
        EXPECT_EQ(UnlockGameLogic::TimerCountOf(difficulty), seconds) << difficulty;
        EXPECT_EQ(UnlockGameLogic::GetNeedCorrectNum(difficulty), need) << difficulty;
    }
    EXPECT_THROW(UnlockGameLogic::GetNeedCorrectNum(6), std::out_of_range);
    EXPECT_THROW(UnlockGameLogic::TimerCountOf(-1), std::out_of_range);
}

TEST(UnlockGameFormula, QuestionsAreSmallSumsAndDifferencesThatNeverGoBelowZero) {
    EXPECT_EQ(UnlockGameFormula(Op::plus, 19, 19).CalcAnswer(), 38);
    EXPECT_EQ(UnlockGameFormula(Op::minus, 7, 7).CalcAnswer(), 0);
    // A value outside the two operators must throw rather than yield a number.
    EXPECT_THROW(UnlockGameFormula(static_cast<Op>(2), 1, 1).CalcAnswer(), std::logic_error);
    Engine::Clock::SetVirtual(true);
    std::set<Op> seen;
    for (int frame = 0; frame < 300; ++frame) {
        // Virtual time is moved on by hand, 7 seconds a question, so the 300 questions span
        // 1700000000 to 1700002093.
        Engine::Clock::SetUnixTime(1'700'000'000 + frame * 7);
        UnlockGameFormula f = UnlockGameFormula::GenFormula();
        seen.insert(f.OP());
        ASSERT_GE(f.LeftNum(), 1);
        ASSERT_LE(f.LeftNum(), 19);
        ASSERT_GE(f.RightNum(), 1);
        ASSERT_LE(f.RightNum(), 19);
        if (f.OP() == Op::minus) {
            ASSERT_GE(f.LeftNum(), f.RightNum());
        }
        ASSERT_GE(f.CalcAnswer(), 0);
    }
    // Ends the virtual time, which would otherwise carry over into later tests of the same
    // program.
    Engine::Clock::Reset();
    EXPECT_EQ(seen.size(), 2u) << "both operators come up";
}

TEST(UnlockGameLogic, RightAnswersCountAndOnlyThoseBeyondTheNeedMayEarnABonus) {
    // A table of tries against the question 12 - 5 = 7, needing 2: {number tried, right, correct count after}.
    struct Try {
        int num;
        bool right;
        int correct;
        bool canOpen;
    };
    // The first argument is the number of right answers needed, not a difficulty: two right tries
    // open the lock here, while difficulty 2 would need 3.
    UnlockGameLogic logic(2, true);
    logic.SetFormula({Op::minus, 12, 5});
    // The tries share one logic object, so their order matters. A wrong number, even one close in
    // form such as -7 or 17, leaves the count where it was instead of setting it back.
    for (auto [num, right, correct, canOpen] : {Try{6, false, 0, false},
                                                {7, true, 1, false},
                                                {-7, false, 1, false},
                                                {17, false, 1, false},
                                                {7, true, 2, true}}) {
        EXPECT_EQ(logic.SubmitAnswer(num), right) << num;
        EXPECT_EQ(logic.CorrectNum(), correct) << num;
        EXPECT_EQ(logic.CanOpen(), canOpen) << num;
    }
    EXPECT_EQ(logic.BonusNum(), 0) << "answers up to the need earn nothing";

    // Beyond the need, each right answer has a one in five chance: over many answers about a fifth earn one.
    logic.SeedBonus(11);
    for (int i = 0; i < 1000; ++i) logic.SubmitAnswer(7);
    // A fifth of 1000 is 200, and the spread of such a count is about 13, so the bounds lie nearly
    // four spreads away on either side.
    EXPECT_GT(logic.BonusNum(), 150);
    EXPECT_LT(logic.BonusNum(), 250);

    UnlockGameLogic door(2, std::nullopt);
    door.SetFormula({Op::plus, 1, 1});
    // With the bonus on, the 198 answers beyond the need would earn about 40, so a zero here is no
    // accident.
    for (int i = 0; i < 200; ++i) door.SubmitAnswer(2);
    EXPECT_FALSE(door.EnableBonus()) << "the bonus is off unless asked for";
    EXPECT_EQ(door.BonusNum(), 0);
}

TEST(UnlockGameLogic, TheButtonsHoldTheAnswerOnceAndThreeDistinctWrongNumbersNoneNegative) {
    Engine::Random random(5);
    // 0 is the hardest case, as the wrong numbers can't lie below it and must come from 1 to 10;
    // 38 is the largest sum, 19 + 19.
    for (int answer : {0, 1, 9, 10, 20, 38}) {
        for (int round = 0; round < 200; ++round) {
            std::vector<int> buttons = MakeAnswerButtons(answer, random);
            ASSERT_EQ(buttons.size(), 4u);
            ASSERT_EQ(std::count(buttons.begin(), buttons.end(), answer), 1) << answer;
            ASSERT_EQ(std::set<int>(buttons.begin(), buttons.end()).size(), 4u) << answer;
            ASSERT_TRUE(std::all_of(buttons.begin(), buttons.end(), [](int n) { return n >= 0; })) << answer;
            for (int n : buttons) ASSERT_LE(std::abs(n - answer), 10) << answer;
        }
    }
    // The right answer lands on every button.
    std::set<std::size_t> places;
    for (int round = 0; round < 100; ++round) {
        std::vector<int> buttons = MakeAnswerButtons(15, random);
        // Records the index of the right answer. If it were missing, find would give index 4, a
        // fifth place, and the count below would fail too.
        places.insert(static_cast<std::size_t>(std::find(buttons.begin(), buttons.end(), 15) - buttons.begin()));
    }
    EXPECT_EQ(places.size(), 4u);
}

}  // namespace
