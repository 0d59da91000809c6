/*
 * Marks an enemy with a timed buff that changes no damage by itself. Init settles the level and
 * the count, and enemy turn ends use the count up. OnDestroy also removes the registered visual,
 * whichever way the buff ends.
 */
#include "battle/effects/EnemyRotBuff.h"

#include <algorithm>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/effects/EnemyEffectLevel.h"
#include "platform/core/Object.h"

namespace Level = Quarn::Battle::EnemyEffectLevel;

void EnemyRotBuff::Init(int degree, int fixRemainTurn, bool playSound) {
    const int level = Level::CalcLevel(degree);
    if (level == 0) {
        Engine::Object::DestroyImmediate(*this);
        return;
    }
    level_ = std::max(level, Level::TakeOverOthers(*this));
    if (playSound) Locator::GetSpeaker().PlaySound(SpeakerPaths::waterSE, 0.4f);
    // Any value but -1 is taken as it stands, so 0 ends the buff at the next enemy turn end, just
    // as 1 does.
    remainTurn_ = fixRemainTurn == -1 ? level_ + 1 : fixRemainTurn;
}

void EnemyRotBuff::End() {
    Engine::Object::DestroyImmediate(*this);
}

// The effect owns its visual, however it goes: at its end, or taken over by a newer one of its kind.
void EnemyRotBuff::OnDestroy() {
    if (Engine::Object* mesh = meshEffect_.Get()) Engine::Object::Destroy(*mesh);
}

void EnemyRotBuff::OnBattleEnd() {
    End();
}

void EnemyRotBuff::OnEnemyTurnEnd() {
    if (--remainTurn_ <= 0) End();
}

std::string EnemyRotBuff::GetText4UI() {
    return Utility::Translate("Status/acid_buff");
}
