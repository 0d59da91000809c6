/*
 * Drives the giant slime through attack patterns that change as its health falls. Move reseeds the
 * random generator and passes the health rate, turn number and rarity to the plan, whose Next
 * returns one step, and Run turns that step into a routine. The plan remembers which health
 * thresholds were passed and the position in the current pattern, so Next must be called exactly
 * once per turn. StartBattle puts the plan back to its beginning.
 */
#include "battle/enemies/bosses/GiantSlimeLogic.h"

#include <stdexcept>
#include <string>

#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemyRotBuff.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "worldmap/EnemyMapObject.h"

namespace {

constexpr const char* kSlimeMesh = "ModelSlime";

// Never returns, so the callers in Next go on only with a count above 0.
[[noreturn]] void UnexpectedCount(int moveCount) {
    throw std::logic_error("想定外のmoveCOuntです " + std::to_string(moveCount));
}

}  // namespace

const EnemyBattleLogic::AttackAttribute GiantSlimeLogic::sBaseAtkAttr{{G::AttributeType::blow, 100}};

GiantSlimeLogic::Step GiantSlimeLogic::Plan::Next(float hpRate, int enemyTurn, int rarity) {
    const auto alternate = [enemyTurn] { return enemyTurn % 2 == 1 ? Step::normal_attack : Step::rot_attack; };
    Step step = Step::normal_attack;
    // Any rarity but 0 keeps to the plain alternation, normal on odd turns and rot on even ones,
    // whatever the health.
    if (rarity != 0) {
        step = alternate();
    } else if (hpRate <= kLowHP1Rate && !isLowHP1) {
        // The mark stays set for the battle, so regained health does not bring the earlier pattern
        // back. If one hit takes the slime below both thresholds, this change comes first and the
        // second follows on the next turn, provided the health is still that low.
        isLowHP1 = true;
        moveCount = 0;
        step = Step::change_pattern;
    } else if (hpRate <= kLowHP2Rate && !isLowHP2) {
        isLowHP2 = true;
        moveCount = 0;
        step = Step::change_pattern;
    } else if (isLowHP2) {
        switch (moveCount) {
            case 1:
                step = Step::stun_attack;
                break;
            case 2:
                step = Step::charge_power;
                break;
            case 3:
                step = Step::hp_drain;
                break;
            case 4:
                step = Step::pre_rot;
                break;
            default:
                if (moveCount <= 0) UnexpectedCount(moveCount);
                // Fifth and last step of this pattern: the count goes to 0 and the increment at
                // the end makes it 1, so the next turn is the stun again.
                step = Step::super_rot;
                moveCount = 0;
        }
    } else if (isLowHP1) {
        switch (moveCount) {
            case 1:
                step = Step::hp_drain;
                break;
            case 2:
                // The super rot normally follows on the next turn, but passing the second
                // threshold in between puts a change of pattern there and restarts the count.
                step = Step::pre_rot;
                break;
            case 3:
                step = Step::super_rot;
                break;
            default:
                if (moveCount <= 0) UnexpectedCount(moveCount);
                moveCount = 0;
                step = Step::normal_attack;
        }
    } else {
        step = alternate();
    }
    // Counts on after every step. A change of pattern leaves 0, which becomes 1 here, so the new
    // pattern opens with its case 1 on the next turn.
    ++moveCount;
    return step;
}

int GiantSlimeLogic::SuperRotDegree(int buffLevel) {
    // A level of 2 gives 300. Without the first branch a level of -1 would give 0; it holds the
    // degree at 100 or more.
    return buffLevel <= 0 ? 100 : buffLevel * 100 + 100;
}

void GiantSlimeLogic::StartBattle() {
    EnemyBattleLogic::StartBattle();
    // Clears the threshold marks and the count left by an earlier battle, which would otherwise
    // start this one in a late pattern.
    plan_ = Plan{};
}

Engine::Routine GiantSlimeLogic::Move() {
    // The two clocks are added as unsigned numbers, so a large sum wraps round instead of
    // overflowing a signed one.
    Engine::Random::Global().InitState(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                  static_cast<std::uint32_t>(Engine::Clock::UnixTime())));
    EnemyMapObject* enemy = pEnemyMapObject();
    // A missing enemy counts as rarity 0 and so follows the health patterns.
    const int rarity = enemy ? enemy->rarity : 0;
    co_await Run(plan_.Next(CurrrentHPRate(), BattleManager::EnemyTurnCount, rarity));
}

Engine::Routine GiantSlimeLogic::Run(Step step) {
    switch (step) {
        case Step::normal_attack:
            return NormalAttack(sBaseAtkAttr, true, 1.0f);
        case Step::rot_attack:
            return RotAttack(sBaseAtkAttr, 100);
        case Step::hp_drain:
            return HPDrain(sBaseAtkAttr, 1.0f);
        case Step::pre_rot:
            return PreRotMove();
        case Step::super_rot:
            return SuperRotAttack();
        case Step::stun_attack:
            return StunAttack(sBaseAtkAttr, 10, true);
        case Step::charge_power:
            return ChargePower();
        case Step::change_pattern:
            return ChangePattern();
    }
    throw std::logic_error("想定外のmoveCOuntです");
}

Engine::Routine GiantSlimeLogic::ChangePattern() {
    StartRoutine(ShowMovePanel(Utility::Translate("move/change_pattern", true), 0));
    co_await Engine::Seconds(1.0);
}

Engine::Routine GiantSlimeLogic::PreRotMove() {
    StartRoutine(ShowMovePanel(Utility::Translate("move/charge_slime_liquid", true), 0));
    // The liquid coats the jelly itself, so it swells and wobbles with it.
    Engine::Object* mesh = Owner().FindDeep(kSlimeMesh);
    // Without its template the liquid is null and the buff is still added; without the jelly mesh
    // the liquid hangs on the slime's own object.
    Engine::Object* liquid = Engine::Templates::Has(kLiquidEffectPath)
                                 ? Engine::Templates::Instantiate(kLiquidEffectPath, mesh ? mesh : &Owner())
                                 : nullptr;
    auto& buff = Owner().AddComponent<EnemyRotBuff>();
    buff.RegisterMeshEffect(liquid);
    buff.Init(500, 2, true);
    co_await Engine::Seconds(1.0);
}

// The buff's level is read when this is called, before the attack routine is awaited. With no buff
// left the level counts as 0 and the degree is 100.
Engine::Routine GiantSlimeLogic::SuperRotAttack() {
    const auto* buff = Owner().GetComponent<EnemyRotBuff>();
    return RotAttack(sBaseAtkAttr, SuperRotDegree(buff ? buff->Level() : 0));
}
