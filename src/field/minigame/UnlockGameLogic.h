#pragma once

#include <optional>
#include <vector>

#include "app/random/MyRandom.h"
#include "field/minigame/UnlockGameFormula.h"
#include "platform/core/Enum.h"
#include "platform/core/Random.h"
#include "worldmap/locks/ILockable.h"

namespace Quarn::Field {

// The rules of one lock-picking attempt, apart from the window that shows them.
class IUnlockGameLogic {
  public:
    virtual ~IUnlockGameLogic() = default;
    virtual bool EnableBonus() const = 0;
    virtual void SetEnableBonus(bool on) = 0;
    virtual int NeedCorrect() const = 0;
    virtual void SetNeedCorrect(int num) = 0;
    virtual int CorrectNum() const = 0;
    virtual bool CanOpen() const = 0;
    virtual int BonusNum() const = 0;
    virtual int Answer() const = 0;
    // Counts a right answer, and past the need may raise the bonus; a wrong one counts nothing.
    virtual bool SubmitAnswer(int tryNum) = 0;
    virtual UnlockGameFormula GetFormula() const = 0;
    virtual void UpdateFormula() = 0;
    virtual int GetTimerCount(int difficulty) const = 0;
};

// Right answers are counted towards the lock's need; with the bonus on, every right answer beyond it has a one in
// five chance to add a piece to the chest's loot.
class UnlockGameLogic final : public IUnlockGameLogic {
  public:
    ENGINE_NESTED_ENUM(Difficulty, int, none, very_easy, easy, normal, hard, very_hard)
    static constexpr int DefaultBonusRate = 20;

    UnlockGameLogic(const ILockable& lockable, bool enableBonus);
    explicit UnlockGameLogic(int needCorrectNum, std::optional<bool> enableBonus = std::nullopt);

    // Seconds of the countdown and right answers needed, by difficulty 0 to 5; any other difficulty throws.
    static int GetNeedCorrectNum(int difficulty);
    static int TimerCountOf(int difficulty);

    bool EnableBonus() const override { return enableBonus_; }
    void SetEnableBonus(bool on) override { enableBonus_ = on; }
    int NeedCorrect() const override { return needCorrect_; }
    void SetNeedCorrect(int num) override { needCorrect_ = num; }
    int CorrectNum() const override { return correctNum_; }
    bool CanOpen() const override { return correctNum_ >= needCorrect_; }
    int BonusNum() const override { return bonusNum_; }
    int Answer() const override { return formula_.CalcAnswer(); }
    bool SubmitAnswer(int tryNum) override;
    UnlockGameFormula GetFormula() const override { return formula_; }
    void UpdateFormula() override { formula_ = UnlockGameFormula::GenFormula(); }
    int GetTimerCount(int difficulty) const override { return TimerCountOf(difficulty); }
    bool IsCorrect(int num) const { return num == Answer(); }

    // For tests: a known question, and the private stream's seed.
    void SetFormula(const UnlockGameFormula& formula) { formula_ = formula; }
    void SeedBonus(std::int32_t seed) { random_.InitState(seed); }

  private:
    UnlockGameFormula formula_;
    MyRandom random_;
    int needCorrect_ = 0;
    int correctNum_ = 0;
    int bonusNum_ = 0;
    bool enableBonus_ = false;
};

// The numbers of the answer buttons in button order: the right answer and three wrong ones near it, all distinct and
// none below 0, drawn from the given generator.
std::vector<int> MakeAnswerButtons(int answer, Engine::Random& random, int count = 4);

}  // namespace Quarn::Field
