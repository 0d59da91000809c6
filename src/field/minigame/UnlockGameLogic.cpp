/*
 * Runs the arithmetic quiz behind a lock. Difficulty selects a table row that gives the number of
 * right answers needed and the countdown. SubmitAnswer checks a number against the current formula
 * and moves the counters but keeps the formula, so the caller asks for the next question through
 * UpdateFormula. The bonus rolls use the object's own generator, while MakeAnswerButtons draws
 * from the one passed in.
 */
#include "field/minigame/UnlockGameLogic.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "app/random/RandomFunctions.h"

namespace Quarn::Field {
namespace {

struct DifficultyRow {
    int timerSec;
    int needCorrect;
};

// Indexed by the difficulty, none to very_hard.
constexpr std::array<DifficultyRow, 6> kDifficultyTable{{
    {30, 1},
    {30, 2},
    {30, 3},
    {20, 3},
    {15, 4},
    {10, 5},
}};

const DifficultyRow& RowOf(int difficulty) {
    if (difficulty < 0 || difficulty >= static_cast<int>(kDifficultyTable.size()))
        throw std::out_of_range("no lock difficulty " + std::to_string(difficulty));
    return kDifficultyTable[static_cast<std::size_t>(difficulty)];
}

}  // namespace

UnlockGameLogic::UnlockGameLogic(const ILockable& lockable, bool enableBonus)
    : UnlockGameLogic(GetNeedCorrectNum(lockable.Difficulty()), enableBonus) {}

// The 0 + 0 formula only fills the member until GenFormula replaces it in the body. An absent
// enableBonus counts as off.
UnlockGameLogic::UnlockGameLogic(int needCorrectNum, std::optional<bool> enableBonus)
    : formula_(UnlockGameFormula::Operator::plus, 0, 0) {
    random_.InitState(Utility::TimeAndFrameSeed());
    random_.Skip(6);
    formula_ = UnlockGameFormula::GenFormula();
    needCorrect_ = needCorrectNum;
    enableBonus_ = enableBonus.value_or(false);
}

int UnlockGameLogic::GetNeedCorrectNum(int difficulty) {
    return RowOf(difficulty).needCorrect;
}

int UnlockGameLogic::TimerCountOf(int difficulty) {
    return RowOf(difficulty).timerSec;
}

bool UnlockGameLogic::SubmitAnswer(int tryNum) {
    if (!IsCorrect(tryNum)) return false;
    ++correctNum_;
    // The roll comes last, so a number is drawn only with the bonus on and the need already
    // passed. With a need of 3, the fourth right answer is the first to roll, and 20 of the 100
    // values win.
    if (enableBonus_ && correctNum_ > needCorrect_ && random_.Range(0, 100) < DefaultBonusRate) ++bonusNum_;
    return true;
}

std::vector<int> MakeAnswerButtons(int answer, Engine::Random& random, int count) {
    std::vector<int> list{answer};
    // Rejected candidates are simply redrawn, so count must not exceed the distinct values in
    // reach: answer - 10 to answer + 10 without negatives, which is 21 for an answer of 10 but 11
    // for an answer of 0.
    while (static_cast<int>(list.size()) < count) {
        const int k = random.Range(0, 5);
        int candidate = answer;
        switch (k) {
            case 0: {
                const int offset = random.Range(-10, 11);
                candidate = answer + offset;
                break;
            }
            case 1:
                candidate = answer + 10;
                break;
            case 2:
                candidate = answer - 10;
                break;
            case 3:
                candidate = answer + 1;
                break;
            default:
                candidate = answer - 1;
                break;
        }
        if (candidate < 0 || std::find(list.begin(), list.end(), candidate) != list.end()) continue;
        list.push_back(candidate);
    }
    // Moves the numbers over in random order; otherwise the right answer would always be the first
    // button.
    std::vector<int> buttons;
    while (!list.empty()) {
        const int i = random.Range(0, static_cast<int>(list.size()));
        buttons.push_back(list[static_cast<std::size_t>(i)]);
        list.erase(list.begin() + i);
    }
    return buttons;
}

}  // namespace Quarn::Field
