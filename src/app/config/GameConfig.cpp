#include "app/config/GameConfig.h"

#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/sound/Speaker.h"
#include "platform/io/Settings.h"

bool GameConfig::ShowSpeed() {
    auto& settings = Engine::Settings::Get();
    return settings.IsDeclared("developer") && settings.Bool("developer");
}

bool GameConfig::HasTable() {
    return DBHelper::HasTable(DBHelper::StatusDBPath(), "flag");
}

void GameConfig::LoadConfig() {
    if (!HasTable()) {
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
    // TODO(fields): when a field manager exists and its field is a dungeon, ApplyDungeonSpeedUP().
}

void GameConfig::ApplyDungeonSpeedUP() {
    // TODO(fields): the field player and every field character re-apply their speed (SetDungeonSpeedUP).
}
