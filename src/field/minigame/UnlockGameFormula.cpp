/*
 * Makes and solves the small sums of the lock-picking game, with GenFormula ordering the operands
 * so that CalcAnswer never goes below zero for them.
 */
#include "field/minigame/UnlockGameFormula.h"

#include <algorithm>
#include <stdexcept>

#include "app/random/RandomFunctions.h"
#include "platform/core/Random.h"

namespace Quarn::Field {

int UnlockGameFormula::CalcAnswer() const {
    switch (op_) {
        case Operator::plus:
            return leftNum_ + rightNum_;
        case Operator::minus:
            return leftNum_ - rightNum_;
    }
    // Only a value cast from outside the two operators reaches here.
    throw std::logic_error("a sum has only plus or minus");
}

UnlockGameFormula UnlockGameFormula::GenFormula() {
    Engine::Random& random = Engine::Random::Global();
    random.InitState(Utility::TimeAndFrameSeed());
    // Three values are discarded, so `a` comes from the fourth draw after seeding.
    for (int i = 0; i < 3; ++i) random.Value();
    const int a = random.Range(1, 20);
    const int b = random.Range(1, 20);
    const int op = random.Range(0, 2);
    // Drawing 4 and 9 gives 9 - 4 = 5; equal numbers give 0.
    if (op == 1) return {Operator::minus, std::max(a, b), a >= b ? b : a};
    return {Operator::plus, a, b};
}

}  // namespace Quarn::Field
