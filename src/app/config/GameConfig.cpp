/*
 * Keeps the player's two switches in step between the flag table and their static mirrors.
 * LoadConfig copies the flags into the mirrors; each switch writes its flag first, then its
 * mirror, then passes the change on to what is already running.
 */
#include "app/config/GameConfig.h"

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/sound/Speaker.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/npc/FieldNPC.h"
#include "platform/io/Settings.h"

bool GameConfig::ShowSpeed() {
    auto& settings = Engine::Settings::Get();
    // Asked in this order so that a run which never declared the switch counts as not a
    // developer's.
    return settings.IsDeclared("developer") && settings.Bool("developer");
}

bool GameConfig::HasTable() {
    return DBHelper::HasTable(DBHelper::StatusDBPath(), "flag");
}

void GameConfig::LoadConfig() {
    if (!HasTable()) {
        // Gives Mute a value even without stored flags, so that it no longer counts as not loaded.
        Mute = false;
        return;
    }
    DungeonSpeedUP = Flag::TryGetValue(DungeonSpeedUPName, 0) != 0;
    Mute = Flag::TryGetValue(MuteName, 0) != 0;
}

void GameConfig::OnMute(bool b) {
    Flag::UpdateOrInsertValue(MuteName, b ? 1 : 0);
    Mute = b;
    Speaker::Instance().SetMute(Mute, false);
}

void GameConfig::OnDungeonSpeedUP(bool b) {
    Flag::UpdateOrInsertValue(DungeonSpeedUPName, b ? 1 : 0);
    DungeonSpeedUP = b;
    // Outside a dungeon only the flag and the mirror change; there are no walkers to adjust.
    if (auto* field = Locator::GetFieldManager(); field && field->IsDungeon()) ApplyDungeonSpeedUP();
}

void GameConfig::ApplyDungeonSpeedUP() {
    // There may be no player at the moment; the NPCs are told either way.
    if (auto* player = Locator::GetFieldPlayer()) player->SetDungeonSpeedUP();
    Quarn::Field::ApplyDungeonSpeedUPToFieldNPCs();
}
