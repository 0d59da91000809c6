/*
 * Switches the scene between its battle look and its map look, and finds two HUD components for
 * the other battle code. The functions keep no state and search anew on every call, so a missing
 * canvas or model is skipped or returned as null. The battle's start and its end call the same
 * switches with opposite values.
 */
#include "battle/BattleScreen.h"

#include "app/registry/Locator.h"
#include "dialogs/GameLog.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerManager.h"
#include "ui/BattleUI.h"
#include "ui/UIManager.h"
#include "ui/hud/PlayerStatusUI.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/avatar/DonutAccessRangeMarker.h"

namespace Quarn::Battle::BattleScreen {

// Turns off the mesh renderers and not the object, so the model stays active and can still be
// turned towards the enemy while hidden.
void ShowPlayerModel(bool shown) {
    Engine::Object* knight = Engine::World::Get().Find("Knight");
    if (!knight)
        if (PlayerManager* player = Locator::GetPlayerManager()) knight = player->ModelTransform();
    if (!knight) return;
    for (auto* mesh : knight->GetComponentsInChildren<Engine::MeshRenderer>(true)) mesh->SetEnabled(shown);
}

void SwitchBattleCanvases(bool battle) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (Engine::Object* canvas = ui->BattleCanvas()) canvas->SetActive(battle);
    if (Engine::Object* map = ui->MapCanvas()) map->SetActive(!battle);
    if (Engine::Object* labels = ui->EntityHUDCanvas()) labels->SetActive(!battle);
    GameLog::SetLogUIYPos(battle ? -180.0f : -50.0f);
}

void SetAccessRingVisibility(bool shown) {
    auto* ring = Engine::World::Get().FindObjectOfType<DonutAccessRangeMarker>();
    // Without the player's ring the enemies' rings are left as they are too.
    if (!ring) {
        Engine::Log::Error("playerのアクセスリングコンポネント取得失敗");
        return;
    }
    ring->SetVisible(shown);
    for (EnemyMapObject* enemy : Engine::World::Get().FindObjectsOfType<EnemyMapObject>()) {
        // Hiding is unconditional, but showing leaves the decision to each enemy, so a ring does
        // not appear merely because a battle ended.
        if (shown)
            enemy->ShowRingIfNotice();
        else
            enemy->ShowRing(false);
    }
}

BattleUI* FindBattleUI() {
    UIManager* ui = UIManager::Instance();
    Engine::Object* canvas = ui ? ui->BattleCanvas() : nullptr;
    return canvas ? canvas->GetComponent<BattleUI>() : nullptr;
}

PlayerStatusUI* FindPlayerStatusUI() {
    UIManager* ui = UIManager::Instance();
    Engine::Object* canvas = ui ? ui->PlayerStatusCanvas() : nullptr;
    return canvas ? canvas->GetComponent<PlayerStatusUI>() : nullptr;
}

}  // namespace Quarn::Battle::BattleScreen
