#pragma once

#include "platform/core/Enum.h"

namespace Quarn::Field {

// One question of the lock-picking game: a sum or a difference of two numbers from 1 to 19, never negative.
class UnlockGameFormula {
  public:
    ENGINE_NESTED_ENUM(Operator, int, plus, minus)

    UnlockGameFormula(Operator op, int leftNum, int rightNum) : op_(op), leftNum_(leftNum), rightNum_(rightNum) {}

    int LeftNum() const { return leftNum_; }
    int RightNum() const { return rightNum_; }
    Operator OP() const { return op_; }
    // Throws for an operator the game does not know.
    int CalcAnswer() const;

    // A fresh question from the shared generator, reseeded from the clock: a, b in 1..19, then the operator; a
    // difference puts the larger number first, so answers lie in 0..38.
    static UnlockGameFormula GenFormula();

  private:
    Operator op_;
    int leftNum_;
    int rightNum_;
};

}  // namespace Quarn::Field
