/*
 * Plays the ice lord's turn: a fixed cycle over the turn number picks a move, and a routine
 * carries it out with its motion, effects and waits. The blast and the cold end work as a pair
 * through the player's cold effect, which the first adds and the second reads. No move is drawn at
 * random, so turn, level and hit points settle the choice.
 */
#include "battle/enemies/IceLordLogic.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemyIceShieldEffect.h"
#include "battle/presentation/EffectSpawner.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/model/Animator.h"
#include "platform/tween/Tween.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/cold/AbstractPlayerIceEffect.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::Battle::EnemyMove;

namespace {

// An effect as a child of the enemy, gone after its time.
Engine::Object* SpawnTimed(const char* path, Engine::Object& parent, glm::vec3 localPosition, double seconds) {
    // The returned pointer is null if nothing was spawned, and must not be used once the given
    // seconds have passed.
    Engine::Object* effect = Quarn::VisualEffect::EffectSpawner::SpawnUnder(path, parent, localPosition);
    if (effect) Engine::Object::Destroy(*effect, seconds);
    return effect;
}

}  // namespace

EnemyMove IceLordLogic::ChooseMove(int t, int level, int hp, int maxHP) {
    // The bound itself counts as hurt: with 200 hit points at most and a share of 0.4, the shield
    // is open from 80 down.
    const auto hurt = [&](float share) { return static_cast<float>(hp) <= share * static_cast<float>(maxHP); };
    if (level < 5) {
        if (t % 4 == 2 && hurt(0.3f)) return EnemyMove::ice_shield;
        if (t % 4 == 3) return EnemyMove::ice_blast;
        return EnemyMove::normal_attack;
    }
    // From level 5 the cycle is five turns long. The blast of turn 3 comes two turns before the
    // cold end of turn 5, which feeds on the cold still there.
    switch (t % 5) {
        case 0:
            return EnemyMove::cold_end;
        case 2:
            return hurt(0.4f) ? EnemyMove::ice_shield : EnemyMove::normal_attack;
        case 3:
            return EnemyMove::ice_blast;
        default:
            return EnemyMove::normal_attack;
    }
}

Engine::Routine IceLordLogic::Move() {
    Quarn::Battle::ReseedFromClock();
    EnemyMapObject* enemy = pEnemyMapObject();
    // Without a map object there is no level or health to judge by, so the plain attack is used.
    const EnemyMove move = enemy ? ChooseMove(BattleManager::EnemyTurnCount, enemy->level, enemy->hp, enemy->maxHP)
                                 : EnemyMove::normal_attack;
    switch (move) {
        case EnemyMove::ice_shield:
            co_await IceShieldMove();
            break;
        case EnemyMove::ice_blast:
            co_await IceBlast(100);
            break;
        case EnemyMove::cold_end:
            co_await ColdEndMove();
            Engine::Log::Debug("Imp Cold End");
            break;
        default:
            co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
            break;
    }
}

Engine::Routine IceLordLogic::SkillMotion() {
    if (auto* animator = Owner().GetComponentInChildren<Engine::Animator>(true)) animator->Play("Skill1");
    co_await WaitAnimEnd();
}

Engine::Routine IceLordLogic::IceShieldMove() {
    // Started rather than awaited, so that the motion begins while the name is showing.
    StartRoutine(ShowMovePanel(Utility::Translate("move/ice_shield", true), 0));
    co_await SkillMotion();
    SpawnTimed(IceSealedPath, Owner(), {0.0f, 2.0f, 1.5f}, 3.0);
    Owner().AddComponent<EnemyIceShieldEffect>().Init(100, true);
    co_await Engine::Seconds(1.0);
}

Engine::Routine IceLordLogic::IceBlast(int degree) {
    StartRoutine(ShowMovePanel(Utility::Translate("move/ice_blast", true), 0));
    co_await SkillMotion();
    Locator::GetSpeaker().PlaySound(SpeakerPaths::MagickWindSE, 0.4f);
    if (Engine::Object* blast = SpawnTimed(IceBlastPath, Owner(), {0.0f, 1.8f, 2.8f}, 5.0)) {
        // Both tweens last 5 seconds, the same as the effect's life; keep the three times in step.
        Engine::Tweens::Move(*blast, blast->LocalPosition() + glm::vec3(0.0f, 0.0f, 1.2f), 5.0f);
        Engine::Tweens::Rotate(*blast, glm::vec3(0.0f, 1800.0f, 0.0f), 5.0f);
    }
    co_await Engine::Seconds(1.0);
    // Looked up after the waits, so that no pointer to the player is held while the routine is
    // suspended.
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) co_return;
    BattleManager* battle = pBattleManager();
    // The guard is read now, not at the start of the move. Weather 25 and blast 100 make 125, or
    // 62 under guard, since the half is cut to a whole number.
    const int cold =
        BlastDegree(AbstractPlayerIceEffect::GetDegreeFromEnv(), degree, battle && battle->IsPlayerGuard());
    // A fresh cold of its own: one no stronger than the player's goes by itself and leaves the player's as it was.
    // Init on the player's own cold would take it off, so that a second blast would cure.
    hook->MySceneObject().AddComponent<AbstractPlayerIceEffect>().Init(cold, false);
}

Engine::Routine IceLordLogic::ColdEndMove() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    auto* cold = hook ? hook->GetEffect<AbstractPlayerIceEffect>() : nullptr;
    // The level is copied before the first wait. No cold, or a cold without a level, counts as 0
    // and leads to the plain attack.
    const int c = cold ? cold->Level().value_or(0) : 0;
    if (c <= 0) {
        co_await NormalAttack(sBaseAtkAttr, true, 1.0f);
        co_return;
    }
    // Level 1 or 2 stuns at a rate of 10 or 20; level 3 strikes with a factor of 15. Both calls
    // pass false because the move's name is already on show.
    if (c <= 2) {
        StartRoutine(ShowMovePanel(Utility::Translate("move/cold_sleep", true), 0));
        Locator::GetSpeaker().PlaySound(SpeakerPaths::MagickIceSE, 0.4f);
        co_await StunAttack(sBaseAtkAttr, 10 * c, false);
    } else {
        StartRoutine(ShowMovePanel(Utility::Translate("move/cold_end", true), 0));
        Locator::GetSpeaker().PlaySound(SpeakerPaths::MagickIceSE, 0.4f);
        co_await NormalAttack(sBaseAtkAttr, false, 5.0f * static_cast<float>(c));
    }
}
