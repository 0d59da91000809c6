/*
 * Spends a smoke bomb and applies it to the battle, the field or both. Use refuses when there is
 * neither; otherwise it takes one item first, then raises the escape rate and starts Wait4Effect
 * in a battle, and blinds nearby enemies in a field. Wait4Effect holds the battle for a moment
 * before it triggers the escape.
 */
#include "items/kinds/SmokeScreen.h"

#include <glm/geometric.hpp>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SEPlayer.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/effects/EnemySmokeEffect.h"
#include "battle/presentation/EffectPaths.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "items/kinds/ItemUseWindow.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "worldmap/EnemyMapObject.h"

void SmokeScreen::Use(std::int64_t itemID) {
    BattleManager* battle = Locator::GetBattleManager();
    const bool inBattle = battle && battle->BattleMode();
    const bool inField = Locator::GetFieldManager() != nullptr;
    if (!inBattle && !inField) {
        Utility::TransToast("etc/cannot_use_here");
        Quarn::Sound::SEPlayer::PlayCannotSound();
        Quarn::Item::ItemUseWindow::CloseInventoryOnUseItem();
        return;
    }
    Storage::SubItemByID(itemID, 1);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::gasSE, 0.4f);
    if (inBattle) {
        // The bonus must be added before the routine starts, because the routine ends in the
        // escape attempt that it should help.
        battle->AddEscapeRateCorrect(EscapeRateBonus);
        battle->StartRoutine(Wait4Effect());
    }
    if (Engine::Object* player = inField ? Quarn::Field::FieldManager::PlayerTrans() : nullptr) {
        const glm::vec3 at = player->Position();
        if (Engine::Object* smoke = Engine::Templates::Instantiate(Quarn::VisualEffect::EffectPaths::SmokeScreen)) {
            smoke->SetPosition(at);
            Engine::Object::Destroy(*smoke, static_cast<double>(SmokeSec));
        }
        // The enemies share one end time, in step with the smoke's own life: used at 1000, both
        // end at 1015.
        const std::int64_t end = Engine::Clock::UnixTime() + SmokeSec;
        for (EnemyMapObject* enemy : Engine::World::Get().FindObjectsOfType<EnemyMapObject>()) {
            // An enemy at exactly 5.0 units is still affected.
            if (glm::distance(enemy->Owner().Position(), at) > SmokeEffectRange) continue;
            enemy->Owner().AddComponent<EnemySmokeEffect>().Init(end);
        }
    }
    Quarn::Item::ItemUseWindow::CloseInventoryOnUseItem();
}

Engine::Routine SmokeScreen::Wait4Effect() {
    BattleManager* battle = Locator::GetBattleManager();
    if (!battle) co_return;
    Utility::TransToast("etc/use_smoke");
    battle->SetPhase(BattleTurn::Phase::action);
    co_await Engine::Seconds(3.0);
    // The battle may have ended during the wait, so the earlier pointer is not reused.
    battle = Locator::GetBattleManager();
    if (!battle || !battle->BattleMode()) co_return;
    battle->SetPhase(BattleTurn::Phase::think);
    battle->OnEscapeButton();
}
